/*
 * Creates the window's exclusive option group first, then the amounts tab on page 0, which
 * receives the window itself.
 */
#include "commercialwindow.h"
#include "montantstab.h"

#include <QButtonGroup>

namespace kalmora::commercial {

Commercial::Commercial(QWidget *parent)
    : CalcWindow(CalcKind::Commercial, parent), m_options(new QButtonGroup(this))
{
    m_options->setExclusive(true);
    m_montants = new MontantsTab(*this, tabPage(0));
}

} // namespace kalmora::commercial
