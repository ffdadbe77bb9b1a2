// The keyboard on a tab page: the order of the Tab key, the first input of
// a page, and the arrow keys of the option groups.
#pragma once

#include <QList>

class QEvent;
class QWidget;

namespace kalmora {

// One stop of the Tab key: a control, or the options of one group that
// stand together (the group's checked option takes the focus, else its
// first).
using TabStop = QList<QWidget *>;

// The stops of a page, in reading order: top to bottom, left to right, the
// controls of a frame together where the frame stands, a label that acts
// after the field it labels. Disabled controls are listed where they stand,
// hidden ones after all those shown; the focus chain skips both.
QList<TabStop> tabStops(QWidget *page);

// Installs the order of the Tab key on `page` in Qt's focus chain
// (QWidget::setTabOrder): its stops in reading order, each group of options
// one stop entered on its checked option, else its first. Called when the
// page is built and again when its places change (a zoom); installed again
// by itself when a control of the page is shown, hidden, enabled or
// disabled. Qt's chain passes over what is hidden or disabled.
void installTabOrder(QWidget *page);

// The first stop of `page` where something is typed or picked (a field, a
// list, a scroll bar), else its first stop that can take the focus; nullptr
// when none.
QWidget *firstInput(QWidget *page);

// Puts the focus on the first input of `page`, its caret where typing goes
// on (after the text, after a masked field's last digit), nothing selected;
// false when the page has none.
bool focusFirstInput(QWidget *page);
// The same for an input already found.
void focusInput(QWidget *input);

// The step of an arrow key pressed alone: -1 for Up or Left, 1 for Down
// or Right; 0 for any other event.
int arrowStep(const QEvent *event);

// The arrow keys on the options below `root` move the focus to the option
// before or after, round the option's group, without choosing it; Space
// chooses.
// A scroll bar that takes the focus steps with its arrow keys as with its
// arrows: Right and Down add, Left and Up take away.
void installOptionKeys(QWidget *root);

} // namespace kalmora
