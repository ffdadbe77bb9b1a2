/*
 * Works out the real rate of discounting one bill through a chain of fields, where each handler
 * stores its result in the window's shared state and writes the next field, whose change signal
 * runs the next handler. The user supplies the nominal value, the days, then either fees or a
 * discount rate, and finally the commissions. From there the total, the VAT, the agios, the
 * present value and the real rate follow without further input. Fields are enabled step by step,
 * which keeps the order of entry, and a computation that overflows money ends the chain at that
 * point.
 */
#include "tauxreelframe.h"
#include "bancairewindow.h"
#include "discount.h"
#include "common/guarded.h"

#include "common/fields.h"
#include "common/format.h"
#include "common/maskedbox.h"
#include "common/messages.h"
#include "common/readers.h"
#include "common/widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace kalmora::bank {

namespace {

// Rows of the frame, in twips from its top; labels on the left, fields on
// the right, units after the fields.
constexpr int kRowPitch = 520;
// The label column ends at 4320, just before the fields at 4380, which end at 6280, before the
// units at 6330. Widening one column means moving the next.
constexpr int kLabelLeft = 120, kLabelWidth = 4200;
constexpr int kFieldLeft = 4380, kFieldWidth = 1900, kFieldHeight = 285;
constexpr int kUnitLeft = 6330, kUnitWidth = 255;

// Row 0 starts at 300 and row 4 at 300 + 4 * 520 = 2380; row 11, the last one used, starts at 6020
// and its field ends at 6305, inside the frame's height of 6615.
constexpr int rowTop(int row) { return 300 + row * kRowPitch; }

// The 15 twips added to the top centre a label 255 high on a field 285 high.
ClickLabel *rowLabel(QWidget *frame, const char *name, const QString &caption, int row)
{
    return label(frame, QString::fromLatin1(name), caption, kLabelLeft, rowTop(row) + 15, kLabelWidth, 255);
}

TextBox *rowField(QWidget *frame, const char *name, int row)
{
    return textBox(frame, QString::fromLatin1(name), kFieldLeft, rowTop(row), kFieldWidth, kFieldHeight);
}

MaskEdBox *rowMask(QWidget *frame, const char *name, const QString &mask, int row)
{
    return maskedBox(frame, QString::fromLatin1(name), mask, kFieldLeft, rowTop(row), kFieldWidth, kFieldHeight);
}

void rowUnit(QWidget *frame, const char *name, const QString &caption, int row)
{
    label(frame, QString::fromLatin1(name), caption, kUnitLeft, rowTop(row) + 15, kUnitWidth, 255);
}

} // namespace

// The controls must exist before they are connected, since the connections use the pointers that
// createControls fills.
TauxReelFrame::TauxReelFrame(Bancaire &window, QWidget *page)
    : QObject(page), m_window(window), m_options(new QButtonGroup(this))
{
    createControls(frame(page, "Frame1", QStringLiteral("Taux réel"), 120, 480, 6660, 6615));
    connectControls();
}

