// What the person does: menus, typing, keys, key presses, clicks, lists, tabs, scroll
// bars, context menus and the calculator windows' QMdiSubWindows (activate,
// minimise, restore, close).
#include "driver.h"

#include "app/frame/calcwindow.h"
#include "app/shell/kalmora.h"
#include "common/ui/maskedbox.h"
#include "common/ui/tabcontrol.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace scenarios {

namespace {

// Wraps a mismatch so that a step can write `return fail(...)`. The steps here use an empty
// optional for success, so any value returned stops the command with what was expected and what
// was found.
std::optional<Failure> fail(const QString &expected, const QString &found)
{
    return Failure{expected, found};
}

// The names the "key" action accepts, matched exactly, case included. "Enter" stands for
// Qt::Key_Return, the main key, not for the keypad's Qt::Key_Enter.
const QHash<QString, Qt::Key> &keyNames()
{
    // Built on the first call and shared by later ones. The "key" action compares an iterator from
    // one call with the constEnd() of another, which holds only because both come from this same
    // table.
    static const QHash<QString, Qt::Key> keys = {
        {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}, {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},             {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
        {"Up", Qt::Key_Up},               {"Down", Qt::Key_Down},     {"Enter", Qt::Key_Return},
        {"Tab", Qt::Key_Tab},
    };
    return keys;
}

// Where a person clicks a control: on the indicator of options and check
// boxes, in the middle of anything else.
QPoint clickPoint(const QWidget *widget)
{
    // In a left-to-right layout the indicator sits at the left edge, so a fixed 6 pixels in, at
    // half the height, falls on it: a check box 20 pixels high is clicked at (6, 10).
    if (qobject_cast<const QRadioButton *>(widget) || qobject_cast<const QCheckBox *>(widget))
        return QPoint(6, widget->height() / 2);
    return widget->rect().center();
}

// The point of a line edit where a click puts the caret at `pos`, found with
// the line edit's own hit test.
std::optional<QPoint> caretPoint(QLineEdit *edit, int pos)
{
    // Tries each pixel column from the left at half height and returns the first that hits `pos`,
    // so no font width, frame or margin has to be known here. The result is empty when no visible
    // column maps to `pos`, as when that end of a long text is scrolled out of the field.
    for (int x = 0; x < edit->width(); ++x)
        if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) == pos)
            return QPoint(x, edit->height() / 2);
    return std::nullopt;
}

