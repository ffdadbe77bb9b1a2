// The "Calculs commerciaux" window: VAT, coefficients, cumulated rates, rate
// on the gross, and the selling price, one tab each.
#pragma once

#include "app/calcwindow.h"
#include "common/money.h"

class QButtonGroup;

namespace kalmora::commercial {

class MontantsTab;
class CoefficientTab;
class TauxTab;
class TaxeTab;
class PrixDeVenteTab;

// The values the tabs of the window keep while it is open; zero until set.
struct CommercialState {
    // "Montants"
    Money amountInclTax, amountExclTax, vatAmount;

    // "Coefficient" and "Taux": the two rates of the last click, in percent,
    // and what each option last computed; "Prix de vente" reads the four
    // results as they were last computed.
    double firstRate = 0, secondRate = 0;
    double minorationCoefficient = 0, majorationCoefficient = 0;
    double cumulatedMinorationRate = 0, cumulatedMajorationRate = 0;

    // "Taxe", in percent.
    double rateOnNet = 0, rateOnGross = 0;

    // "Prix de vente"
    Money grossPurchasePrice;
    Money minorationAmount, netAfterMinoration;
    Money majorationAmount, netAfterMajoration;
    double markupCoefficient = 0, sellingCoefficient = 0;
    Money sellingPriceExclTax, sellingVatAmount, sellingPriceInclTax;
};

class Commercial : public CalcWindow {
    Q_OBJECT
public:
    explicit Commercial(QWidget *parent = nullptr);

    CommercialState &state() { return m_state; }
    // Every option button of the window stands in this one exclusive group,
    // across the five tabs.
    QButtonGroup *options() const { return m_options; }

private:
    CommercialState m_state;
    QButtonGroup *m_options;
    MontantsTab *m_montants;
    CoefficientTab *m_coefficient;
    TauxTab *m_taux;
    TaxeTab *m_taxe;
    PrixDeVenteTab *m_prixDeVente;
};

} // namespace kalmora::commercial
