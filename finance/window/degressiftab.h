// Tab "Amortissement dégressif": the declining-balance depreciation table,
// each year's annuity taken on the net value left, the last two years sharing
// the rest.
#pragma once

#include "common/core/money.h"

#include <QObject>

class QPushButton;
class QWidget;

namespace kalmora {
class ClickLabel;
class MaskEdBox;
class TableGrid;
class TextBox;
}

namespace kalmora::finance {

class DegressifTab : public QObject {
    Q_OBJECT
public:
    explicit DegressifTab(QWidget *page);

    void maskEdBox25Change();
    void text7Change();
    void text8Change();
    void command2Click();

private:
    void createControls(QWidget *frame);

    // The tab's own values, zero until set.
    Money decliningAmount;
    double decliningYears = 0, decliningCoefficient = 0, decliningRate = 0, decliningPurchaseYear = 0;

    MaskEdBox *MaskEdBox25;
    TextBox *Text7;
    TextBox *Text8;
    QPushButton *Command2;
    ClickLabel *Label22;
    TableGrid *Grid2;
};

} // namespace kalmora::finance
