// Tab "Amortissement dégressif": the declining-balance depreciation table,
// each year's annuity taken on the net value left, the last two years sharing
// the rest.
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

class DegressifTab : public QObject {
    Q_OBJECT
public:
    DegressifTab(CalcWindow &window, QWidget *page);

    void maskEdBox25Change();
    void text7Change();
    void text8Change();
    void command2Click();
    void grid2CurrentCellChanged(int row, int col);

private:
    void createControls(QWidget *frame);

    CalcWindow &m_window;

    // The tab's own values, zero until set.
    Money decliningAmount;
    double decliningYears = 0, decliningCoefficient = 0, decliningRate = 0, decliningPurchaseYear = 0;
    // The working of the rate shown, and the table the grid shows, for the
    // working of its rows.
    Working rateWorking;
    std::optional<DecliningTable> shownTable;

    MaskEdBox *MaskEdBox25;
    TextBox *Text7;
    TextBox *Text8;
    QPushButton *Command2;
    ClickLabel *Label22;
    TableGrid *Grid2;
};

} // namespace kalmora::finance
