// Names for screen readers: every field, list and scroll bar of a window is
// named after the caption that introduces it (the label on its left on the
// same line, else the one just above it), every grid after its heading
// words. Names the window gave itself stay.
#pragma once

#include <QString>

class QWidget;

namespace kalmora {

void nameFromCaptions(QWidget *root);

// The same, now if a screen reader listens, else as soon as one starts
// listening: naming walks every control of the window, which nobody needs
// without one.
void nameFromCaptionsWhenHeard(QWidget *root);

// A caption as it shows: "&x" is shortcut x (shown as x, underlined), "&&"
// an ampersand.
QString shownCaption(const QString &caption);

// A caption as a screen reader says it: as it shows, without the blanks
// around it and a colon at its end.
QString spokenCaption(const QString &caption);

} // namespace kalmora
