/*
 * Computes the new bill from what the "Taux réel" frame has left in the window's shared state.
 * Typing a number of days in Text31 runs text31Change, which keeps the result, publishes its
 * working, fills Text33 and enables the button. The button's handler then shows the three figures
 * the result rests on. Nothing here is connected to that frame, so after a change there Text33
 * stays as it was until Text31 changes again.
 */
#include "bank/window/valeuractuelletab.h"
#include "bank/window/bancairewindow.h"
#include "bank/window/banner.h"
#include "bank/calc/equivalentbill.h"
#include "common/ui/guarded.h"

#include "common/ui/fields.h"
#include "common/ui/formrows.h"
#include "common/core/format.h"
#include "common/core/readers.h"
#include "common/ui/widgets.h"

#include <QPushButton>

namespace kalmora::bank {

// The page owns this object; the window is only referenced and must outlive it.
ValeurActuelleTab::ValeurActuelleTab(Bancaire &window, QWidget *page) : QObject(page), m_window(window)
{
    banner(page, QStringLiteral("Label15(1)"));
    label(page, "Label29", QStringLiteral("Equivalente"), 240, 960, 5400, 255)->setAlignment(Qt::AlignCenter);
    label(page, "Label30", QStringLiteral("Calculée"), 5880, 960, 5400, 255)->setAlignment(Qt::AlignCenter);
    // The left heading ends at 240 + 5400 = 5640 and the right one starts at 5880; a box 30 wide
    // at 5745 has its middle at 5760, halfway between.
    place(new ShapeBox(page, Qt::white), QStringLiteral("Line2"), 5745, 900, 30, 6180);

    // The left column, "Equivalente": two-line captions, their fields and units.
    const FormRows rows{.parent = page, .firstTop = 1500, .pitch = 720, .captions = {240, 3240, 510, 0},
                        .fields = {3600, 1500, 285, 105}, .units = {5160, 300, 255, 120}, .wrapCaptions = true};
    rows.caption("Label33", QStringLiteral("Veuillez entrer le nombre de jours de la nouvelle échéance."), 0);
    Text31 = rows.field("Text31", 0);
    rows.unit("Label20(6)", QStringLiteral("j."), 0);
    rows.caption("Label31", QStringLiteral("Valeur nominale de l'effet :"), 1);
    Text29 = rows.field("Text29", 1);
    rows.caption("Label32", QStringLiteral("Nombre de jours de l'échéance actuelle :"), 2);
    Text30 = rows.field("Text30", 2);
    rows.unit("Label20(5)", QStringLiteral("j."), 2);
    rows.caption("Label34", QStringLiteral("Taux réel d'escompte :"), 3);
    Text32 = rows.field("Text32", 3);
    rows.unit("Label23(1)", QStringLiteral("%."), 3);
    rows.caption("Label35", QStringLiteral("Valeur actuelle du nouvel effet :"), 4);
    Text33 = rows.field("Text33", 4);
    SSCommand1 = commandButton(page, "SSCommand1", QStringLiteral("Veuillez cliquer ici pour afficher les valeurs calculées."),
                               240, rows.top(5) + 120, 5400, 495);
    for (TextBox *disabled : {Text29, Text30, Text32, Text33})
        disabled->setEnabled(false);

    connect(Text31, &TextBox::changed, this, &ValeurActuelleTab::text31Change);
    connect(SSCommand1, &QPushButton::clicked, this, &ValeurActuelleTab::ssCommand1Click);
}

// The values of the "Taux réel" frame as they are now; without a real rate
// there, or with no new days, the new bill has no value and the field is
// emptied.
void ValeurActuelleTab::text31Change()
{
    const BancaireState &s = m_window.state();
    newDayCount = lenientRead(Text31->text());
    // Filled as a local first: if the guard fails, the result members, the working and Text33 all
    // stay with the last result that worked.
    EquivalentBill bill;
    const bool done = withinMoneyRange([&] {
        bill = equivalentBill(s.nominalValue, s.dayCount, s.realRate, newDayCount);
    });
    if (!done)
        return;
    realDiscount = bill.realDiscount;
    realPresentValue = bill.realPresentValue;
    newRateFactor = bill.newRateFactor;
    newNominalValue = bill.newNominalValue;
    m_window.setWorking(bill.working);
    Text33->setEnabled(true);
    // The optional tells no value from a value of zero: the first empties the field, the second is
    // formatted as an amount.
    Text33->write(newNominalValue ? formatMoney(*newNominalValue) : QString());
    SSCommand1->setEnabled(true);
}

// Reads the state at the moment of the click, not the values text31Change used.
void ValeurActuelleTab::ssCommand1Click()
{
    const BancaireState &s = m_window.state();
    Text29->setEnabled(true);
    Text30->setEnabled(true);
    Text32->setEnabled(true);
    Text29->write(formatMoney(s.nominalValue));
    Text30->write(plainText(s.dayCount));
    Text32->write(s.realRate ? formatNumber(*s.realRate, QStringLiteral("#0.00")) : QString());
}

} // namespace kalmora::bank
