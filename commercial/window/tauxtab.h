// Tab "Taux": two successive minorations or majorations combined into one
// cumulated rate.
#pragma once

#include <QObject>

class QRadioButton;

namespace kalmora {
class MaskEdBox;
class TextBox;
}

namespace kalmora::commercial {

class Commercial;

class TauxTab : public QObject {
    Q_OBJECT
public:
    TauxTab(Commercial &window, QWidget *page);

    void maskEdBox4Change();
    void maskEdBox5Change();
    void option3Click();
    void option4Click();

private:
    void enableOptions();

    Commercial &m_window;
    MaskEdBox *MaskEdBox4;
    MaskEdBox *MaskEdBox5;
    QRadioButton *Option3;
    QRadioButton *Option4;
    TextBox *Text9[2];
};

} // namespace kalmora::commercial