// A middle click at the end of the field's content (in a masked field,
// after its last filled slot). Where the platform has an X11 selection,
// QLineEdit pastes it on the button's release; the offscreen platform has
// none, and the runner then makes the insertion that QLineEdit's own
// middle-click paste makes, QLineEdit::insert() at the caret the press put,
// where QLineEdit would (an enabled field that is not read-only): the
// field's validator and change events see what they see on X11. Like a
// click, it does nothing to a disabled field.
std::optional<Failure> middlePaste(QLineEdit *edit, const QString &text)
{
    auto *mask = qobject_cast<kalmora::MaskEdBox *>(edit);
    // For a plain line edit the end is the length of its text; a masked field is asked, because
    // its text can go on after the last filled slot.
    const int end = mask ? mask->typingPosition() : int(edit->text().size());
    std::optional<QPoint> at = caretPoint(edit, end);
    if (!at) {
        // A text wider than the field: it is scrolled to show that end first,
        // as the line edit scrolls to its caret when it paints.
        edit->setCursorPosition(end);
        // repaint() paints before it returns, so the second hit test sees the scrolled text;
        // update() would only queue the paint.
        edit->repaint();
        at = caretPoint(edit, end);
    }
    if (!at)
        return fail(QStringLiteral("a point of the field at position %1").arg(end), QStringLiteral("none"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Set before the press and release, because QLineEdit reads the selection when the button is
    // released.
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
    // A disabled or read-only field still gets the mouse events, but neither the caret test nor
    // the insertion below.
    const bool editable = edit->isEnabled() && !edit->isReadOnly();
    QTest::mousePress(edit, Qt::MiddleButton, Qt::NoModifier, *at);
    // insert() works at the caret, so a press that put it elsewhere is reported here and not later
    // as a wrong text.
    if (editable && edit->cursorPosition() != end)
        return fail(QStringLiteral("the caret at %1 after the press").arg(end),
                    QStringLiteral("at %1").arg(edit->cursorPosition()));
    QTest::mouseRelease(edit, Qt::MiddleButton, Qt::NoModifier, *at);
    // Only where there is no selection: elsewhere the release has already pasted, and inserting
    // here too would put the text in twice.
    if (!clipboard->supportsSelection() && editable)
        edit->insert(text);
    return std::nullopt;
}

// isVisible() is also false when a parent is hidden, so a control on a hidden page fails as well.
// `name` only words the message.
std::optional<Failure> needsShown(const QWidget *widget, const QString &name)
{
    if (!widget->isVisible())
        return fail(QStringLiteral("%1 shown").arg(name), QStringLiteral("not shown"));
    return std::nullopt;
}

} // namespace

// Carries out one command and returns nothing on success. The branches above the widgetTarget()
// call read their arguments in their own way (answers, keys, menus, windows); those below share
// one lookup of the first argument as a shown control. A new action belongs above or below that
// call accordingly.
std::optional<Failure> Driver::act(const Command &c)
{
    const QString &name = c.name;
    QString why;
    // QList::at() needs a valid index, so each branch relies on the command having the arguments
    // it reads.
    auto arg = [&c](int i) { return c.args.at(i).text; };

    if (name == u"answer" || name == u"cancel") {
        // "cancel" queues an empty optional and reads no argument, which keeps it apart from an
        // answer that is an empty text.
        m_recorder.queueAnswer(name == u"answer" ? std::optional<QString>(arg(0)) : std::nullopt);
        return std::nullopt;
    }
    if (name == u"answer-file") {
        m_recorder.queueFile(arg(0));
        return std::nullopt;
    }
    if (name == u"press") {
        for (const Argument &key : c.args) {
            // The first key that fails ends the command, and the keys before it have had their
            // effect by then.
            if (auto failure = pressKey(key))
                return failure;
            settle();
        }
        return std::nullopt;
    }
    if (name == u"menu") {
        auto *action = qobject_cast<QAction *>(target(arg(0), why));
        // `why` is empty when the name was found but is no QAction, such as a control, so that
        // case gets its own wording.
        if (!action)
            return fail(QStringLiteral("menu %1").arg(arg(0)), why.isEmpty() ? QStringLiteral("not a menu") : why);
        // QAction::trigger() does nothing on a disabled action, so without this test the step
        // would pass with no effect.
        if (!action->isEnabled())
            return fail(QStringLiteral("%1 enabled").arg(arg(0)), QStringLiteral("disabled"));
        action->trigger();
        return std::nullopt;
    }
    if (name == u"choose") {
        // The cast also gives null for a popup that is no QMenu, such as the list of a combo box.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return fail(QStringLiteral("an open context menu"), QStringLiteral("none"));
        // Only the items of the open menu itself are compared, not those of its submenus. A
        // disabled item is passed over and ends in the same failure as a missing one.
        for (QAction *action : menu->actions())
            if (withoutMnemonics(action->text()) == arg(0) && action->isEnabled()) {
                // Triggering an action from code leaves its menu open, so the menu is closed first
                // and what the action opens does not meet a popup still up.
                menu->close();
                action->trigger();
                return std::nullopt;
            }
        return fail(QStringLiteral("menu item \"%1\"").arg(arg(0)), QStringLiteral("not in the menu"));
    }
    if (name == u"resize") {
        if (arg(0) != u"Kalmora")
            return fail(QStringLiteral("resize Kalmora"), arg(0));
        m_main.resize(arg(1).toInt(), arg(2).toInt());
        return std::nullopt;
    }
    if (name == u"activate" || name == u"minimise" || name == u"restore" || name == u"close") {
        QWidget *win = window(arg(0), why);
        if (!win)
            return fail(QStringLiteral("window %1").arg(arg(0)), why);
        auto *calc = qobject_cast<kalmora::CalcWindow *>(win);
        // Null for a window that is no calculator window. Such a window can be closed, but the
        // other three actions refuse it.
        QMdiSubWindow *sub = calc ? m_main.subWindow(calc->kind()) : nullptr;
        // A calculator is closed through the sub-window that holds it, so that its frame goes too.
        // The result of close() is not looked at: a window that refuses to close passes here and
        // shows up in "expect-closed".
        if (name == u"close") {
            (sub ? static_cast<QWidget *>(sub) : win)->close();
        } else if (!sub) {
            return fail(QStringLiteral("a calculator window"), arg(0));
        } else if (name == u"activate") {
            m_main.mdiArea()->setActiveSubWindow(sub);
        } else if (name == u"minimise") {
            sub->showMinimized();
        } else {
            sub->showNormal();
        }
        return std::nullopt;
    }
    if (name == u"tab") {
        QWidget *win = window(arg(0), why);
        if (!win)
            return fail(QStringLiteral("window %1").arg(arg(0)), why);
        QTabBar *bar = win->findChild<QTabBar *>();
        // A window without a tab bar skips the loop and ends in the "no such tab" failure.
        for (int i = 0; bar && i < bar->count(); ++i)
            if (withoutMnemonics(bar->tabText(i)) == arg(1)) {
                if (auto shown = needsShown(bar, QStringLiteral("tab bar")))
                    return shown;
                // A real click on the middle of the tab, so the change goes through the tab bar's
                // own mouse handling and not through setCurrentIndex().
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
                return std::nullopt;
            }
        return fail(QStringLiteral("tab \"%1\"").arg(arg(1)), QStringLiteral("no such tab"));
    }

    // From here on the first argument names a control, and it must be shown: events sent straight
    // to a hidden widget would reach it though no person could.
    QWidget *widget = widgetTarget(arg(0), why);
    if (!widget)
        return fail(arg(0), why);
    if (auto shown = needsShown(widget, arg(0)))
        return shown;

    if (name == u"type") {
        // QLineEdit selects its whole text when it gets the focus by Tab, and the first typed
        // character would then replace it. This reason leaves the content alone.
        widget->setFocus(Qt::OtherFocusReason);
        if (auto *mask = qobject_cast<kalmora::MaskEdBox *>(widget)) {
            // Typing goes on after what is already there, so a selection is dropped first;
            // end(false) does both for a plain field.
            mask->deselect();
            mask->setCursorPosition(mask->typingPosition());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            edit->end(false);
        }
        // One press and release for each character, so that key handlers and validators see the
        // text grow as it does under a person's hands.
        for (QChar ch : arg(1))
            QTest::sendKeyEvent(QTest::Click, widget, keyOf(ch), QString(ch), Qt::NoModifier);
        return std::nullopt;
    }
    if (name == u"key") {
        const auto key = keyNames().constFind(arg(1));
        if (key == keyNames().constEnd())
            return fail(QStringLiteral("a key name"), arg(1));
        // Unlike "type", this leaves the caret and the selection where they are, so keys such as
        // Left or Delete act from the current place.
        widget->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(widget, key.value());
        return std::nullopt;
    }
    if (name == u"erase" || name == u"paste") {
        auto *edit = qobject_cast<QLineEdit *>(widget);
        if (!edit)
            return fail(QStringLiteral("a text field"), arg(0));
        edit->setFocus(Qt::OtherFocusReason);
        // With everything selected, Delete empties the field and Ctrl+V replaces its whole content
        // instead of adding to it.
        edit->selectAll();
        if (name == u"erase") {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QApplication::clipboard()->setText(arg(1));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        return std::nullopt;
    }
    if (name == u"compose" || name == u"middle-paste") {
        auto *edit = qobject_cast<QLineEdit *>(widget);
        if (!edit)
            return fail(QStringLiteral("a text field"), arg(0));
        // Leaves before the focus is set below, because middlePaste() sends its own press and must
        // be able to meet a disabled field.
        if (name == u"middle-paste")
            return middlePaste(edit, arg(1));
        // What an input method sends when it commits a composed text: no key events.
        edit->setFocus(Qt::OtherFocusReason);
        QInputMethodEvent commit;
        commit.setCommitString(arg(1));
        QApplication::sendEvent(edit, &commit);
        return std::nullopt;
    }
    if (name == u"click" || name == u"rightclick") {
        const QPoint at = clickPoint(widget);
        if (name == u"click") {
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        } else {
            QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, at);
            // QTest sends only the press and the release. The context menu event, which the
            // platform adds for a real right click, has to be sent by hand.
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &menuEvent);
        }
        return std::nullopt;
    }
    if (name == u"pick") {
        auto *list = qobject_cast<QListWidget *>(widget);
        if (!list)
            return fail(QStringLiteral("a list box"), arg(0));
        // The whole text must match. Among items with equal texts, the first is clicked.
        const auto items = list->findItems(arg(1), Qt::MatchExactly);
        if (items.isEmpty())
            return fail(QStringLiteral("item \"%1\"").arg(arg(1)), QStringLiteral("not in the list"));
        // Scrolled before the rectangle is read, because visualItemRect() is in viewport
        // coordinates and moves with the scrolling.
        list->scrollToItem(items.first(), QAbstractItemView::PositionAtTop);
        const QRect rect = list->visualItemRect(items.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        return std::nullopt;
    }
    if (name == u"click-cell") {
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        if (!view || !view->model())
            return fail(QStringLiteral("a grid"), arg(0));
        // Row, then column, both counted from 0. The model gives an invalid index for a cell
        // outside it.
        const QModelIndex cell = view->model()->index(arg(1).toInt(), arg(2).toInt());
        if (!cell.isValid())
            return fail(QStringLiteral("cell %1, %2").arg(arg(1), arg(2)), QStringLiteral("outside the grid"));
        view->scrollTo(cell);
        const QRect rect = view->visualRect(cell);
        // scrollTo() can leave the middle of a cell outside the viewport, for example when the
        // cell is much wider than the view, and a click there would miss it.
        if (!view->viewport()->rect().contains(rect.center()))
            return fail(QStringLiteral("cell %1, %2 in view").arg(arg(1), arg(2)), QStringLiteral("out of view"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        return std::nullopt;
    }
    if (name == u"scroll") {
        auto *slider = qobject_cast<QAbstractSlider *>(widget);
        if (!slider)
            return fail(QStringLiteral("a scroll bar"), arg(0));
        const QString how = arg(1);
        if (how == u"+arrow")
            slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else if (how == u"-arrow")
            slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (how == u"+track")
            slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
        else if (how == u"-track")
            slider->triggerAction(QAbstractSlider::SliderPageStepSub);
        else if (how.startsWith(u'=')) {
            bool ok = false;
            const int to = how.mid(1).toInt(&ok);
            // toInt() gives 0 on failure, so without `ok` a text such as "=abc" would move the
            // slider to 0.
            if (!ok)
                return fail(QStringLiteral("=N"), how);
            // Moves the slider as a drag does: pressed, moved, released, each with its signal. A
            // slider without tracking takes its new value only at the release, so the order
            // matters. Qt keeps the position in range: "=500" on a slider from 0 to 100 ends at
            // 100.
            slider->setSliderDown(true);
            slider->setSliderPosition(to);
            slider->setSliderDown(false);
        } else {
            return fail(QStringLiteral("+arrow, -arrow, +track, -track or =N"), how);
        }
        return std::nullopt;
    }
    // An unknown name gets this far only if its first argument names a shown control; otherwise
    // the lookup above fails first.
    return fail(QStringLiteral("a known action"), name);
}

} // namespace scenarios
