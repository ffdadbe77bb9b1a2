// Frame "Crédit": the value of each of the equal monthly drafts that repay
// a credit at a real rate.
#pragma once

#include "common/core/money.h"

#include <QObject>
#include <optional>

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
    Money creditAmount;
    double creditRate = 0, draftCount = 0, firstDueMonth = 0;
    double rateFactor = 0, monthSum = 0, draftDenominator = 0;
    std::optional<Money> draftValue = Money();   // no value for a rate or a denominator of 0
    MaskEdBox *MaskEdBox11;
    MaskEdBox *MaskEdBox12;
    TextBox *Text37;
    TextBox *Text38;
    TextBox *Text39;
};

} // namespace kalmora::bank
