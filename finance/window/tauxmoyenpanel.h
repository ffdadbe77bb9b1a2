// Panel "Taux moyen pour cinq (5) placements": the interest of each of five
// placements, their total and their average rate.
#pragma once

#include "common/core/money.h"
#include "common/core/working.h"

#include <QObject>

#include <array>

class QLabel;
class QWidget;

namespace kalmora {
class CalcWindow;
class ClickLabel;
class MaskEdBox;
class TextBox;
}

namespace kalmora::finance {

class TauxMoyenPanel : public QObject {
    Q_OBJECT
public:
    static constexpr int kPlacements = 5;

    // The panel SSPanel3 at its place in `frame`, disabled; its results'
    // working goes to `window`.
    TauxMoyenPanel(CalcWindow &window, QWidget *frame);

    void setEnabled(bool enabled);
    // The working of the interests, total and average rate the panel shows,
    // empty until a placement's days are typed.
    const Working &working() const { return m_working; }
    // "Taux moyen": the capital of every placement can be typed.
    void enableCapitals();

    // Placement i, 0 to 4 (MaskEdBox5 to MaskEdBox9, MaskEdBox10 to
    // MaskEdBox14, MaskEdBox15 to MaskEdBox19, Text12 to Text16).
    void capitalChange(int i);
    void rateChange(int i);
    void daysChange(int i);
    void interestChange();
    void text10Change();

private:
    struct Row {
        ClickLabel *capitalLabel, *rateLabel, *daysLabel, *interestLabel;
        MaskEdBox *capital, *rate, *days;
        TextBox *interest;
    };

    // The panel's own values, zero until set.
    std::array<Money, kPlacements> placementCapital{};
    std::array<double, kPlacements> placementRate{};
    std::array<double, kPlacements> placementDays{};
    std::array<Money, kPlacements> placementInterest{};
    Money totalInterest;
    double averageRate = 0;
    // The working of each interest and of the total shown, which the
    // average rate's completes.
    std::array<Working, kPlacements> m_interestWorking;
    Working m_totalWorking;
    Working m_working;

    CalcWindow &m_window;

    QLabel *SSPanel3;
    std::array<Row, kPlacements> m_rows;
    ClickLabel *Label64;
    TextBox *Text10;
    ClickLabel *Label65;
    TextBox *Text11;
};

} // namespace kalmora::finance
