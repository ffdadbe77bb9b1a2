// The "Calculs commerciaux" window: VAT, coefficients, cumulated rates, rate
// on the gross, and the selling price, one tab each.
#pragma once

#include "app/frame/calcwindow.h"

class QButtonGroup;

namespace kalmora::commercial {

class MontantsTab;
class CoefficientTab;
class TauxTab;
class TaxeTab;
class PrixDeVenteTab;

// What "Coefficient" and "Taux" leave for "Prix de vente": the two rates
// of the last click on either tab, in percent, and what each option last
// computed; "Prix de vente" reads the four results as they were last
// computed. Zero until set.
struct CommercialState {
    double firstRate = 0, secondRate = 0;
    double minorationCoefficient = 0, majorationCoefficient = 0;
    double cumulatedMinorationRate = 0, cumulatedMajorationRate = 0;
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
