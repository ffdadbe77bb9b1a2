// Tab "Prix de vente": from the gross purchase price, through a minoration, a
// majoration and the markup rate, to the selling price including tax. The
// coefficients and cumulated rates come from "Coefficient" and "Taux" as
// they were last computed there.
#pragma once

#include "commercial/window/pricedetails.h"
#include "common/core/money.h"

#include <QObject>

class QRadioButton;

namespace kalmora {
class ListBox;
class MaskEdBox;
class TextBox;
}

namespace kalmora::commercial {

class Commercial;
struct PriceStep;

class PrixDeVenteTab : public QObject {
    Q_OBJECT
public:
    PrixDeVenteTab(Commercial &window, QWidget *page);

    void maskEdBox7Change();
    void maskEdBox8Change();
    void maskEdBox9Change();
    void option5Click();
    void option6Click();
    void option7Click();
    void option8Click();
    void option9Click();
    void option10Click();
    void text25Change();
    void list1Click();
    void text26Change();
    void option11Click();
    void option12Click();

private:
    void createMinoration(QWidget *page);
    void createMajoration(QWidget *page);
    void createSelling(QWidget *page);
    void showNetAfterMinoration(const PriceStep &step);
    void showNetAfterMajoration(const PriceStep &step);
    void applyTax(double ratePercent);

    Commercial &m_window;
    // The tab's own values; the coefficients and cumulated rates are the
    // window's, left by "Coefficient" and "Taux".
    Money grossPurchasePrice;
    Money minorationAmount, netAfterMinoration;
    Money majorationAmount, netAfterMajoration;
    double markupCoefficient = 0, sellingCoefficient = 0;
    Money sellingPriceExclTax, sellingVatAmount, sellingPriceInclTax;
    bool m_markingUp = false;   // a click in the markup counter is writing the coefficient
    MaskEdBox *MaskEdBox7;
    // The minoration
    QRadioButton *Option5, *Option6, *Option7;
    MaskEdBox *MaskEdBox8;
    PriceDetails m_minorationDetails;   // Text15, Text16, Text19, Label22(0), Text17
    TextBox *Text18;
    // The majoration
    QRadioButton *Option8, *Option9, *Option10;
    MaskEdBox *MaskEdBox9;
    PriceDetails m_majorationDetails;   // Text21, Text22, Text23, Label22(1), Text24
    TextBox *Text25;
    // The markup and the tax
    ListBox *List1;
    TextBox *Text26, *Text30, *Text27;
    QRadioButton *Option11, *Option12;
    TextBox *Text28, *Text29;
};

} // namespace kalmora::commercial
