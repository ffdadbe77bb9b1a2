/*
 * Turns an amount, a duration and a purchase year into a declining-balance table shown in Grid2.
 * The change handlers copy their fields into members and open the next control, in the order
 * amount, duration, year, button; command2Click calculates from those members without reading the
 * fields again. shownTable holds the table written in the grid, and the current-cell handler takes
 * a row's working from it. A new amount blanks the grid, drops that table and brings back the
 * working of the rate.
 */
#include "finance/window/degressiftab.h"

#include "finance/calc/depreciation.h"
#include "finance/window/depreciationgrid.h"
#include "finance/window/financecontrols.h"

#include "app/frame/calcwindow.h"
#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/ui/guarded.h"
#include "common/ui/maskedbox.h"
#include "common/ui/messages.h"
#include "common/core/readers.h"
#include "common/ui/tablegrid.h"
#include "common/ui/widgets.h"

#include <QGroupBox>
#include <QPushButton>

namespace kalmora::finance {

DegressifTab::DegressifTab(CalcWindow &window, QWidget *page) : QObject(page), m_window(window)
{
    createControls(frame(page, "Frame3", QStringLiteral("Décroissant ou dégressif"), 480, 600, 9975, 6495));

    connect(MaskEdBox25, &MaskEdBox::changed, this, &DegressifTab::maskEdBox25Change);
    connect(Text7, &TextBox::changed, this, &DegressifTab::text7Change);
    connect(Text8, &TextBox::changed, this, &DegressifTab::text8Change);
    connect(Command2, &QPushButton::clicked, this, &DegressifTab::command2Click);
    connect(Grid2, &TableGrid::currentCellChanged, this, &DegressifTab::grid2CurrentCellChanged);
}

void DegressifTab::createControls(QWidget *f)
{
    ClickLabel *amountPrompt =
        label(f, "Label18", QStringLiteral("Veuillez entrer le montant HT de l'achat."), 240, 360, 2655, 495, true);
    MaskEdBox25 = maskedBox(f, "MaskEdBox25", QStringLiteral("# ### ### ###,## F"), 2760, 540, 1575, 255);
    amountPrompt->keepClearOf(MaskEdBox25);
    ClickLabel *yearsPrompt =
        label(f, "Label19", QStringLiteral("Veuillez entrer le nombre d'années retenues."), 4800, 360, 2055, 495, true);
    Text7 = textBox(f, "Text7", 6720, 480, 375, 285);
    yearsPrompt->keepClearOf(Text7);
    label(f, "Label4(1)", QStringLiteral("ans."), 7200, 600, 375, 255);
    // The caption at the top of its box, its second line short enough to
    // end left of the year field.
    label(f, "Label20", QStringLiteral("Veuillez entrer l'année de l'achat."), 7800, 240, 1815, 975, true)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text8 = textBox(f, "Text8", 8760, 540, 495, 285);
    Command2 = commandButton(f, "Command2", QStringLiteral("Tableau"), 8640, 840, 735, 255);

    label(f, "Label21", QStringLiteral("Taux d'amortissement :"), 840, 960, 1650, 255);
    Label22 = label(f, "Label22", QString(), 2520, 960, 450, 255);
    Label22->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(f, "Label13(2)", QStringLiteral("%."), 3000, 960, 300, 255);

    // The input band's lower and right edges, and the left edge below it.
    const QColor darkGrey(128, 128, 128);
    line(f, "Line9(1)", darkGrey, 120, 1440, 9855, 1440);
    line(f, "Line10(1)", darkGrey, 9855, 120, 9855, 1440);
    line(f, "Line11(1)", darkGrey, 120, 1440, 120, 6360);

    // The band comes before the grid because depreciationGrid looks up the separators and headings
    // inside it.
    QWidget *band = depreciationHeadingBand(f, 1, 120, 1620, 555);
    Grid2 = depreciationGrid(f, QStringLiteral("Grid2"), 600, 2160, 9015, 4215, band);

    // The amount field alone starts open; maskEdBox25Change opens Text7, text7Change opens Text8
    // and text8Change opens the button.
    for (QWidget *w : std::initializer_list<QWidget *>{Text7, Text8, Command2})
        w->setEnabled(false);
}

void DegressifTab::maskEdBox25Change()
{
    // On a false result the handler leaves with the fields, the grid and the working as they were.
    if (!withinMoneyRange([&] { decliningAmount = MaskEdBox25->amount(); }))
        return;
    Text7->setEnabled(true);
    clearDepreciationGrid(*Grid2);
    // With no table held, a change of current cell leaves the working alone, so the rate's working
    // set next stays shown.
    shownTable.reset();
    m_window.setWorking(rateWorking);   // the rate is still shown
}

void DegressifTab::text7Change()
{
    decliningYears = lenientRead(Text7->text());
    DecliningRate rate = decliningRateOf(decliningYears, decliningCoefficient);
    decliningCoefficient = rate.coefficient;
    // Without a rate the member falls back to 0 while the label is emptied, so a missing rate does
    // not appear as a zero.
    decliningRate = rate.rate.value_or(0);
    Label22->setText(rate.rate ? formatNumber(decliningRate, kDepreciationRatePattern) : QString());
    Text8->setEnabled(true);
    // Kept in a member because maskEdBox25Change shows it again once a table has been dropped.
    rateWorking = std::move(rate.working);
    m_window.setWorking(rateWorking);
}

void DegressifTab::text8Change()
{
    decliningPurchaseYear = lenientRead(Text8->text());
    Command2->setEnabled(true);
}

void DegressifTab::command2Click()
{
    // Tested before the calculation, so a duration that is too short leaves a table already in the
    // grid untouched.
    if (decliningYears < kMinDecliningYears) {
        errorBox(QStringLiteral("L'amortissement dégressif demande une durée d'au moins 3 ans."));
        return;
    }
    std::optional<DecliningTable> table;
    if (!withinMoneyRange(
            [&] { table = decliningTable(decliningAmount, decliningYears, decliningRate, decliningPurchaseYear); }))
        return;
    if (!table)
        return;   // no whole number of years to lay out
    writeDepreciationTable(*Grid2, table->rows);
    Grid2->setTitleBlock(QStringLiteral("Tableau d'amortissement dégressif"),
                         {{QStringLiteral("Valeur du bien"), formatMoney(decliningAmount)},
                          {QStringLiteral("Durée"), formatNumber(decliningYears, QStringLiteral("0")) + QStringLiteral(" ans")},
                          {QStringLiteral("Taux dégressif"), formatNumber(decliningRate, kDepreciationRatePattern) + QStringLiteral(" %")},
                          {QStringLiteral("Année d'achat"), formatNumber(decliningPurchaseYear, QStringLiteral("0"))}});
    Grid2->setFocus(Qt::OtherFocusReason);   // Ctrl+C copies the table at once
    // The duration stays locked while this table is shown; a new amount unlocks it and blanks the
    // grid in the same handler.
    Text7->setEnabled(false);
    // The move comes after the rows are written, since table no longer holds them afterwards.
    // Setting the working last replaces a row's working that a change of current cell may have
    // shown during the writing.
    shownTable = std::move(table);
    m_window.setWorking(shownTable->working);
}

// The row made current shows its working; a blanked grid has none.
void DegressifTab::grid2CurrentCellChanged(int row, int)
{
    // A row without a working leaves the one on display in place.
    if (shownTable)
        if (Working working = decliningRowWorking(*shownTable, row); !working.isEmpty())
            m_window.setWorking(working);
}

} // namespace kalmora::finance
