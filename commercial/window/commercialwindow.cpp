/*
 * Builds the window and its five tabs, each on its own page and each given the window, through
 * which they share the option group and the state.
 */
#include "commercial/window/commercialwindow.h"
#include "commercial/window/coefficienttab.h"
#include "commercial/window/montantstab.h"
#include "commercial/window/prixdeventetab.h"
#include "commercial/window/tauxtab.h"
#include "commercial/window/taxetab.h"

#include <QButtonGroup>

namespace kalmora::commercial {

Commercial::Commercial(QWidget *parent)
    : CalcWindow(CalcKind::Commercial, parent), m_options(new QButtonGroup(this))
{
    m_options->setExclusive(true);
    // The group must exist before this line, because the tab's constructor adds its options to it.
    m_montants = new MontantsTab(*this, tabPage(0));
    m_coefficient = new CoefficientTab(*this, tabPage(1));
    m_taux = new TauxTab(*this, tabPage(2));
    m_taxe = new TaxeTab(*this, tabPage(3));
    m_prixDeVente = new PrixDeVenteTab(*this, tabPage(4));
}

} // namespace kalmora::commercial
