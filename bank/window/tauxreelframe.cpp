/*
 * Runs a bill's discount from the typed inputs to its real rate as a chain of change handlers. The
 * nominal value and the days go into the window's shared state; then either a fee or a discount
 * rate gives the gross amount, and the chain waits there for the commissions. Typing these sets
 * off the rest: a handler computes one figure from the members filled before it, publishes the
 * working so far and writes its field, whose change signal starts the next handler. A figure out
 * of range stops the chain there, and later fields keep what they showed.
 */
#include "bank/window/tauxreelframe.h"
#include "bank/window/bancairewindow.h"
#include "bank/calc/discount.h"
#include "common/ui/guarded.h"

#include "common/ui/fields.h"
#include "common/ui/formrows.h"
#include "common/core/format.h"
#include "common/ui/maskedbox.h"
#include "common/ui/messages.h"
#include "common/core/readers.h"
#include "common/ui/widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace kalmora::bank {

// The page owns this object and this object owns the button group, so neither is deleted by hand.
// The window is held by reference and has to outlive the frame.
TauxReelFrame::TauxReelFrame(Bancaire &window, QWidget *page)
    : QObject(page), m_window(window), m_options(new QButtonGroup(this))
{
    createControls(frame(page, "Frame1", QStringLiteral("Taux réel"), 120, 480, 6660, 6615));
    connectControls();
}

void TauxReelFrame::createControls(QWidget *f)
{
    // Captions on the left, fields on the right, units after the fields.
    const FormRows rows{.parent = f, .firstTop = 300, .pitch = 520, .captions = {120, 4200, 255, 15},
                        .fields = {4380, 1900, 285, 0}, .units = {6330, 255, 255, 15}};
    rows.caption("Label1", QStringLiteral(" Veuillez entrer le nominal de l'effet."), 0);
    MaskEdBox1 = rows.maskedField("MaskEdBox1", QStringLiteral(" # ### ### ###,## F"), 0);

    rows.caption("Label3", QStringLiteral(" Veuillez entrer le nombre de jours."), 1);
    Text2 = rows.field("Text2", 1);
    rows.unit("Label4(0)", QStringLiteral("j."), 1);

    Option1 = optionButton(f, "Option1", QStringLiteral("Frais date de valeur."), rows.captions.left, rows.top(2), 2300, 285);
    label(f, "Label5", QStringLiteral("Ou"), 2520, rows.top(2) + 15, 400, 255);
    // In a button's text "&&" shows one ampersand; a single "&" would mark a shortcut letter
    // instead.
    Option2 = optionButton(f, "Option2", QStringLiteral("Taux d'escompte && d'endos."), 3000, rows.top(2), 3300, 285);
    m_options->setExclusive(true);
    m_options->addButton(Option1);
    m_options->addButton(Option2);

    Label28 = rows.caption("Label28", QStringLiteral(" Veuillez entrer le taux."), 3);
    MaskEdBox2 = rows.maskedField("MaskEdBox2", QStringLiteral("##,## %"), 3);
    // The fees and the discount share one place: one option shows each.
    Label6 = rows.caption("Label6", QStringLiteral(" Veuillez entrer le montant des frais."), 4);
    MaskEdBox3 = rows.maskedField("MaskEdBox3", QStringLiteral("### ###,## F"), 4);
    Label7 = rows.caption("Label7", QStringLiteral("Montant de l'escompte :"), 4);
    Text1 = rows.field("Text1", 4);

    rows.caption("Label8", QStringLiteral("Montant brut :"), 5);
    Text6 = rows.field("Text6", 5);
    rows.caption("Label9", QStringLiteral(" Veuillez entrer les commissions cumulées."), 6);
    MaskEdBox4 = rows.maskedField("MaskEdBox4", QStringLiteral(" ### ###,## F"), 6);
    rows.caption("Label10", QStringLiteral("Total frais && commissions :"), 7);
    Text8 = rows.field("Text8", 7);
    rows.caption("Label11", QStringLiteral("Montant de TVA :"), 8);
    Text9 = rows.field("Text9", 8);
    rows.caption("Label12", QStringLiteral("Total des agios :"), 9);
    Text10 = rows.field("Text10", 9);
    rows.caption("Label13", QStringLiteral("Valeur actuelle de l'effet :"), 10);
    Text11 = rows.field("Text11", 10);
    rows.caption("Label15(2)", QStringLiteral("Taux réel de l'escompte :"), 11);
    Text12 = rows.field("Text12", 11);
    rows.unit("Label23(0)", QStringLiteral("%."), 11);

    // The list type is spelled out because the pointers are of different classes, from which no
    // common element type would be deduced. The controls stay hidden until an option or, for
    // Label7 and Text1, a rate calls for them.
    for (QWidget *hidden : std::initializer_list<QWidget *>{Label6, MaskEdBox3, Label28, MaskEdBox2, Label7, Text1})
        hidden->hide();
    // Of the visible fields only MaskEdBox1 starts enabled, which makes the nominal value the
    // first thing typed. MaskEdBox2 and MaskEdBox3 are not in the list because being hidden
    // already keeps them out of reach.
    for (QWidget *disabled : std::initializer_list<QWidget *>{Text2, Option1, Option2, Text6, MaskEdBox4, Text8,
                                                              Text9, Text10, Text11, Text12})
        disabled->setEnabled(false);
}

