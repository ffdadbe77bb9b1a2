/*
 * Takes a purchase price through minoration, majoration, markup and tax, one click per step. The
 * amounts of the chain are members of the tab; CommercialState only supplies the coefficients and
 * rates computed on the other tabs. Each step starts from the member the previous one stored and
 * does not trigger the later ones, so after a change upstream they must be clicked again in order.
 * A step that succeeds fills its fields and hands its working to the window, while one for which
 * withinMoneyRange returns false leaves the previous working in place.
 */
#include "commercial/window/prixdeventetab.h"
#include "commercial/window/commercialwindow.h"
#include "commercial/calc/pricing.h"
#include "commercial/window/tabcontrols.h"
#include "commercial/calc/vat.h"

#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/ui/maskedbox.h"
#include "common/core/readers.h"

#include <QRadioButton>

namespace kalmora::commercial {

// The gross purchase price follows the field as it is typed.
void PrixDeVenteTab::maskEdBox7Change()
{
    // The result can be ignored: if reading the amount throws, the assignment does not happen and
    // the last good price stays for the next click.
    withinMoneyRange([&] { grossPurchasePrice = MaskEdBox7->amount(); });
}

void PrixDeVenteTab::maskEdBox8Change() { Option5->setEnabled(true); }

void PrixDeVenteTab::maskEdBox9Change() { Option8->setEnabled(true); }

// --- The minoration -------------------------------------------------------

void PrixDeVenteTab::option5Click()
{
    PriceStep step;
    // The gross price is read again with the amount, so this way works from what the two boxes
    // hold at the click rather than from the last change stored.
    if (!withinMoneyRange([&] {
            grossPurchasePrice = MaskEdBox7->amount();
            minorationAmount = MaskEdBox8->amount();
            step = minorationByAmount(grossPurchasePrice, minorationAmount);
        }))
        return;
    m_minorationDetails.showAmountWay();
    showNetAfterMinoration(step);
}

void PrixDeVenteTab::option6Click()
{
    CommercialState &s = m_window.state();
    PriceStep step;
    // Uses the coefficient as last computed on its own tab, which is zero until then. Recomputing
    // it there does not update this net before another click here.
    if (!withinMoneyRange([&] { step = minorationByCoefficient(grossPurchasePrice, s.minorationCoefficient); }))
        return;
    m_minorationDetails.showCoefficientWay(s.minorationCoefficient, step.amount);
    showNetAfterMinoration(step);
}

void PrixDeVenteTab::option7Click()
{
    CommercialState &s = m_window.state();
    PriceStep step;
    // The rate is in percent, so it goes to its own function and must not be passed where a
    // coefficient is expected.
    if (!withinMoneyRange([&] { step = minorationByRate(grossPurchasePrice, s.cumulatedMinorationRate); }))
        return;
    m_minorationDetails.showRateWay(s.cumulatedMinorationRate, step.amount);
    showNetAfterMinoration(step);
}

// The three minoration ways meet here, so whichever was clicked last sets the net that the
// majoration uses.
void PrixDeVenteTab::showNetAfterMinoration(const PriceStep &step)
{
    netAfterMinoration = step.net;
    Text18->setEnabled(true);
    Text18->write(formatMoney(step.net));
    m_window.setWorking(step.working);
}

// --- The majoration -------------------------------------------------------

void PrixDeVenteTab::option8Click()
{
    PriceStep step;
    if (!withinMoneyRange([&] {
            majorationAmount = MaskEdBox9->amount();
            step = majorationByAmount(netAfterMinoration, majorationAmount);
        }))
        return;
    m_majorationDetails.showAmountWay();
    showNetAfterMajoration(step);
}

void PrixDeVenteTab::option9Click()
{
    CommercialState &s = m_window.state();
    PriceStep step;
    if (!withinMoneyRange([&] { step = majorationByCoefficient(netAfterMinoration, s.majorationCoefficient); }))
        return;
    // Keeps the amount the coefficient produced in place of the one last typed in MaskEdBox9.
    majorationAmount = step.amount;
    m_majorationDetails.showCoefficientWay(s.majorationCoefficient, step.amount);
    showNetAfterMajoration(step);
}

void PrixDeVenteTab::option10Click()
{
    CommercialState &s = m_window.state();
    PriceStep step;
    if (!withinMoneyRange([&] { step = majorationByRate(netAfterMinoration, s.cumulatedMajorationRate); }))
        return;
    m_majorationDetails.showRateWay(s.cumulatedMajorationRate, step.amount);
    showNetAfterMajoration(step);
}

void PrixDeVenteTab::showNetAfterMajoration(const PriceStep &step)
{
    netAfterMajoration = step.net;
    Text25->setEnabled(true);
    // Writing the net also runs text25Change, which enables the counter.
    Text25->write(formatMoney(step.net));
    m_window.setWorking(step.working);
}

// The counter is usable from the start; a net after majoration keeps it so.
void PrixDeVenteTab::text25Change() { List1->setEnabled(true); }

// --- The markup and the tax -----------------------------------------------

void PrixDeVenteTab::list1Click()
{
    const std::optional<double> rate = regionalRead(List1->selectedText());
    Working working;
    // The function also fills in the working of the coefficient, which is kept to go in front of
    // that of the price. A row that is no number, or a rate without a coefficient, ends the click
    // with nothing changed.
    const std::optional<double> coefficient = rate ? markupCoefficientOf(*rate, &working) : std::nullopt;
    if (!coefficient)
        return;
    markupCoefficient = *coefficient;
    Text26->setEnabled(true);
    // Without the flag, text26Change would compute a price from the displayed text, at most six
    // decimals, and show its own working before this method replaced both. It relies on the change
    // being signalled during write, before the flag is cleared.
    m_markingUp = true;   // the change of Text26 takes the coefficient, the price is computed here
    Text26->write(formatNumber(markupCoefficient, QStringLiteral("0.######")));
    m_markingUp = false;
    Markup markup;
    if (!withinMoneyRange([&] { markup = markupOf(markupCoefficient, netAfterMajoration); }))
        return;
    sellingPriceExclTax = markup.sellingPriceExclTax;
    Text30->setEnabled(true);
    Text30->write(formatMoney(markup.markupAmount));
    Text27->setEnabled(true);
    Text27->write(formatMoney(sellingPriceExclTax));
    // The combined working carries the title of the price calculation, but its steps start with
    // those that gave the coefficient.
    working.title = markup.working.title;
    working.append(markup.working);
    m_window.setWorking(working);
}

// The coefficient shown, from the counter or typed by the user, gives the
// selling price excluding tax and nothing else. A text that is no number
// (the field emptied while retyping, a lone comma) changes nothing. When the
// counter writes the coefficient, the counter's click computes the price,
// once, from the coefficient of the table.
void PrixDeVenteTab::text26Change()
{
    const std::optional<double> coefficient = regionalRead(Text26->text());
    if (!coefficient)
        return;
    // Stored before the flag is tested, so a click in the counter updates it too. It then holds
    // the coefficient as displayed: 1.4285714 in markupCoefficient would be 1.428571 here.
    sellingCoefficient = *coefficient;
    if (m_markingUp)
        return;
    SellingPrice selling;
    if (!withinMoneyRange([&] { selling = sellingPriceOf(sellingCoefficient, netAfterMajoration); }))
        return;
    sellingPriceExclTax = selling.exclTax;
    Text27->setEnabled(true);
    Text27->write(formatMoney(selling.exclTax));
    m_window.setWorking(selling.working);
}

void PrixDeVenteTab::option11Click() { applyTax(kStandardVatRate); }

void PrixDeVenteTab::option12Click() { applyTax(kReducedVatRate); }

// Taxes the last price excluding tax, from the counter or from a typed coefficient. Tax and total
// are stored and shown together from one result, so the two fields always belong to the same rate.
void PrixDeVenteTab::applyTax(double ratePercent)
{
    SellingTax tax;
    if (!withinMoneyRange([&] { tax = sellingTaxOf(sellingPriceExclTax, ratePercent); }))
        return;
    sellingVatAmount = tax.vat;
    sellingPriceInclTax = tax.inclTax;
    Text28->setEnabled(true);
    Text28->write(formatMoney(tax.vat));
    Text29->setEnabled(true);
    Text29->write(formatMoney(tax.inclTax));
    m_window.setWorking(tax.working);
}

} // namespace kalmora::commercial
