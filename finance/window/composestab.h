// Tab "Composés": compound interest with yearly compounding, solved for the
// acquired value, the initial capital, the duration, the rate, the capital
// of yearly payments and the growth of fully compounded interest.
#pragma once

#include "common/core/money.h"

#include <QObject>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QWidget;

namespace kalmora {
class CalcWindow;
class ClickLabel;
class MaskEdBox;
class TextBox;
}

namespace kalmora::finance {

class ComposesTab : public QObject {
    Q_OBJECT
public:
    ComposesTab(CalcWindow &window, QWidget *page);

    void option6Click();
    void option7Click();
    void option8Click();
    void option9Click();
    void option10Click();
    void option11Click();
    void maskEdBox20Change();
    void maskEdBox21Change();
    void maskEdBox22Change();
    void maskEdBox23Change();

private:
    void createControls(QWidget *frame);
    void connectControls();
    // Every option click ends by emptying the result area.
    void clearResult();
    void showResult(const QString &caption, const QString &text);
    void showInterest(const QString &caption);
    void computeDuration();
    void computeResult();

    CalcWindow &m_window;

    // The tab's own values, zero until set.
    Money initialCapital;
    double compoundRate = 0, compoundYears = 0;
    Money estimatedFinalCapital, acquiredValue, compoundInterest;
    double compoundDuration = 0;
    Money annuityCapital, growthCapital;

    QButtonGroup *m_options;
    QRadioButton *Option6, *Option7, *Option8, *Option9, *Option10, *Option11;
    ClickLabel *Label77;
    ClickLabel *Label71, *Label72, *Label73, *Label74;
    ClickLabel *Label75;
    MaskEdBox *MaskEdBox20, *MaskEdBox21, *MaskEdBox22, *MaskEdBox23;
    QLabel *SSPanel5;
    TextBox *Text17;
    ClickLabel *Label76;
    TextBox *Text18;
};

} // namespace kalmora::finance
