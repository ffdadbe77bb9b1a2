// Tab "Simples": simple interest on the 360-day year solved for the
// interest, the days, the capital placed or the capital to place, and the
// average rate of five placements (its own panel, TauxMoyenPanel).
#pragma once

#include "common/core/money.h"
#include "common/core/working.h"

#include <QObject>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kalmora {
class CalcWindow;
class ClickLabel;
class MaskEdBox;
class TextBox;
}

namespace kalmora::finance {

class TauxMoyenPanel;

class SimplesTab : public QObject {
    Q_OBJECT
public:
    SimplesTab(CalcWindow &window, QWidget *page);

    void option1Click();
    void option2Click();
    void option3Click();
    void option4Click();
    void option5Click();
    void maskEdBox1Change();
    void maskEdBox2Change();
    void maskEdBox3Change();
    void maskEdBox4Change();
    void text9Change();
    void command3Click();

private:
    void createControls(QWidget *frame);
    void connectControls();
    // What "Capital" and "Valeur" share on their click.
    void moneyOptionClick(const QString &prompt);
    void clearBreakdown();
    // Places the parts of the breakdown line: each where it was drawn, or
    // right after the part before it when that one's text is wider.
    void layOutBreakdown();
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Sets the result caption, shows the result field and writes `text`.
    void showResult(const QString &caption, const QString &text);

    CalcWindow &m_window;

    // The tab's own values, zero until set.
    Money simpleCapital, simpleInterest, estimatedValue;
    double simpleRate = 0, simpleDays = 0;
    Money interestProduced, capitalToPlace;
    // The working of the days last computed ("Temps"), which the breakdown
    // of Text9 completes.
    Working m_daysWorking;

    QButtonGroup *m_options;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QRadioButton *Option4;
    QRadioButton *Option5;
    ClickLabel *Label24;
    MaskEdBox *MaskEdBox1;
    QPushButton *Command3;
    ClickLabel *Label40;
    MaskEdBox *MaskEdBox2;
    ClickLabel *Label41;
    MaskEdBox *MaskEdBox3;
    MaskEdBox *MaskEdBox4;
    QLabel *SSPanel1;
    TextBox *Text9;
    ClickLabel *Label42, *Label43, *Label44, *Label45, *Label46, *Label47, *Label48;
    TauxMoyenPanel *m_tauxMoyen;
    bool m_layingOut = false;
};

} // namespace kalmora::finance
