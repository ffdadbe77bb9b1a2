// Tab "Montants": the amount excluding tax and the tax contained in an
// amount including all taxes, at 20,60 % or 5,50 %.
#pragma once

#include "common/core/money.h"

#include <QObject>

class QRadioButton;

namespace kalmora {
class MaskEdBox;
class TextBox;
}

namespace kalmora::commercial {

class Commercial;

class MontantsTab : public QObject {
    Q_OBJECT
public:
    MontantsTab(Commercial &window, QWidget *page);   // its options join the window's group

    void maskEdBox1Change();
    void option1Click();
    void option2Click();

private:
    void compute(double ratePercent);

    Commercial &m_window;
    Money amountInclTax, amountExclTax, vatAmount;
    MaskEdBox *MaskEdBox1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    TextBox *Text2;
    TextBox *Text3;
};

} // namespace kalmora::commercial
