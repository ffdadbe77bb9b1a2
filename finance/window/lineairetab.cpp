/*
 * Turns an amount, a duration and a purchase date into a straight-line table in Grid1. Controls
 * open one after another: amount, duration, day, month, year, then the button. The field handlers
 * store what was typed in members, and command1Click calculates from these. The duration by itself
 * already gives the yearly and monthly rates; the days of the first annuity appear with the table.
 * shownTable then supplies the working of the row made current, until a new amount drops it.
 */
#include "finance/window/lineairetab.h"

#include "finance/calc/depreciation.h"
#include "finance/window/depreciationgrid.h"
#include "finance/window/financecontrols.h"

#include "app/frame/calcwindow.h"
#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/ui/guarded.h"
#include "common/ui/maskedbox.h"
#include "common/core/readers.h"
#include "common/ui/tablegrid.h"
#include "common/ui/widgets.h"

#include <QGroupBox>
#include <QPushButton>

namespace kalmora::finance {

LineaireTab::LineaireTab(CalcWindow &window, QWidget *page) : QObject(page), m_window(window)
{
    // Sets the control pointers, so it must run before the connections that use them.
    createControls(frame(page, "Frame1", QStringLiteral("Constant ou linéaire"), 420, 600, 10095, 6735));

    connect(MaskEdBox24, &MaskEdBox::changed, this, &LineaireTab::maskEdBox24Change);
    connect(Text2, &TextBox::changed, this, &LineaireTab::text2Change);
    connect(Text3, &TextBox::changed, this, &LineaireTab::text3Change);
    connect(Text4, &TextBox::changed, this, &LineaireTab::text4Change);
    connect(Text5, &TextBox::changed, this, &LineaireTab::text5Change);
    connect(Command1, &QPushButton::clicked, this, &LineaireTab::command1Click);
    connect(Grid1, &TableGrid::currentCellChanged, this, &LineaireTab::grid1CurrentCellChanged);
}

void LineaireTab::createControls(QWidget *f)
{
    label(f, "Label1", QStringLiteral("Veuillez entrer le montant H.T. de l'achat."), 240, 240, 2055, 615, true);
    MaskEdBox24 = maskedBox(f, "MaskEdBox24", QStringLiteral("# ### ### ###,## F"), 2400, 410, 1575, 255);
    label(f, "Label3", QStringLiteral("Veuillez entrer le nombre d'années retenues."), 4320, 240, 1815, 615, true);
    Text2 = textBox(f, "Text2", 6240, 360, 375, 285);
    label(f, "Label4(0)", QStringLiteral("ans."), 6690, 390, 375, 255);

    // Created before the day, month and year controls and the button, which lie over it; later
    // siblings are stacked on top.
    auto *dateFrame = label(f, "Label5", QStringLiteral("Veuillez donner la date d'achat."), 7440, 240, 2415, 1095, true);
    dateFrame->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label(f, "Label6", QStringLiteral("Jour :"), 7560, 510, 570, 255);
    Text3 = textBox(f, "Text3", 8160, 480, 375, 285);
    label(f, "Label7", QStringLiteral("Mois :"), 8640, 510, 570, 255);
    Text4 = textBox(f, "Text4", 9240, 480, 375, 285);
    label(f, "Label8", QStringLiteral("Année :"), 7560, 870, 690, 255);
    Text5 = textBox(f, "Text5", 8280, 840, 495, 285);
    Command1 = commandButton(f, "Command1", QStringLiteral("Tableau"), 9000, 960, 735, 255);

    label(f, "Label9", QStringLiteral("Taux d'amortissement :"), 240, 1080, 1650, 255);
    Label10 = label(f, "Label10", QString(), 1920, 1080, 450, 255);
    label(f, "Label13(0)", QStringLiteral("%."), 2400, 1080, 300, 255);
    label(f, "Label11", QStringLiteral("Taux mensuel :"), 3000, 1080, 1170, 255);
    Label14 = label(f, "Label14", QString(), 4200, 1080, 360, 255);
    label(f, "Label13(1)", QStringLiteral("%."), 4560, 1080, 300, 255);
    label(f, "Label12", QStringLiteral("Nombre de jours de la première annuité :"), 5160, 840, 1275, 495)
        ->setWordWrap(true);
    Label15 = label(f, "Label15", QString(), 6480, 1080, 360, 255);
    label(f, "Label16", QStringLiteral("j."), 6840, 1080, 240, 255);
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label14->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label15->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The input band's lower and right edges, and the left edge below it.
    line(f, "Line9(0)", Qt::black, 120, 1440, 9975, 1440);
    line(f, "Line10(0)", Qt::black, 9975, 120, 9975, 1440);
    line(f, "Line11(0)", Qt::black, 120, 1440, 120, 6600);

    // Index 0 gives the band's parts names such as "Line1(0)", which the grid then looks up, so
    // the band is made first.
    QWidget *band = depreciationHeadingBand(f, 0, 120, 1560, 615);
    Grid1 = depreciationGrid(f, QStringLiteral("Grid1"), 600, 2160, 8895, 4335, band);

    // Disabled until the handler of the field before enables them, so the button cannot be pressed
    // before the five entries have changed once.
    for (QWidget *w : std::initializer_list<QWidget *>{Text2, Text3, Text4, Text5, Command1})
        w->setEnabled(false);
}

void LineaireTab::maskEdBox24Change()
{
    // A false result ends the handler before a field is opened or the grid blanked, so a table on
    // show keeps its rows and workings.
    if (!withinMoneyRange([&] { straightAmount = MaskEdBox24->amount(); }))
        return;
    Text2->setEnabled(true);
    clearDepreciationGrid(*Grid1);
    // Dropped along with the rows, or grid1CurrentCellChanged would go on showing workings of a
    // table no longer in the grid.
    shownTable.reset();
    m_window.setWorking(rateWorking);   // the rates are still shown
}

void LineaireTab::text2Change()
{
    straightYears = lenientRead(Text2->text());
    // The namespace is spelled out because the member straightRate hides the function of that name
    // inside the class.
    std::optional<StraightRate> rate = finance::straightRate(straightYears);
    // Without a rate both numbers become 0, the two labels are emptied and the working is blank,
    // so they keep nothing of an earlier duration.
    straightRate = rate ? rate->yearly : 0;
    straightMonthlyRate = rate ? rate->monthly : 0;
    Label10->setText(rate ? formatNumber(straightRate, kDepreciationRatePattern) : QString());
    Label14->setText(rate ? formatNumber(straightMonthlyRate, kMonthlyRatePattern) : QString());
    Text3->setEnabled(true);
    rateWorking = rate ? std::move(rate->working) : Working{};
    m_window.setWorking(rateWorking);
}

void LineaireTab::text3Change()
{
    purchaseDay = lenientRead(Text3->text());
    Text4->setEnabled(true);
}

void LineaireTab::text4Change()
{
    purchaseMonth = lenientRead(Text4->text());
    Text5->setEnabled(true);
}

void LineaireTab::text5Change()
{
    straightPurchaseYear = lenientRead(Text5->text());
    Command1->setEnabled(true);
}

void LineaireTab::command1Click()
{
    std::optional<StraightLineTable> table;
    // The calculation fills a local, so a false result leaves shownTable and the grid in
    // agreement.
    if (!withinMoneyRange([&] {
            table = straightLineTable(straightAmount, straightYears, purchaseDay, purchaseMonth,
                                      straightPurchaseYear);
        }))
        return;
    if (!table)
        return;   // no whole number of years to lay out
    // Copied out while table still holds its values; it is moved into shownTable below.
    firstYearDays = table->firstYearDays;
    firstAnnuity = table->firstAnnuity;
    fullAnnuity = table->fullAnnuity;
    closingAnnuity = table->closingAnnuity;
    Label15->setText(formatNumber(firstYearDays, kFirstYearDaysPattern));
    writeDepreciationTable(*Grid1, table->rows);
    // The title is made from the members the table was calculated from. A purchase on day 5 of
    // month 3 in 2024 is written 05/03/2024.
    Grid1->setTitleBlock(QStringLiteral("Tableau d'amortissement linéaire"),
                         {{QStringLiteral("Valeur du bien"), formatMoney(straightAmount)},
                          {QStringLiteral("Durée"), formatNumber(straightYears, QStringLiteral("0")) + QStringLiteral(" ans")},
                          {QStringLiteral("Taux"), formatNumber(straightRate, kDepreciationRatePattern) + QStringLiteral(" %")},
                          {QStringLiteral("Date d'achat"), QStringLiteral("%1/%2/%3")
                                                               .arg(formatNumber(purchaseDay, QStringLiteral("00")),
                                                                    formatNumber(purchaseMonth, QStringLiteral("00")),
                                                                    formatNumber(straightPurchaseYear, QStringLiteral("0000")))}});
    Grid1->setFocus(Qt::OtherFocusReason);   // Ctrl+C copies the table at once
    // Changing the duration would alter the rates shown above a table made with the old one, so
    // the field stays closed until maskEdBox24Change blanks the grid.
    Text2->setEnabled(false);
    shownTable = std::move(table);
    // Read from shownTable, since table has been moved from. Coming last, it replaces a row's
    // working that may have been shown while the grid was being filled.
    m_window.setWorking(shownTable->working);
}

// The row made current shows its working; a blanked grid has none.
void LineaireTab::grid1CurrentCellChanged(int row, int)
{
    // shownTable is tested first because the current cell can change while no table is held; a row
    // without a working changes nothing.
    if (shownTable)
        if (Working working = straightLineRowWorking(*shownTable, row); !working.isEmpty())
            m_window.setWorking(working);
}

} // namespace kalmora::finance
