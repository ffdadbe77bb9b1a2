/*
 * Assembles the utilities window by building each tool on its tab page, then fills the lists that
 * need starting contents.
 */
#include "utilities/utiliteswindow.h"
#include "utilities/asciiframe.h"
#include "utilities/basesframe.h"
#include "utilities/beaufortframe.h"
#include "utilities/capacitorframe.h"
#include "utilities/coloursframe.h"
#include "utilities/datesframe.h"
#include "utilities/ohmframe.h"
#include "utilities/pgcdframe.h"
#include "utilities/resistorframe.h"
#include "utilities/rootframe.h"

#include "statistics/linkedview.h"

namespace kalmora::utilities {

// The CalcWindow base is built first, so its tab pages exist when the frames ask for them. The
// resistor and capacitor frames receive this window while it is still under construction.
Utilites::Utilites(QWidget *parent)
    : CalcWindow(CalcKind::Utilites, parent),
      m_bases(new BasesFrame(tabPage(0))),
      m_ascii(new AsciiFrame(tabPage(0))),
      m_beaufort(new BeaufortFrame(tabPage(0))),
      m_dates(new DatesFrame(tabPage(0))),
      m_pensions(statistics::addLinkedView(tabPage(2), statistics::LinkedWorkbook::PensionsAlimentaires)),
      m_pgcd(new PgcdFrame(tabPage(1))),
      m_root(new RootFrame(tabPage(1))),
      m_colours(new ColoursFrame(tabPage(3))),
      m_ohm(new OhmFrame(tabPage(4))),
      m_resistor(new ResistorFrame(*this, tabPage(4))),
      m_capacitor(new CapacitorFrame(*this, tabPage(4)))
{
    load();
}

// Runs last in the constructor, because it calls into frames that must already exist.
void Utilites::load()
{
    m_ascii->fillCounters();
    m_dates->fillYears();
}

} // namespace kalmora::utilities
