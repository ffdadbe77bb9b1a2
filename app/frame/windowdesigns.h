// What the five calculator windows look like: names, captions, tab control
// place and colour, tabs, and the colours of the background gradient.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

namespace kalmora {

enum class CalcKind { Bancaire, Commercial, Financier, Statistique, Utilites };
inline constexpr CalcKind kAllKinds[] = {CalcKind::Bancaire, CalcKind::Commercial, CalcKind::Financier,
                                         CalcKind::Statistique, CalcKind::Utilites};

struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The background of a window: band k has the colour k times these steps,
// each component rounded halves to even and at most 255.
struct GradientSteps {
    double red = 0, green = 0, blue = 0;
    bool verticalFirst = false;   // each band's vertical strip is painted before the horizontal one
};

struct WindowDesign {
    QString name;         // object name of the window
    QString caption;
    QString menuName;     // the main window's menu command that opens it
    QString menuCaption;
    QRect tabTwips;       // SSTab1: left, top, width, height in twips
    Rgb tabColour;
    QStringList tabs;
    int firstTab;
    GradientSteps gradient;
};

const WindowDesign &windowDesign(CalcKind kind);

// Height of one background band in twips: the window's outer width in twips
// divided by 64, rounded halves to even.
int bandSize(int outerWidthTwips);
// Colour of band k (0 to 64) of a window's gradient, each component at most 255.
Rgb bandColour(CalcKind kind, int k);
// The band a point of the window's inner area falls in (the square rings
// around the top-left corner), or -1 beyond band 64 (white background).
int bandAt(int xTwips, int yTwips, int bandSizeTwips);

} // namespace kalmora
