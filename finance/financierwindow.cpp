/*
 * Builds the financial calculator window with its five tabs. The index passed to tabPage() decides
 * which page each tab fills, so it must match the page order; SimplesTab also receives the window
 * itself.
 */
#include "finance/financierwindow.h"

#include "finance/composestab.h"
#include "finance/degressiftab.h"
#include "finance/financecontrols.h"
#include "finance/lineairetab.h"
#include "finance/prettab.h"
#include "finance/simplestab.h"

namespace kalmora::finance {

Financier::Financier(QWidget *parent) : CalcWindow(CalcKind::Financier, parent)
{
    useCompactFont(this);
    m_lineaire = new LineaireTab(tabPage(0));
    m_degressif = new DegressifTab(tabPage(1));
    m_pret = new PretTab(tabPage(2));
    m_simples = new SimplesTab(*this, tabPage(3));
    m_composes = new ComposesTab(tabPage(4));
}

} // namespace kalmora::finance
