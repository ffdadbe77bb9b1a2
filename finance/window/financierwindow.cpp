/*
 * Builds the window by placing one tab object on each of its pages 0 to 4. The page number ties a
 * tab to its place, so the numbers here must match the order of the pages.
 */
#include "finance/window/financierwindow.h"

#include "finance/window/composestab.h"
#include "finance/window/degressiftab.h"
#include "finance/window/financecontrols.h"
#include "finance/window/lineairetab.h"
#include "finance/window/prettab.h"
#include "finance/window/simplestab.h"

namespace kalmora::finance {

Financier::Financier(QWidget *parent) : CalcWindow(CalcKind::Financier, parent)
{
    m_lineaire = new LineaireTab(*this, tabPage(0));
    m_degressif = new DegressifTab(*this, tabPage(1));
    m_pret = new PretTab(*this, tabPage(2));
    m_simples = new SimplesTab(*this, tabPage(3));
    m_composes = new ComposesTab(*this, tabPage(4));
}

} // namespace kalmora::finance