void TauxReelFrame::createControls(QWidget *f)
{
    rowLabel(f, "Label1", QStringLiteral(" Veuillez entrer le nominal de l'effet."), 0);
    MaskEdBox1 = rowMask(f, "MaskEdBox1", QStringLiteral(" # ### ### ###,## F"), 0);

    rowLabel(f, "Label3", QStringLiteral(" Veuillez entrer le nombre de jours."), 1);
    Text2 = rowField(f, "Text2", 1);
    rowUnit(f, "Label4(0)", QStringLiteral("j."), 1);

    // Both options sit side by side on row 2, so they take their own positions rather than the
    // label and field columns.
    Option1 = optionButton(f, "Option1", QStringLiteral("Frais date de valeur."), kLabelLeft, rowTop(2), 2300, 285);
    label(f, "Label5", QStringLiteral("Ou"), 2520, rowTop(2) + 15, 400, 255);
    Option2 = optionButton(f, "Option2", QStringLiteral("Taux d'escompte && d'endos."), 3000, rowTop(2), 3300, 285);
    // Exclusive buttons let maskEdBox4Change take either the fees or the discount, never both.
    m_options->setExclusive(true);
    m_options->addButton(Option1);
    m_options->addButton(Option2);

    Label28 = rowLabel(f, "Label28", QStringLiteral(" Veuillez entrer le taux."), 3);
    MaskEdBox2 = rowMask(f, "MaskEdBox2", QStringLiteral("##,## %"), 3);
    // The fees and the discount share one place: one option shows each.
    Label6 = rowLabel(f, "Label6", QStringLiteral(" Veuillez entrer le montant des frais."), 4);
    MaskEdBox3 = rowMask(f, "MaskEdBox3", QStringLiteral("### ###,## F"), 4);
    Label7 = rowLabel(f, "Label7", QStringLiteral("Montant de l'escompte :"), 4);
    Text1 = rowField(f, "Text1", 4);

    rowLabel(f, "Label8", QStringLiteral("Montant brut :"), 5);
    Text6 = rowField(f, "Text6", 5);
    rowLabel(f, "Label9", QStringLiteral(" Veuillez entrer les commissions cumulées."), 6);
    MaskEdBox4 = rowMask(f, "MaskEdBox4", QStringLiteral(" ### ###,## F"), 6);
    rowLabel(f, "Label10", QStringLiteral("Total frais & commissions :"), 7);
    Text8 = rowField(f, "Text8", 7);
    rowLabel(f, "Label11", QStringLiteral("Montant de TVA :"), 8);
    Text9 = rowField(f, "Text9", 8);
    rowLabel(f, "Label12", QStringLiteral("Total des agios :"), 9);
    Text10 = rowField(f, "Text10", 9);
    rowLabel(f, "Label13", QStringLiteral("Valeur actuelle de l'effet :"), 10);
    Text11 = rowField(f, "Text11", 10);
    rowLabel(f, "Label15(2)", QStringLiteral("Taux réel de l'escompte :"), 11);
    Text12 = rowField(f, "Text12", 11);
    rowUnit(f, "Label23(0)", QStringLiteral("%."), 11);

    // Neither way of entering the cost is visible until an option is chosen; the option handlers
    // then swap the two sets of controls.
    for (QWidget *hidden : std::initializer_list<QWidget *>{Label6, MaskEdBox3, Label28, MaskEdBox2, Label7, Text1})
        hidden->hide();
    // Only the nominal value is open at the start. Each handler enables the field that comes after
    // its own, so a field missing from that chain would stay locked.
    for (QWidget *disabled : std::initializer_list<QWidget *>{Text2, Option1, Option2, Text6, MaskEdBox4, Text8,
                                                              Text9, Text10, Text11, Text12})
        disabled->setEnabled(false);
}

// Text12 has no handler because the real rate ends the chain. The calculated fields are connected
// like the typed ones, since writing to them is what carries the computation on.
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
    BancaireState &s = m_window.state();
    // A value too large for money leaves the handler early, so the days field is not opened by it.
    if (!withinMoneyRange([&] { s.nominalValue = Money::fromNumber(MaskEdBox1->amountReading()); }))
        return;
    // The nominal value is only stored here; the amounts that depend on it are worked out when
    // later fields change.
    Text2->setEnabled(true);
}

void TauxReelFrame::text2Change()
{
    // The count is kept as a double in the shared state, where the real rate, the discount and the
    // "Valeur actuelle" tab read it.
    m_window.state().dayCount = lenientRead(Text2->text());
    Option1->setEnabled(true);
    Option2->setEnabled(true);
}

// This only warns: the option that called it still goes on to show its fields.
void TauxReelFrame::checkDaysTyped()
{
    if (Text2->text().isEmpty())
        errorBox(QStringLiteral("Vous devez taper un nombre de jours."));
}

// Switches row 4 to the fees and hides the rate and the discount, without clearing what they hold.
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

// The discount itself is not shown yet; maskEdBox2Change reveals it once a rate is entered.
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
    BancaireState &s = m_window.state();
    if (!withinMoneyRange([&] { s.feeAmount = Money::fromNumber(MaskEdBox3->amountReading()); }))
        return;
    // The fees are already an amount, so the gross amount follows directly, whereas a rate goes
    // through Text1 first.
    writeGrossAmount(s.feeAmount);
}

