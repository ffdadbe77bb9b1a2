// Frame " km/h et noeuds et Beaufort et m/s et hPa ": a wind speed in knots
// and metres per second, its Beaufort force and a pressure.
#pragma once

#include "utilities/window/controls.h"

#include <QObject>

class QWidget;

namespace kalmora {
class ClickLabel;
class TextBox;
}

namespace kalmora::utilities {

class BeaufortFrame : public QObject {
    Q_OBJECT
public:
    BeaufortFrame(CalcWindow &window, QWidget *page);

    void text13Change();

private:
    TextBox *Text13;
    TextBox *Text14;
    TextBox *Text15;
    TextBox *Text16;
    ClickLabel *Label13;
    ClickLabel *Label14;
    ClickLabel *Label17;
    ToolWorking m_working;
};

} // namespace kalmora::utilities
