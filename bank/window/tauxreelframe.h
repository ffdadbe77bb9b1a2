// Frame "Taux réel": what discounting a bill really costs. Each input
// enables the next one, and each result written runs the change of its field,
// which computes the next result.
#pragma once

#include "bank/calc/discount.h"
#include "common/core/money.h"
#include "common/core/working.h"

#include <QObject>
#include <array>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace kalmora {
class ClickLabel;
class MaskEdBox;
class TextBox;
}

namespace kalmora::bank {

class Bancaire;

class TauxReelFrame : public QObject {
    Q_OBJECT
public:
    TauxReelFrame(Bancaire &window, QWidget *page);

    void maskEdBox1Change();
    void text2Change();
    void option1Click();
    void option2Click();
    void maskEdBox3Change();
    void maskEdBox2Change();
    void text1Change();
    void text6Change();
    void maskEdBox4Change();
    void text8Change();
    void text9Change();
    void text10Change();
    void text11Change();

private:
    void createControls(QWidget *frame);
    void connectControls();
    void checkDaysTyped();
    void writeGrossAmount(Money deducted, Deduction kind);

    // The working of each result, in the order of the fields: each result
    // computed replaces its own, and the window shows the chain up to it.
    enum Piece { DiscountPiece, GrossPiece, FeesAndCommissionsPiece, VatPiece, AgiosPiece, PresentPiece,
                 RealRatePiece, PieceCount };
    void publishWorking(Piece last);
    std::array<Working, PieceCount> m_working;

    Bancaire &m_window;
    // The frame's own values; the nominal value, the days and the real rate
    // are the window's, for the "Valeur actuelle" tab.
    Money feeAmount;
    double discountRate = 0;
    Money valueAfterDiscount, discountAmount, grossAmount, commissionAmount;
    Money feesAndCommissions, commissionVat, agiosTotal, presentValue;
    double rateBase = 0;

    QButtonGroup *m_options;
    MaskEdBox *MaskEdBox1;
    TextBox *Text2;
    QRadioButton *Option1;
    QRadioButton *Option2;
    ClickLabel *Label6;
    MaskEdBox *MaskEdBox3;
    ClickLabel *Label28;
    MaskEdBox *MaskEdBox2;
    ClickLabel *Label7;
    TextBox *Text1;
    TextBox *Text6;
    MaskEdBox *MaskEdBox4;
    TextBox *Text8;
    TextBox *Text9;
    TextBox *Text10;
    TextBox *Text11;
    TextBox *Text12;
};

} // namespace kalmora::bank
