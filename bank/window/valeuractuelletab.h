// Tab "Valeur actuelle": the nominal value of a new bill, with another
// number of days to run, worth as much today as the bill of the "Taux réel"
// frame at its real rate.
#pragma once

#include "common/core/money.h"

#include <QObject>
#include <optional>

class QPushButton;
class QWidget;

namespace kalmora {
class TextBox;
}

namespace kalmora::bank {

class Bancaire;

class ValeurActuelleTab : public QObject {
    Q_OBJECT
public:
    ValeurActuelleTab(Bancaire &window, QWidget *page);

    void text31Change();
    void ssCommand1Click();

private:
    Bancaire &m_window;
    double newDayCount = 0, realDiscount = 0, realPresentValue = 0, newRateFactor = 0;
    std::optional<Money> newNominalValue = Money();   // no value for 0 days or a factor equal to the rate
    TextBox *Text31;
    TextBox *Text29;
    TextBox *Text30;
    TextBox *Text32;
    TextBox *Text33;
    QPushButton *SSCommand1;
};

} // namespace kalmora::bank
