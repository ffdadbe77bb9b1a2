/*
 * Finds the nominal value that a bill needs at a new due date, starting from the bill of the "Taux
 * réel" frame. Typing the new number of days runs the computation at once, with the nominal value,
 * days and real rate read from the window's shared state. The button is a separate step that only
 * copies those three source values into the left column. Nothing here listens to the first frame,
 * so a change there shows up after the days are typed or the button is clicked again.
 */
#include "valeuractuelletab.h"
#include "bancairewindow.h"
#include "banner.h"
#include "equivalentbill.h"
#include "common/guarded.h"

#include "common/fields.h"
#include "common/format.h"
#include "common/readers.h"
#include "common/widgets.h"

#include <QPushButton>

namespace kalmora::bank {

namespace {

// The left column, "Equivalente": a two-line label, its field and its unit.
constexpr int rowTop(int row) { return 1500 + row * 720; }

// Returns only the field, since the caption needs no later access. The field is placed 105 lower
// to sit near the middle of a caption 510 high.
TextBox *row(QWidget *page, const QString &labelName, const QString &caption, const QString &fieldName, int row)
{
    ClickLabel *prompt = label(page, labelName, caption, 240, rowTop(row), 3240, 510);
    prompt->setWordWrap(true);
    return textBox(page, fieldName, 3600, rowTop(row) + 105, 1500, 285);
}

// The extra 15 over the field's offset of 105 centres a unit 255 high on a field 285 high.
void unit(QWidget *page, const QString &name, const QString &caption, int row)
{
    label(page, name, caption, 5160, rowTop(row) + 120, 300, 255);
}

} // namespace

ValeurActuelleTab::ValeurActuelleTab(Bancaire &window, QWidget *page) : QObject(page), m_window(window)
{
    banner(page, QStringLiteral("Label15(1)"));
    label(page, "Label29", QStringLiteral("Equivalente"), 240, 960, 5400, 255)->setAlignment(Qt::AlignCenter);
    label(page, "Label30", QStringLiteral("Calculée"), 5880, 960, 5400, 255)->setAlignment(Qt::AlignCenter);
    place(new ShapeBox(page, Qt::white), QStringLiteral("Line2"), 5745, 900, 30, 6180);

    // Rows run from 0 to 4 and the button takes row 5, so its top is 1500 + 5 * 720 + 120 = 5220.
    Text31 = row(page, "Label33", QStringLiteral("Veuillez entrer le nombre de jours de la nouvelle échéance."), "Text31", 0);
    unit(page, "Label20(6)", QStringLiteral("j."), 0);
    Text29 = row(page, "Label31", QStringLiteral("Valeur nominale de l'effet :"), "Text29", 1);
    Text30 = row(page, "Label32", QStringLiteral("Nombre de jours de l'échéance actuelle :"), "Text30", 2);
    unit(page, "Label20(5)", QStringLiteral("j."), 2);
    Text32 = row(page, "Label34", QStringLiteral("Taux réel d'escompte :"), "Text32", 3);
    unit(page, "Label23(1)", QStringLiteral("%."), 3);
    Text33 = row(page, "Label35", QStringLiteral("Valeur actuelle du nouvel effet :"), "Text33", 4);
    SSCommand1 = commandButton(page, "SSCommand1", QStringLiteral("Veuillez cliquer ici pour afficher les valeurs calculées."),
                               240, rowTop(5) + 120, 5400, 495);
    // Text31 is left out because it is the only field from which the computation starts.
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
    BancaireState &s = m_window.state();
    s.newDayCount = lenientRead(Text31->text());
    EquivalentBill bill;
    // The result goes to a local bill first, so that an overflow leaves the shared state and the
    // field untouched. A missing real rate is passed as 0 to give the function a number to work
    // with.
    const bool done = withinMoneyRange([&] {
        bill = equivalentBill(s.nominalValue, s.dayCount, s.realRate.value_or(0), s.newDayCount);
    });
    if (!done)
        return;
    s.realDiscount = bill.realDiscount;
    s.realPresentValue = bill.realPresentValue;
    s.newRateFactor = bill.newRateFactor;
    // Without a real rate, the nominal value obtained with the substitute 0 is dropped here, so it
    // is never displayed.
    s.newNominalValue = s.realRate ? bill.newNominalValue : std::nullopt;
    Text33->setEnabled(true);
    Text33->write(s.newNominalValue ? formatMoney(*s.newNominalValue) : QString());
    SSCommand1->setEnabled(true);
}

void ValeurActuelleTab::ssCommand1Click()
{
    const BancaireState &s = m_window.state();
    Text29->setEnabled(true);
    Text30->setEnabled(true);
    Text32->setEnabled(true);
    Text29->write(formatMoney(s.nominalValue));
    Text30->write(plainText(s.dayCount));
    // The rate is shown with two decimals, while the state keeps its full precision for the
    // computation.
    Text32->write(s.realRate ? formatNumber(*s.realRate, QStringLiteral("#0.00")) : QString());
}

} // namespace kalmora::bank
