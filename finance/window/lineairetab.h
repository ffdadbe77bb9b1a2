// Tab "Amortissement linéaire": the straight-line depreciation table of an
// asset, its first year prorated on 30-day months from the purchase date.
#pragma once

#include "finance/calc/depreciation.h"

#include "common/core/money.h"
#include "common/core/working.h"

#include <QObject>

#include <optional>

class QPushButton;
class QWidget;

namespace kalmora {
class CalcWindow;
class ClickLabel;
class MaskEdBox;
class TableGrid;
class TextBox;
}

namespace kalmora::finance {

class LineaireTab : public QObject {
    Q_OBJECT
public:
    LineaireTab(CalcWindow &window, QWidget *page);

    void maskEdBox24Change();
    void text2Change();
    void text3Change();
    void text4Change();
    void text5Change();
    void command1Click();
    void grid1CurrentCellChanged(int row, int col);

private:
    void createControls(QWidget *frame);

    CalcWindow &m_window;

    // The tab's own values, zero until set.
    Money straightAmount;
    double straightYears = 0, straightRate = 0, straightMonthlyRate = 0;
    double purchaseDay = 0, purchaseMonth = 0, straightPurchaseYear = 0;
    double firstYearDays = 0;
    Money firstAnnuity, fullAnnuity, closingAnnuity;
    // The working of the rates shown, and the table the grid shows, for the
    // working of its rows.
    Working rateWorking;
    std::optional<StraightLineTable> shownTable;

    MaskEdBox *MaskEdBox24;
    TextBox *Text2;
    TextBox *Text3;
    TextBox *Text4;
    TextBox *Text5;
    QPushButton *Command1;
    ClickLabel *Label10;
    ClickLabel *Label14;
    ClickLabel *Label15;
    TableGrid *Grid1;
};

} // namespace kalmora::finance
