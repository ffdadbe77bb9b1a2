// Finding the windows and controls that the scenario lines name, and reading
// what they show.
#include "driver.h"

#include "app/frame/calcwindow.h"
#include "app/shell/kalmora.h"
#include "common/ui/fields.h"
#include "common/ui/tabcontrol.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>

namespace scenarios {

using kalmora::CalcKind;
using kalmora::CalcWindow;

// Follows Qt's rule for captions: "&File" gives "File" and "A && B" gives "A & B". A marker is
// skipped and the character after it is kept, even when that is another ampersand; a single one at
// the end is dropped.
QString withoutMnemonics(QString text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
        } else if (text.at(i) == u'&') {
            continue;
        }
        out += text.at(i);
    }
    return out;
}

// Handling an event may post others, hence several rounds. Deferred deletions are sent explicitly
// because processEvents() alone does not carry out a deleteLater() called at this loop level.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Null both for an unknown name and for a window that is not open; window() tells the two apart.
CalcWindow *Driver::calcWindow(const QString &name) const
{
    for (CalcKind kind : kalmora::kAllKinds)
        if (kalmora::windowDesign(kind).name == name)
            return m_main.calcWindow(kind);
    return nullptr;
}

// Tries the main window, then the calculation windows, then other top-level windows by object
// name. The reason is filled in only when null is returned.
QWidget *Driver::window(const QString &name, QString &why) const
{
    if (name == u"Kalmora")
        return &m_main;
    for (CalcKind kind : kalmora::kAllKinds)
        if (kalmora::windowDesign(kind).name == name) {
            CalcWindow *found = m_main.calcWindow(kind);
            if (!found)
                why = QStringLiteral("window %1 is not open").arg(name);
            return found;
        }
    // Hidden windows are passed over, so a dialog that was closed but not yet deleted no longer
    // counts.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return top;
    why = QStringLiteral("no window %1").arg(name);
    return nullptr;
}

QObject *Driver::target(const QString &spec, QString &why) const
{
    // Split at the first dot: "Kalmora.a.b" means the control "a.b" of the main window. Without a
    // dot the window itself is the target.
    const int dot = spec.indexOf(u'.');
    QWidget *win = window(dot < 0 ? spec : spec.left(dot), why);
    if (!win || dot < 0)
        return win;
    // Every control of the window counts, those on hidden tabs included: a
    // name must lead to one control only. A menu and the item that opens it
    // in the menu bar are one control.
    const QString control = spec.mid(dot + 1);
    QObjectList found;
    // Filled by the loop over widgets and read by the loop over actions, so the widgets must come
    // first.
    QSet<const QAction *> menuItems;
    for (QWidget *widget : win->findChildren<QWidget *>(control)) {
        found << widget;
        if (auto *menu = qobject_cast<QMenu *>(widget))
            menuItems << menu->menuAction();
    }
    for (QAction *action : win->findChildren<QAction *>(control))
        if (!menuItems.contains(action))
            found << action;
    if (found.size() == 1)
        return found.first();
    if (found.isEmpty()) {
        why = QStringLiteral("no control %1").arg(spec);
        return nullptr;
    }
    // An ambiguous name is an error that lists each match with its surroundings, rather than a
    // silent choice of the first.
    QStringList names;
    for (const QObject *object : std::as_const(found))
        names << describe(object, win);
    why = QStringLiteral("%1 controls named %2: %3").arg(found.size()).arg(spec, names.join(QStringLiteral(", ")));
    return nullptr;
}

// Climbs past unnamed parents to the nearest named one, or to the window, so that controls sharing
// a name can be told apart in a report.
QString describe(const QObject *object, const QObject *window)
{
    const QObject *parent = object->parent();
    while (parent && parent != window && parent->objectName().isEmpty())
        parent = parent->parent();
    const QString where = !parent ? QStringLiteral("no window")
                          : parent == window ? QStringLiteral("the window")
                                             : parent->objectName();
    return QStringLiteral("%1 in %2").arg(QString::fromLatin1(object->metaObject()->className()), where);
}

QWidget *Driver::widgetTarget(const QString &spec, QString &why) const
{
    QObject *found = target(spec, why);
    auto *widget = qobject_cast<QWidget *>(found);
    // When nothing was found, the reason given by target() is kept; this one is for menu actions,
    // which are found but are not widgets.
    if (found && !widget)
        why = QStringLiteral("%1 is not a control").arg(spec);
    return widget;
}

// The test for a plain QWidget comes after those for particular controls, since it would match
// them all and give their window title instead. Ampersands are removed from buttons, group boxes,
// menus and actions; a label's text is returned as it is set.
QString shownText(const QObject *object)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(object))
        return edit->text();
    if (auto *label = qobject_cast<const QLabel *>(object))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(object))
        return withoutMnemonics(button->text());
    if (auto *group = qobject_cast<const QGroupBox *>(object))
        return withoutMnemonics(group->title());
    if (auto *list = qobject_cast<const QListWidget *>(object)) {
        // Only the first selected item is read, and no selection reads as an empty text.
        const auto items = list->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
    if (auto *combo = qobject_cast<const QComboBox *>(object))
        return combo->currentText();
    if (auto *text = qobject_cast<const QTextEdit *>(object))
        return text->toPlainText();
    if (auto *text = qobject_cast<const QPlainTextEdit *>(object))
        return text->toPlainText();
    if (auto *menu = qobject_cast<const QMenu *>(object))
        return withoutMnemonics(menu->title());
    if (auto *action = qobject_cast<const QAction *>(object))
        return withoutMnemonics(action->text());
    if (auto *tabs = qobject_cast<const kalmora::TabControl *>(object))
        return tabs->tabCaption(tabs->currentIndex());
    if (auto *widget = qobject_cast<const QWidget *>(object))
        return widget->windowTitle();
    return QString();
}

bool shownOnItsTab(const QWidget *widget)
{
    // Walks up from the control until a window, a calculation window or a tab page ends the
    // search. isVisible() would not do, as it is false for everything on a tab that is not
    // current.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->isWindow() || qobject_cast<const CalcWindow *>(w))
            return true;
        if (qobject_cast<const kalmora::TabControl *>(w->parentWidget()))
            return true;   // a tab page: shown whether or not its tab is the current one
        // True for a widget hidden in its own right, not for one whose parent is hidden. The tab
        // page has already returned above, so its own hidden state does not count.
        if (w->isHidden())
            return false;
    }
    return true;
}

} // namespace scenarios
