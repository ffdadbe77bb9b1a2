// Frame "Crédit": the value of each of the equal monthly drafts that repay
// a credit at a real rate.
#pragma once

#include <QObject>

class QWidget;

namespace kalmora {
class MaskEdBox;
class TextBox;
}

namespace kalmora::bank {

class Bancaire;

class CreditFrame : public QObject {
    Q_OBJECT
public:
    CreditFrame(Bancaire &window, QWidget *page);

    void maskEdBox11Change();
    void maskEdBox12Change();
    void text37Change();
    void text38Change();

private:
    Bancaire &m_window;
    MaskEdBox *MaskEdBox11;
    MaskEdBox *MaskEdBox12;
    TextBox *Text37;
    TextBox *Text38;
    TextBox *Text39;
};

} // namespace kalmora::bank
