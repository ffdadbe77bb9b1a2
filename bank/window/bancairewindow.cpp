/*
 * Builds the five parts of the bank window, two on page 0 and one on each of pages 1 to 3, and
 * hands each the window itself.
 */
#include "bank/window/bancairewindow.h"
#include "bank/window/creditframe.h"
#include "bank/window/equivalencetab.h"
#include "bank/window/joursframe.h"
#include "bank/window/tauxreelframe.h"
#include "bank/window/valeuractuelletab.h"

namespace kalmora::bank {

// The state is declared before the frames and so is constructed before they receive the window.
Bancaire::Bancaire(QWidget *parent)
    : CalcWindow(CalcKind::Bancaire, parent),
      m_tauxReel(new TauxReelFrame(*this, tabPage(0))),
      m_jours(new JoursFrame(*this, tabPage(0))),
      m_equivalence(new EquivalenceTab(*this, tabPage(1))),
      m_valeurActuelle(new ValeurActuelleTab(*this, tabPage(2))),
      m_credit(new CreditFrame(*this, tabPage(3)))
{
}

} // namespace kalmora::bank
