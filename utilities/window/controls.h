// What the frames of the utilities window share: frames whose captions read
// on the blue tabs, and the one-row list boxes used as counters.
#pragma once

#include "common/core/working.h"

#include <QString>
#include <QStringList>

class QColor;
class QGroupBox;
class QWidget;

namespace kalmora {
class CalcWindow;
class ListBox;
}

namespace kalmora::utilities {

// A frame at left, top (twips) whose captions, labels and option and check
// box texts are white.
QGroupBox *utilityFrame(QWidget *page, const QString &name, const QString &caption, int left, int top, int width,
                        int height);

// The text colour of a label.
void setTextColour(QWidget *widget, const QColor &colour);

// A counter, which the user scrolls with its arrows and whose shown item he
// clicks, at left, top (twips), exactly one item high, holding `items`.
ListBox *counter(QWidget *parent, const QString &name, int left, int top, int width,
                 const QStringList &items = {});

// The texts of the whole numbers from `first` to `last`.
QStringList numbersFromTo(int first, int last);

// One tool's working on its window's panel "Détail du calcul". The window's
// tools share the panel: a tool publishes its working when it writes a
// result, and withdraws it when its results no longer stand, only while the
// panel still shows its own, never another tool's.
class ToolWorking {
public:
    explicit ToolWorking(CalcWindow &window) : m_window(window) {}
    void publish(const Working &working);
    void withdraw();

private:
    CalcWindow &m_window;
    Working m_published;
};

} // namespace kalmora::utilities