// Text12 has no handler because the chain ends with it. The options use clicked, which a user's
// click sends and setChecked from code does not.
void TauxReelFrame::connectControls()
{
    connect(MaskEdBox1, &MaskEdBox::changed, this, &TauxReelFrame::maskEdBox1Change);
    connect(Text2, &TextBox::changed, this, &TauxReelFrame::text2Change);
    connect(Option1, &QRadioButton::clicked, this, &TauxReelFrame::option1Click);
    connect(Option2, &QRadioButton::clicked, this, &TauxReelFrame::option2Click);
    connect(MaskEdBox3, &MaskEdBox::changed, this, &TauxReelFrame::maskEdBox3Change);
    connect(MaskEdBox2, &MaskEdBox::changed, this, &TauxReelFrame::maskEdBox2Change);
    connect(Text1, &TextBox::changed, this, &TauxReelFrame::text1Change);
    connect(Text6, &TextBox::changed, this, &TauxReelFrame::text6Change);
    connect(MaskEdBox4, &MaskEdBox::changed, this, &TauxReelFrame::maskEdBox4Change);
    connect(Text8, &TextBox::changed, this, &TauxReelFrame::text8Change);
    connect(Text9, &TextBox::changed, this, &TauxReelFrame::text9Change);
    connect(Text10, &TextBox::changed, this, &TauxReelFrame::text10Change);
    connect(Text11, &TextBox::changed, this, &TauxReelFrame::text11Change);
}

void TauxReelFrame::maskEdBox1Change()
{
    if (!withinMoneyRange([&] { m_window.state().nominalValue = MaskEdBox1->amount(); }))
        return;
    Text2->setEnabled(true);
}

// Both options open up on any change of the days, even to an empty text, which is why the option
// handlers call checkDaysTyped.
void TauxReelFrame::text2Change()
{
    m_window.state().dayCount = lenientRead(Text2->text());
    Option1->setEnabled(true);
    Option2->setEnabled(true);
}

// Only warns: the option handler that called it still goes on to swap the fields.
void TauxReelFrame::checkDaysTyped()
{
    if (Text2->text().isEmpty())
        errorBox(QStringLiteral("Vous devez taper un nombre de jours."));
}

void TauxReelFrame::option1Click()
{
    checkDaysTyped();
    Label28->hide();
    MaskEdBox2->hide();
    Label7->hide();
    Text1->hide();
    Label6->show();
    MaskEdBox3->show();
}

// Label7 and Text1 are left alone here, since there is no discount to show until maskEdBox2Change
// has a rate.
void TauxReelFrame::option2Click()
{
    checkDaysTyped();
    Label6->hide();
    MaskEdBox3->hide();
    Label28->show();
    MaskEdBox2->show();
}

void TauxReelFrame::maskEdBox3Change()
{
    if (!withinMoneyRange([&] { feeAmount = MaskEdBox3->amount(); }))
        return;
    m_working[DiscountPiece] = {};   // the fees take the discount's place in the chain
    writeGrossAmount(feeAmount, Deduction::Fees);
}

void TauxReelFrame::maskEdBox2Change()
{
    const BancaireState &s = m_window.state();
    discountRate = MaskEdBox2->amountReading();
    Label7->show();
    Text1->show();
    const bool done = withinMoneyRange([&] {
        Discount discount = discountBill(s.nominalValue, s.dayCount, discountRate);
        valueAfterDiscount = discount.valueAfterDiscount;
        discountAmount = discount.discountAmount;
        m_working[DiscountPiece] = std::move(discount.working);
    });
    if (!done)
        return;
    publishWorking(DiscountPiece);
    // Goes last because it runs text1Change, which publishes a longer chain; publishing the
    // discount after it would put the shorter chain back in the window.
    Text1->write(formatMoney(discountAmount));
}

