// Small pieces shared by the tabs of the "Calculs commerciaux" window.
#pragma once

#include "common/ui/guarded.h"

#include <QString>

class QRadioButton;
class QWidget;

namespace kalmora {
class ClickLabel;
class MaskEdBox;
class TextBox;
}

namespace kalmora::commercial {

class Commercial;
struct CommercialState;
struct CombinedRates;

// An option button of the window at its place (twips), put in the window's
// one exclusive group of options.
QRadioButton *windowOption(Commercial &window, QWidget *page, const QString &name, const QString &caption,
                           int left, int top, int width, bool enabled);

// A title label on a white background.
ClickLabel *titleLabel(QWidget *page, const QString &name, const QString &caption, int left, int top, int width);

// A click on an option of "Coefficient" or "Taux": reads the tab's two rates
// into firstRate and secondRate (an empty field reads as zero), combines
// them by `formula`, keeps the result in `result`, shows it in `field` with
// `pattern` and gives its working to the window.
void combineTwoRates(Commercial &window, const MaskEdBox *first, const MaskEdBox *second,
                     CombinedRates (*formula)(double, double), double CommercialState::*result, TextBox *field,
                     const QString &pattern);

} // namespace kalmora::commercial
