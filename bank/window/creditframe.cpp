/*
 * Computes the value of equal monthly drafts from an amount, a real rate, a number of drafts and a
 * first due month. Each entry opens the next field, and only a change of the last one runs the
 * computation. The inputs and results stay in this frame, while the working is passed to the
 * window.
 */
#include "bank/window/creditframe.h"
#include "bank/window/bancairewindow.h"
#include "bank/calc/credit.h"
#include "common/ui/guarded.h"

#include "common/ui/fields.h"
#include "common/ui/formrows.h"
#include "common/core/format.h"
#include "common/ui/maskedbox.h"
#include "common/core/readers.h"
#include "common/ui/widgets.h"

#include <QGroupBox>

namespace kalmora::bank {

CreditFrame::CreditFrame(Bancaire &window, QWidget *page) : QObject(page), m_window(window)
{
    // Two-line captions on the left, fields and units on the right.
    const FormRows rows{.parent = frame(page, "Frame3", QStringLiteral("Crédit"), 1200, 960, 9135, 4080),
                        .firstTop = 480, .pitch = 720, .captions = {240, 4800, 510, -105},
                        .fields = {5160, 1900, 285, 0}, .units = {7140, 900, 255, 15}, .wrapCaptions = true};
    rows.caption("Label41", QStringLiteral(" Veuillez entrer le montant du crédit."), 0);
    MaskEdBox11 = rows.maskedField("MaskEdBox11", QStringLiteral(" # ### ### ###,## F"), 0);
    rows.caption("Label42", QStringLiteral(" Veuillez entrer le taux réel."), 1);
    MaskEdBox12 = rows.maskedField("MaskEdBox12", QStringLiteral("##,## %"), 1);
    rows.caption("Label43", QStringLiteral(" Veuillez entrer le nombre de traites."), 2);
    Text37 = rows.field("Text37", 2);
    rows.unit("Label46", QStringLiteral("traites."), 2);
    rows.caption("Label44", QStringLiteral("Veuillez entrer la première échéance en  mois (ex. : dans deux mois = 2.)."), 3);
    Text38 = rows.field("Text38", 3);
    rows.unit("Label47", QStringLiteral("mois."), 3);
    rows.caption("Label45", QStringLiteral("Valeur d'une traite :"), 4);
    Text39 = rows.field("Text39", 4);
    // Only the credit amount is open at the start; Text39 opens with the first result.
    MaskEdBox12->setEnabled(false);
    Text37->setEnabled(false);
    Text38->setEnabled(false);
    Text39->setEnabled(false);

    connect(MaskEdBox11, &MaskEdBox::changed, this, &CreditFrame::maskEdBox11Change);
    connect(MaskEdBox12, &MaskEdBox::changed, this, &CreditFrame::maskEdBox12Change);
    connect(Text37, &TextBox::changed, this, &CreditFrame::text37Change);
    connect(Text38, &TextBox::changed, this, &CreditFrame::text38Change);
}

void CreditFrame::maskEdBox11Change()
{
    // An amount beyond what money holds leaves the rate field as it was.
    if (!withinMoneyRange([&] { creditAmount = MaskEdBox11->amount(); }))
        return;
    MaskEdBox12->setEnabled(true);
}

void CreditFrame::maskEdBox12Change()
{
    creditRate = MaskEdBox12->amountReading();
    Text37->setEnabled(true);
}

// The number of drafts is not read yet: text38Change reads it together with the first due month.
void CreditFrame::text37Change() { Text38->setEnabled(true); }

// No value for a rate of 0 or drafts whose months make the denominator 0:
// the field is emptied, and the working says why.
void CreditFrame::text38Change()
{
    // Reading both fields here gives the computation the texts as they stand at that moment.
    draftCount = lenientRead(Text37->text());
    firstDueMonth = lenientRead(Text38->text());
    DraftValue draft;
    // The qualified name is needed because the member draftValue hides the function of the same
    // name. The local draft keeps the previous results intact on an overflow.
    if (!withinMoneyRange([&] { draft = bank::draftValue(creditAmount, creditRate, draftCount, firstDueMonth); }))
        return;
    rateFactor = draft.rateFactor;
    monthSum = draft.monthSum;
    draftDenominator = draft.draftDenominator;
    draftValue = draft.value;
    // The working is set even when the draft has no value, because it then carries the explanation
    // for the empty field.
    m_window.setWorking(draft.working);
    Text39->setEnabled(true);
    Text39->write(draftValue ? formatMoney(*draftValue) : QString());
}

} // namespace kalmora::bank
