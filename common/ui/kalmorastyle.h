// The program's look over the desktop's style (a QProxyStyle): a focus mark
// that shows on every page colour, texts that can be read on every ground,
// dimmed ones included, and a menu bar reached from the keyboard.
// Everything else is the base style's own drawing, whatever the desktop
// gives (Fusion, Windows, ...).
#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

namespace kalmora {

// The contrast ratio of two colours, from their relative luminances, as
// WCAG 2 defines it: from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// The least a text must reach against its ground, and what an enabled one
// is given when its own colour falls short, so that a dimmed shade of it
// still reaches the least.
inline constexpr double kReadableContrast = 4.5;
inline constexpr double kEnabledContrast = 5.0;

// `text` as it is when it reaches kReadableContrast on `ground`, else the
// nearest shade of it on the same side of the ground that reaches
// kEnabledContrast, else black or white on the other side.
QColor readableOn(const QColor &text, const QColor &ground);
// `text` (readable on `ground`) dimmed: blended toward the ground as far as
// it can be while it still reaches kReadableContrast.
QColor dimmedOn(const QColor &text, const QColor &ground);

class KalmoraStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // The Disabled group's texts (Text, WindowText, ButtonText) are the
    // Active ones dimmed toward their grounds (Base, Window, Button), still
    // readable.
    void polish(QPalette &palette) override;
    using QProxyStyle::polish;
    // Captions, labels and button texts: drawn in their palette colour when
    // it can be read on the ground of its colour group (Window, Button or
    // Base), else in the nearest shade that can; dimmed ones, dimmed from
    // that shade.
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // PE_FrameFocusRect: the focus mark below.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    // CE_MenuBarItem: the entry the keyboard is on (F10, a lone Alt, the
    // arrows) is drawn highlighted, as the open entry is.
    // CE_PushButton: the focus mark on a button that has the focus, whatever
    // the base style shows.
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
