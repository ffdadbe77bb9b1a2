/*
 * Builds the window: page 0 holds the linked workbook, and pages 1 and 2 hold one progression tab
 * each, both given this window, whose state() they can share.
 */
#include "statistics/window/statistiquewindow.h"
#include "statistics/view/linkedview.h"
#include "statistics/window/progressiontab.h"

namespace kalmora::statistics {

Statistique::Statistique(QWidget *parent)
    : CalcWindow(CalcKind::Statistique, parent),
      m_tableaux(addLinkedView(tabPage(0), LinkedWorkbook::TableauxStatistiques)),
      m_arithmetic(new ProgressionTab(*this, tabPage(1), arithmeticDesign())),
      m_geometric(new ProgressionTab(*this, tabPage(2), geometricDesign()))
{
}

} // namespace kalmora::statistics
