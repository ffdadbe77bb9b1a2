/*
 * Builds option buttons and titles for the tabs, and does the work behind an option click. Such a
 * click copies the two fields' rates into the window's shared state, runs the given formula on
 * them, then sends the result to the state, to the result field and to the window's working.
 */
#include "commercial/window/tabcontrols.h"
#include "commercial/calc/coefficients.h"
#include "commercial/window/commercialwindow.h"

#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/ui/maskedbox.h"
#include "common/ui/widgets.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace kalmora::commercial {

QRadioButton *windowOption(Commercial &window, QWidget *page, const QString &name, const QString &caption,
                           int left, int top, int width, bool enabled)
{
    QRadioButton *option = optionButton(page, name, caption, left, top, width, 255);
    option->setEnabled(enabled);
    window.options()->addButton(option);
    return option;
}

ClickLabel *titleLabel(QWidget *page, const QString &name, const QString &caption, int left, int top, int width)
{
    ClickLabel *title = label(page, name, caption, left, top, width, 255);
    fillBackground(title, Qt::white);
    return title;
}

void combineTwoRates(Commercial &window, const MaskEdBox *first, const MaskEdBox *second,
                     CombinedRates (*formula)(double, double), double CommercialState::*result, TextBox *field,
                     const QString &pattern)
{
    CommercialState &s = window.state();
    s.firstRate = first->amountReading();
    s.secondRate = second->amountReading();
    // The formula gets the copies held in the state, so firstRate and secondRate stay the very
    // numbers the shown result was computed from, until the next click.
    const CombinedRates combined = formula(s.firstRate, s.secondRate);
    s.*result = combined.value;
    field->write(formatNumber(s.*result, pattern));
    window.setWorking(combined.working);
}

} // namespace kalmora::commercial
