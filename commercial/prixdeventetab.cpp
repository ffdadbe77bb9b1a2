/*
 * Works out a selling price in a chain of steps: gross purchase price, net after minoration, net
 * after majoration, price excluding tax, then tax. Each step takes its input from the figures the
 * previous one left in the window's CommercialState, not from the texts shown. A click runs its
 * own step and no later one, so after a change upstream the following steps must be clicked again,
 * in order. The calculations run inside withinMoneyRange, and when it returns false the handler
 * leaves before writing that step's results to the fields.
 */
#include "prixdeventetab.h"
#include "commercialwindow.h"
#include "pricing.h"
#include "tabcontrols.h"
#include "vat.h"

#include "common/fields.h"
#include "common/format.h"
#include "common/maskedbox.h"
#include "common/readers.h"

#include <QRadioButton>

namespace kalmora::commercial {

// The gross purchase price follows the field as it is typed.
void PrixDeVenteTab::maskEdBox7Change()
{
    CommercialState &s = m_window.state();
    // The return value is ignored on purpose of typing: the price is assigned last, so a reading
    // that throws leaves the former one in the state. No net is recomputed here.
    withinMoneyRange([&] { s.grossPurchasePrice = Money::fromNumber(MaskEdBox7->amountReading()); });
}

// The amount itself is read when Option5 is clicked, so retyping it afterwards leaves the stored
// net as it was until the next click.
void PrixDeVenteTab::maskEdBox8Change() { Option5->setEnabled(true); }

void PrixDeVenteTab::maskEdBox9Change() { Option8->setEnabled(true); }

// --- The minoration -------------------------------------------------------

void PrixDeVenteTab::option5Click()
{
    CommercialState &s = m_window.state();
    PriceStep step;
    // Both amounts are read again inside the guarded call, because reading and converting them can
    // fail just as the calculation can. The step is built last and is used only if the whole call
    // succeeds.
    if (!withinMoneyRange([&] {
            s.grossPurchasePrice = Money::fromNumber(MaskEdBox7->amountReading());
            s.minorationAmount = Money::fromNumber(MaskEdBox8->amountReading());
            step = minorationByAmount(s.grossPurchasePrice, s.minorationAmount);
        }))
        return;
    m_minorationDetails.showAmountWay();
    showNetAfterMinoration(step);
}

// Takes the gross price stored by the typing handler and the coefficient last computed on the
// "Coefficient" tab. That coefficient is zero until its option there has been clicked.
void PrixDeVenteTab::option6Click()
{
    CommercialState &s = m_window.state();
    PriceStep step;
    if (!withinMoneyRange([&] { step = minorationByCoefficient(s.grossPurchasePrice, s.minorationCoefficient); }))
        return;
    m_minorationDetails.showCoefficientWay(s.minorationCoefficient, step.amount);
    showNetAfterMinoration(step);
}

// Same path as option6Click, but from the cumulated rate of the "Taux" tab, which is a percentage
// and not a multiplying factor.
void PrixDeVenteTab::option7Click()
{
    CommercialState &s = m_window.state();
    PriceStep step;
    if (!withinMoneyRange([&] { step = minorationByRate(s.grossPurchasePrice, s.cumulatedMinorationRate); }))
        return;
    m_minorationDetails.showRateWay(s.cumulatedMinorationRate, step.amount);
    showNetAfterMinoration(step);
}

// Common end of the three minoration ways. The net is stored as Money, and the majoration starts
// from that value, so Text18 is never read back.
void PrixDeVenteTab::showNetAfterMinoration(const PriceStep &step)
{
    m_window.state().netAfterMinoration = step.net;
    Text18->setEnabled(true);
    Text18->write(formatMoney(step.net));
}

// --- The majoration -------------------------------------------------------

void PrixDeVenteTab::option8Click()
{
    CommercialState &s = m_window.state();
    PriceStep step;
    // Starts from the stored net after minoration without running the minoration again. The amount
    // typed in MaskEdBox9 is read only now, at the click.
    if (!withinMoneyRange([&] {
            s.majorationAmount = Money::fromNumber(MaskEdBox9->amountReading());
            step = majorationByAmount(s.netAfterMinoration, s.majorationAmount);
        }))
        return;
    m_majorationDetails.showAmountWay();
    showNetAfterMajoration(step);
}

void PrixDeVenteTab::option9Click()
{
    CommercialState &s = m_window.state();
    PriceStep step;
    if (!withinMoneyRange([&] { step = majorationByCoefficient(s.netAfterMinoration, s.majorationCoefficient); }))
        return;
    // The amount that results from the coefficient replaces the one last typed for the by-amount
    // way.
    s.majorationAmount = step.amount;
    m_majorationDetails.showCoefficientWay(s.majorationCoefficient, step.amount);
    showNetAfterMajoration(step);
}

void PrixDeVenteTab::option10Click()
{
    CommercialState &s = m_window.state();
    PriceStep step;
    if (!withinMoneyRange([&] { step = majorationByRate(s.netAfterMinoration, s.cumulatedMajorationRate); }))
        return;
    m_majorationDetails.showRateWay(s.cumulatedMajorationRate, step.amount);
    showNetAfterMajoration(step);
}

// Common end of the three majoration ways. The net stored here is the base for both the counter
// and a typed coefficient.
void PrixDeVenteTab::showNetAfterMajoration(const PriceStep &step)
{
    m_window.state().netAfterMajoration = step.net;
    Text25->setEnabled(true);
    Text25->write(formatMoney(step.net));
}

// The counter is usable from the start; a net after majoration keeps it so.
void PrixDeVenteTab::text25Change() { List1->setEnabled(true); }

// --- The markup and the tax -----------------------------------------------

void PrixDeVenteTab::list1Click()
{
    CommercialState &s = m_window.state();
    const std::optional<double> rate = regionalRead(List1->selectedText());
    // Two readings can fail, the text of the row and the coefficient for its rate. Either one
    // gives an empty optional, and the click then changes nothing.
    const std::optional<double> coefficient = rate ? markupCoefficientOf(*rate) : std::nullopt;
    if (!coefficient)
        return;
    s.markupCoefficient = *coefficient;
    Text26->setEnabled(true);
    // The order matters: text26Change first computes a price from the text, which has at most six
    // decimals, and the code below then replaces it with the one from the full coefficient. A
    // coefficient of 1.4285714, for instance, would be read back as 1.428571.
    Text26->write(formatNumber(s.markupCoefficient, QStringLiteral("0.######")));   // runs text26Change
    Markup markup;
    if (!withinMoneyRange([&] { markup = markupOf(s.markupCoefficient, s.netAfterMajoration); }))
        return;
    s.sellingPriceExclTax = markup.sellingPriceExclTax;
    Text30->setEnabled(true);
    Text30->write(formatMoney(markup.markupAmount));
    Text27->setEnabled(true);
    Text27->write(formatMoney(s.sellingPriceExclTax));
}

// The coefficient shown, from the counter or typed by the user, gives the
// selling price excluding tax and nothing else. A text that is no number
// (the field emptied while retyping, a lone comma) changes nothing.
void PrixDeVenteTab::text26Change()
{
    CommercialState &s = m_window.state();
    const std::optional<double> coefficient = regionalRead(Text26->text());
    if (!coefficient)
        return;
    // Kept apart from markupCoefficient, which holds the counter's own value, and stored before
    // the price is tried, so it stays even if the price is out of range.
    s.sellingCoefficient = *coefficient;
    Money selling;
    if (!withinMoneyRange([&] { selling = sellingPriceOf(s.sellingCoefficient, s.netAfterMajoration); }))
        return;
    s.sellingPriceExclTax = selling;
    Text27->setEnabled(true);
    Text27->write(formatMoney(selling));
}

void PrixDeVenteTab::option11Click() { applyTax(kStandardVatRate); }

void PrixDeVenteTab::option12Click() { applyTax(kReducedVatRate); }

// Starts from the last price excluding tax, whether the counter or a typed coefficient produced
// it. A later change of that price does not refresh the two tax fields; the option has to be
// clicked again.
void PrixDeVenteTab::applyTax(double ratePercent)
{
    CommercialState &s = m_window.state();
    SellingTax tax;
    if (!withinMoneyRange([&] { tax = sellingTaxOf(s.sellingPriceExclTax, ratePercent); }))
        return;
    s.sellingVatAmount = tax.vat;
    s.sellingPriceInclTax = tax.inclTax;
    Text28->setEnabled(true);
    Text28->write(formatMoney(tax.vat));
    Text29->setEnabled(true);
    Text29->write(formatMoney(tax.inclTax));
}

} // namespace kalmora::commercial