void TauxReelFrame::maskEdBox2Change()
{
    BancaireState &s = m_window.state();
    s.discountRate = MaskEdBox2->amountReading();
    Label7->show();
    Text1->show();
    // The shared state is assigned only after discountBill has returned, so an overflow inside it
    // leaves the previous discount and value in place.
    const bool done = withinMoneyRange([&] {
        const Discount discount = discountBill(s.nominalValue, s.dayCount, s.discountRate);
        s.valueAfterDiscount = discount.valueAfterDiscount;
        s.discountAmount = discount.discountAmount;
    });
    // This write runs text1Change, which deducts the discount from the nominal value.
    if (done)
        Text1->write(formatMoney(s.discountAmount));
}

// Takes the amount from the state rather than reading back the formatted text.
void TauxReelFrame::text1Change() { writeGrossAmount(m_window.state().discountAmount); }

// The nominal value less the fees (first option) or the discount (second).
void TauxReelFrame::writeGrossAmount(Money deducted)
{
    BancaireState &s = m_window.state();
    // With a nominal value of 10 000 and fees of 150, the gross amount is 9 850.
    if (!withinMoneyRange([&] { s.grossAmount = s.nominalValue - deducted; }))
        return;
    Text6->setEnabled(true);
    // The write runs text6Change, which opens the commissions field.
    Text6->write(formatMoney(s.grossAmount));
}

void TauxReelFrame::text6Change() { MaskEdBox4->setEnabled(true); }

void TauxReelFrame::maskEdBox4Change()
{
    BancaireState &s = m_window.state();
    const bool done = withinMoneyRange([&] {
        s.commissionAmount = Money::fromNumber(MaskEdBox4->amountReading());
        // The checked option decides which cost is added: fees of 150 and commissions of 50 give
        // 200. The amount of the other option may still be in the state but is left out.
        if (Option1->isChecked())
            s.feesAndCommissions = s.feeAmount + s.commissionAmount;
        else if (Option2->isChecked())
            s.feesAndCommissions = s.discountAmount + s.commissionAmount;
    });
    if (!done)
        return;
    Text8->setEnabled(true);
    // From this write on, the remaining results follow one another up to the real rate.
    Text8->write(formatMoney(s.feesAndCommissions));
}

void TauxReelFrame::text8Change()
{
    BancaireState &s = m_window.state();
    Text9->setEnabled(true);
    // The VAT is worked out on the commissions alone, not on the fees or the discount.
    if (withinMoneyRange([&] { s.commissionVat = commissionVat(s.commissionAmount); }))
        Text9->write(formatMoney(s.commissionVat));
}

void TauxReelFrame::text9Change()
{
    BancaireState &s = m_window.state();
    Text10->setEnabled(true);
    // With 200 of fees and commissions and, say, 10 of VAT, the agios are 210. Writing them runs
    // text10Change, and through it the present value and the rate, before this handler goes on.
    if (withinMoneyRange([&] { s.agiosTotal = s.feesAndCommissions + s.commissionVat; }))
        Text10->write(formatMoney(s.agiosTotal));
    Text11->setEnabled(true);
}

void TauxReelFrame::text10Change()
{
    BancaireState &s = m_window.state();
    // The agios are taken from the nominal value, not from the gross amount, which already has the
    // fees or the discount deducted: 10 000 less 210 gives 9 790.
    if (withinMoneyRange([&] { s.presentValue = s.nominalValue - s.agiosTotal; }))
        Text11->write(formatMoney(s.presentValue));
    Text11->setEnabled(true);
}

// No real rate without days or without a nominal value: the field is
// emptied and the rate has no value for the "Valeur actuelle" tab either.
void TauxReelFrame::text11Change()
{
    BancaireState &s = m_window.state();
    Text12->setEnabled(true);
    // The change of Text11 serves only as the trigger: the rate comes from the agios, the nominal
    // value and the days in the state.
    const RealRate rate = realRate(s.agiosTotal, s.nominalValue, s.dayCount);
    s.rateBase = rate.rateBase;
    // The optional is stored as it is, so that a rate without a value stays distinct from a rate
    // of 0.
    s.realRate = rate.rate;
    Text12->write(s.realRate ? formatNumber(*s.realRate, QStringLiteral("#0.00")) : QString());
}

} // namespace kalmora::bank
