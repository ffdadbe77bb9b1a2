// The program's look over the platform's style: a focus mark that shows on
// every page colour, and a menu bar reached from the keyboard.
#pragma once

#include "common/laidouttext.h"

#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QRegion>
#include <span>
#include <utility>

namespace kalmora {

class KalmoraStyle : public QProxyStyle {
    Q_OBJECT
public:
    KalmoraStyle();

    // Text-box panels and option marks from pictures, list frames as thin
    // rectangles.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    // A scroll bar that has the focus shows the focus mark on its thumb.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    // Sunken and raised label panels and plain boxes drawn as thin
    // rectangles; menu bar items, tab shapes and plain list items from
    // pictures.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    // The title-bar icons (a maximised window's buttons) made once.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    // Captions, labels, tabs and menu items: drawn as the Fusion style draws
    // them, with each text laid out once (common/laidouttext.h).
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // On by default; off, every text is laid out at each paint (for the
    // tests that compare both ways).
    void setKeepsTexts(bool keeps) { m_keepsTexts = keeps; }

private:
    bool overFusion() const;
    bool drawThinPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawThinFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawTabFromPicture(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawControlFromPicture(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const;
    bool drawItemFromPicture(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawMenuBarItemFromPicture(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;

    mutable LaidOutTexts m_texts;
    mutable QHash<int, QIcon> m_titleBarIcons;
    // The colour of each kind of one-pixel frame the base style draws, by
    // the frame's picture key; transparent for a frame that is more.
    mutable QHash<QString, QRgb> m_thinFrames;
    bool m_keepsTexts = true;
};

// The focus mark around `rect`: a black line under white dots, one pixel
// wide, seen on light and dark colours alike.
void drawFocusMark(QPainter &painter, const QRect &rect);

// Fills each rectangle in its colour, in order, within the `exposed` part
// of a widget, one exposed rectangle at a time, clipped to that rectangle
// alone. The exposed part of a widget with controls that paint themselves
// whole is many rectangles; under its whole clip, the painter would clip
// every fill row by row. Leaves the painter clipped to the last rectangle
// filled in.
void fillExposed(QPainter &painter, const QRegion &exposed, std::span<const std::pair<QRect, QColor>> fills);

} // namespace kalmora
