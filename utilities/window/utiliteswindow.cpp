/*
 * Creates the tools of the window on their tab pages, then fills the counters that need a first
 * content.
 */
#include "utilities/window/utiliteswindow.h"
#include "utilities/window/asciiframe.h"
#include "utilities/window/basesframe.h"
#include "utilities/window/beaufortframe.h"
#include "utilities/window/capacitorframe.h"
#include "utilities/window/coloursframe.h"
#include "utilities/window/datesframe.h"
#include "utilities/window/ohmframe.h"
#include "utilities/window/pgcdframe.h"
#include "utilities/window/resistorframe.h"
#include "utilities/window/rootframe.h"

#include "statistics/view/linkedview.h"

namespace kalmora::utilities {

// The frames receive this window while it is still being built. That works because the CalcWindow
// base is complete by then and m_state is declared before the frames. Within a page, the order of
// creation also gives the default Tab order.
Utilites::Utilites(QWidget *parent)
    : CalcWindow(CalcKind::Utilites, parent),
      m_bases(new BasesFrame(*this, tabPage(0))),
      m_ascii(new AsciiFrame(*this, tabPage(0))),
      m_beaufort(new BeaufortFrame(*this, tabPage(0))),
      m_dates(new DatesFrame(*this, tabPage(0))),
      m_pensions(statistics::addLinkedView(tabPage(2), statistics::LinkedWorkbook::PensionsAlimentaires)),
      m_pgcd(new PgcdFrame(*this, tabPage(1))),
      m_root(new RootFrame(*this, tabPage(1))),
      m_colours(new ColoursFrame(*this, tabPage(3))),
      m_ohm(new OhmFrame(*this, tabPage(4))),
      m_resistor(new ResistorFrame(*this, tabPage(4))),
      m_capacitor(new CapacitorFrame(*this, tabPage(4)))
{
    load();
}

void Utilites::load()
{
    m_ascii->fillCounters();
    m_dates->fillYears();
}

} // namespace kalmora::utilities
