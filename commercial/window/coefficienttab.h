// Tab "Coefficient": two successive minorations or majorations combined into
// one multiplying coefficient.
#pragma once

#include <QObject>

class QRadioButton;

namespace kalmora {
class MaskEdBox;
class TextBox;
}

namespace kalmora::commercial {

class Commercial;

class CoefficientTab : public QObject {
    Q_OBJECT
public:
    CoefficientTab(Commercial &window, QWidget *page);

    void maskEdBox2Change();
    void option13Click();
    void option14Click();

private:
    Commercial &m_window;
    MaskEdBox *MaskEdBox2;
    MaskEdBox *MaskEdBox3;
    QRadioButton *Option13;
    QRadioButton *Option14;
    TextBox *Text6[2];
};

} // namespace kalmora::commercial
