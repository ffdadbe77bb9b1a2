// What the frames of the utilities window share: frames whose captions read
// on the blue tabs, and the one-row list boxes used as counters.
#pragma once

#include <QString>
#include <QStringList>

class QColor;
class QGroupBox;
class QWidget;

namespace kalmora {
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

} // namespace kalmora::utilities
