// The program's look over the desktop's style (a QProxyStyle): a focus mark
// that shows on every page colour, and a menu bar reached from the keyboard.
// Everything else is the base style's own drawing, whatever the desktop
// gives (Fusion, Windows, ...).
#pragma once

#include <QProxyStyle>

namespace kalmora {

class KalmoraStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // PE_FrameFocusRect: the focus mark below.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    // CE_MenuBarItem: the entry the keyboard is on (F10, a lone Alt, the
    // arrows) is drawn highlighted, as the open entry is.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    // A scroll bar that has the focus shows the focus mark on its thumb.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    // Option circles, check marks, their captions' spacing and scroll bars
    // grow with the zoom of the window that holds the control.
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

} // namespace kalmora
