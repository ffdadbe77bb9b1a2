// Tab "Taxe": a rate on the net turned into the rate and the coefficient on
// the gross.
#pragma once

#include <QObject>

namespace kalmora {
class MaskEdBox;
class TextBox;
}

namespace kalmora::commercial {

class Commercial;

class TaxeTab : public QObject {
    Q_OBJECT
public:
    TaxeTab(Commercial &window, QWidget *page);

    void label15Click();

private:
    Commercial &m_window;
    double rateOnNet = 0, rateOnGross = 0;   // in percent
    MaskEdBox *MaskEdBox6;
    TextBox *Text11;
    TextBox *Text12;
};

} // namespace kalmora::commercial
