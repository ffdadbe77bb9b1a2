// Frame "Couleurs": a screen colour mixed from red, green and blue with three
// scroll bars, shown in a swatch and as a hexadecimal colour number.
#pragma once

#include "utilities/window/controls.h"

#include <QObject>

class QScrollBar;
class QWidget;

namespace kalmora {
class TextBox;
}

namespace kalmora::utilities {

class ColoursFrame : public QObject {
    Q_OBJECT
public:
    ColoursFrame(CalcWindow &window, QWidget *page);

    // While a thumb is dragged only the swatch and the colour number follow;
    // the component's field is written when the change is complete.
    void hsbRedScroll();
    void hsbGreenScroll();
    void hsbBlueScroll();
    void hsbRedChange();
    void hsbGreenChange();
    void hsbBlueChange();

private:
    void refreshColour();

    QScrollBar *hsbRed;
    QScrollBar *hsbGreen;
    QScrollBar *hsbBlue;
    TextBox *Text24;
    TextBox *Text25;
    TextBox *Text26;
    TextBox *txtColor;
    TextBox *Text27;
    ToolWorking m_working;
};

} // namespace kalmora::utilities