void TauxReelFrame::text1Change() { writeGrossAmount(discountAmount, Deduction::Discount); }

// The nominal value less the fees (first option) or the discount (second).
void TauxReelFrame::writeGrossAmount(Money deducted, Deduction kind)
{
    // Filled through the pointer and moved into m_working only once the guard has passed, so a
    // failed calculation leaves the earlier piece whole.
    Working working;
    const Money nominal = m_window.state().nominalValue;
    if (!withinMoneyRange([&] { grossAmount = bank::grossAmount(nominal, deducted, kind, &working); }))
        return;
    m_working[GrossPiece] = std::move(working);
    publishWorking(GrossPiece);
    Text6->setEnabled(true);
    Text6->write(formatMoney(grossAmount));
}

void TauxReelFrame::text6Change() { MaskEdBox4->setEnabled(true); }

void TauxReelFrame::maskEdBox4Change()
{
    Working working;
    const bool done = withinMoneyRange([&] {
        commissionAmount = MaskEdBox4->amount();
        if (Option1->isChecked())
            feesAndCommissions = bank::feesAndCommissions(feeAmount, commissionAmount, Deduction::Fees, &working);
        else if (Option2->isChecked())
            feesAndCommissions =
                bank::feesAndCommissions(discountAmount, commissionAmount, Deduction::Discount, &working);
    });
    if (!done)
        return;
    // Empty when neither option is checked: then no sum was made, and the earlier piece and the
    // window's working stay as they are.
    if (!working.isEmpty()) {
        m_working[FeesAndCommissionsPiece] = std::move(working);
        publishWorking(FeesAndCommissionsPiece);
    }
    Text8->setEnabled(true);
    Text8->write(formatMoney(feesAndCommissions));
}

void TauxReelFrame::text8Change()
{
    Text9->setEnabled(true);
    Working working;
    // The tax is worked out on the commissions alone; the fees or the discount held in
    // feesAndCommissions are not passed.
    if (withinMoneyRange([&] { commissionVat = bank::commissionVat(commissionAmount, &working); })) {
        m_working[VatPiece] = std::move(working);
        publishWorking(VatPiece);
        Text9->write(formatMoney(commissionVat));
    }
}

void TauxReelFrame::text9Change()
{
    Text10->setEnabled(true);
    Working working;
    if (withinMoneyRange([&] { agiosTotal = bank::agiosTotal(feesAndCommissions, commissionVat, &working); })) {
        m_working[AgiosPiece] = std::move(working);
        publishWorking(AgiosPiece);
        Text10->write(formatMoney(agiosTotal));
    }
    Text11->setEnabled(true);
}

void TauxReelFrame::text10Change()
{
    Working working;
    const Money nominal = m_window.state().nominalValue;
    // If this fails, Text11 is not written, so text11Change does not run and the real rate in the
    // state stays as it was.
    if (withinMoneyRange([&] { presentValue = bank::presentValue(nominal, agiosTotal, &working); })) {
        m_working[PresentPiece] = std::move(working);
        publishWorking(PresentPiece);
        Text11->write(formatMoney(presentValue));
    }
    Text11->setEnabled(true);
}

// No real rate without days or without a nominal value: the field is
// emptied (its working says why) and the rate has no value for the "Valeur
// actuelle" tab either.
void TauxReelFrame::text11Change()
{
    BancaireState &s = m_window.state();
    Text12->setEnabled(true);
    RealRate rate = realRate(agiosTotal, s.nominalValue, s.dayCount);
    rateBase = rate.rateBase;
    s.realRate = rate.rate;
    m_working[RealRatePiece] = std::move(rate.working);
    publishWorking(RealRatePiece);
    Text12->write(s.realRate ? formatNumber(*s.realRate, QStringLiteral("#0.00")) : QString());
}

// Rebuilds the window's working from the first piece up to and including `last`. With VatPiece (3)
// it joins pieces 0 to 3: discount, gross amount, fees and commissions, VAT. The pieces after it
// may belong to an earlier input and are left out. With fees the first piece is empty, since
// maskEdBox3Change clears it.
void TauxReelFrame::publishWorking(Piece last)
{
    Working chain;
    chain.title = kRealRateTitle;
    for (int piece = DiscountPiece; piece <= last; ++piece)
        chain.append(m_working[piece]);
    m_window.setWorking(chain);
}

} // namespace kalmora::bank
