/*
 * Builds the credit form and turns its entries into the value of one draft. The fields open one
 * after another: a change in the amount enables the rate, the rate enables the number of drafts,
 * and that enables the first due month. Amount and rate go to the window's shared state as they
 * change, while the number of drafts is read together with the month. The calculation runs when
 * the month changes, and its result and intermediate figures are stored in the same state before
 * the result is shown.
 */
#include "creditframe.h"
#include "bancairewindow.h"
#include "credit.h"
#include "common/guarded.h"

#include "common/fields.h"
#include "common/format.h"
#include "common/maskedbox.h"
#include "common/readers.h"
#include "common/widgets.h"

#include <QGroupBox>

namespace kalmora::bank {

namespace {

// Rows count from 0 and are 720 apart, so the five rows start at 480, 1200, 1920, 2640 and 3360,
// inside the frame's height of 4080.
constexpr int rowTop(int row) { return 480 + row * 720; }
constexpr int kFieldLeft = 5160, kFieldWidth = 1900, kFieldHeight = 285;

// The prompt starts 105 above its field and is 510 high, which leaves room for a wrapped caption;
// it ends at 240 + 4800 = 5040, before the fields at 5160.
ClickLabel *rowLabel(QWidget *frame, const char *name, const QString &caption, int row)
{
    ClickLabel *prompt = label(frame, QString::fromLatin1(name), caption, 240, rowTop(row) - 105, 4800, 510);
    prompt->setWordWrap(true);
    return prompt;
}

// Placed just right of the field, which ends at 5160 + 1900 = 7060.
void rowUnit(QWidget *frame, const char *name, const QString &caption, int row)
{
    label(frame, QString::fromLatin1(name), caption, 7140, rowTop(row) + 15, 900, 255);
}

} // namespace

// The page is the Qt parent and deletes this object with itself. The window is kept by reference
// and has to outlive it.
CreditFrame::CreditFrame(Bancaire &window, QWidget *page) : QObject(page), m_window(window)
{
    QGroupBox *f = frame(page, "Frame3", QStringLiteral("Crédit"), 1200, 960, 9135, 4080);
    rowLabel(f, "Label41", QStringLiteral(" Veuillez entrer le montant du crédit."), 0);
    MaskEdBox11 = maskedBox(f, "MaskEdBox11", QStringLiteral(" # ### ### ###,## F"), kFieldLeft, rowTop(0), kFieldWidth,
                            kFieldHeight);
    rowLabel(f, "Label42", QStringLiteral(" Veuillez entrer le taux réel."), 1);
    MaskEdBox12 = maskedBox(f, "MaskEdBox12", QStringLiteral("##,## %"), kFieldLeft, rowTop(1), kFieldWidth,
                            kFieldHeight);
    rowLabel(f, "Label43", QStringLiteral(" Veuillez entrer le nombre de traites."), 2);
    Text37 = textBox(f, "Text37", kFieldLeft, rowTop(2), kFieldWidth, kFieldHeight);
    rowUnit(f, "Label46", QStringLiteral("traites."), 2);
    rowLabel(f, "Label44", QStringLiteral("Veuillez entrer la première échéance en  mois (ex. : dans deux mois = 2.)."), 3);
    Text38 = textBox(f, "Text38", kFieldLeft, rowTop(3), kFieldWidth, kFieldHeight);
    rowUnit(f, "Label47", QStringLiteral("mois."), 3);
    rowLabel(f, "Label45", QStringLiteral("Valeur d'une traite :"), 4);
    Text39 = textBox(f, "Text39", kFieldLeft, rowTop(4), kFieldWidth, kFieldHeight);
    // The amount is left enabled as the one way into the form; the handlers below open the rest.
    MaskEdBox12->setEnabled(false);
    Text37->setEnabled(false);
    Text38->setEnabled(false);
    Text39->setEnabled(false);

    // Connected once all the fields exist, since a handler uses the field that follows its own.
    connect(MaskEdBox11, &MaskEdBox::changed, this, &CreditFrame::maskEdBox11Change);
    connect(MaskEdBox12, &MaskEdBox::changed, this, &CreditFrame::maskEdBox12Change);
    connect(Text37, &TextBox::changed, this, &CreditFrame::text37Change);
    connect(Text38, &TextBox::changed, this, &CreditFrame::text38Change);
}

void CreditFrame::maskEdBox11Change()
{
    m_window.state().creditAmount = Money::fromNumber(MaskEdBox11->amountReading());
    MaskEdBox12->setEnabled(true);
}

void CreditFrame::maskEdBox12Change()
{
    m_window.state().creditRate = MaskEdBox12->amountReading();
    Text37->setEnabled(true);
}

// The count is not stored here; text38Change reads it from the field.
void CreditFrame::text37Change() { Text38->setEnabled(true); }

// No value for a rate of 0 or drafts whose months make the denominator 0:
// the field is emptied.
void CreditFrame::text38Change()
{
    BancaireState &s = m_window.state();
    // Both are stored before the calculation, so they stay in the state even if it is abandoned
    // below.
    s.draftCount = lenientRead(Text37->text());
    s.firstDueMonth = lenientRead(Text38->text());
    DraftValue draft;
    // The result is assigned inside the guarded call. When that reports failure, the handler
    // leaves at once, and the earlier result stays both in the state and in Text39.
    if (!withinMoneyRange([&] { draft = draftValue(s.creditAmount, s.creditRate, s.draftCount, s.firstDueMonth); }))
        return;
    s.rateFactor = draft.rateFactor;
    s.monthSum = draft.monthSum;
    s.draftDenominator = draft.draftDenominator;
    // Stays optional in the state, so a missing value is not confused with a draft of 0 F.
    s.draftValue = draft.value;
    Text39->setEnabled(true);
    // For 10 000 F at 12 %, three drafts and a first month of 1, this shows 3 401,36 F while the
    // state keeps 3 401,3605.
    Text39->write(s.draftValue ? formatMoney(*s.draftValue) : QString());
}

} // namespace kalmora::bank
