// The keys of the press command, sent where a person's key presses go.
#include "driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace scenarios {

Qt::Key keyOf(QChar c)
{
    if (c.isDigit())
        return Qt::Key(Qt::Key_0 + c.digitValue());
    if (c.isLetter() && c.unicode() < 128)
        return Qt::Key(Qt::Key_A + (c.toUpper().unicode() - u'A'));
    return Qt::Key(c.toUpper().unicode());
}

namespace {

struct Keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The key names of the press command; Shift+Tab is the back-tab key, as the
// platforms report it, and Ctrl+Plus the plus key, whatever the keyboard
// needs to type it.
std::optional<Keystroke> keystroke(const QString &name)
{
    static const QHash<QString, Keystroke> keys = {
        {"F1", {Qt::Key_F1, Qt::NoModifier}},
        {"F10", {Qt::Key_F10, Qt::NoModifier}},
        {"Shift+F10", {Qt::Key_F10, Qt::ShiftModifier}},
        {"Menu", {Qt::Key_Menu, Qt::NoModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Up", {Qt::Key_Up, Qt::NoModifier}},
        {"Down", {Qt::Key_Down, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"Home", {Qt::Key_Home, Qt::NoModifier}},
        {"End", {Qt::Key_End, Qt::NoModifier}},
        {"Backspace", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Delete", {Qt::Key_Delete, Qt::NoModifier}},
        {"PgUp", {Qt::Key_PageUp, Qt::NoModifier}},
        {"PgDn", {Qt::Key_PageDown, Qt::NoModifier}},
        {"Ctrl+PgUp", {Qt::Key_PageUp, Qt::ControlModifier}},
        {"Ctrl+PgDn", {Qt::Key_PageDown, Qt::ControlModifier}},
        {"Ctrl+Tab", {Qt::Key_Tab, Qt::ControlModifier}},
        {"Ctrl+Shift+Tab", {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}},
        {"Ctrl+F4", {Qt::Key_F4, Qt::ControlModifier}},
        {"Ctrl+F6", {Qt::Key_F6, Qt::ControlModifier}},
        {"Ctrl+Shift+F6", {Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier}},
        {"Ctrl+W", {Qt::Key_W, Qt::ControlModifier}},
        {"Ctrl+C", {Qt::Key_C, Qt::ControlModifier}},
        {"Ctrl+A", {Qt::Key_A, Qt::ControlModifier}},
        {"Ctrl+S", {Qt::Key_S, Qt::ControlModifier}},
        {"Ctrl+P", {Qt::Key_P, Qt::ControlModifier}},
        {"Ctrl+Plus", {Qt::Key_Plus, Qt::ControlModifier}},
        {"Ctrl+Minus", {Qt::Key_Minus, Qt::ControlModifier}},
        {"Ctrl+0", {Qt::Key_0, Qt::ControlModifier}},
    };
    const auto found = keys.constFind(name);
    if (found != keys.constEnd())
        return found.value();
    if (name.size() == 5 && name.startsWith(QStringLiteral("Alt+")) && name.at(4).isLetter())
        return Keystroke{keyOf(name.at(4)), Qt::AltModifier};
    return std::nullopt;
}

// Where a key goes: the widget holding the keyboard, an open popup menu, the
// window that has the focus (which hands it to its focus widget, shortcuts
// and mnemonics first), else the focus widget or the active window.
struct Receiver {
    QPointer<QWidget> widget;
    QPointer<QWindow> window;
    bool exists() const { return widget || window; }
};

Receiver receiver()
{
    if (QWidget *grabber = QWidget::keyboardGrabber())
        return {grabber, nullptr};
    if (QWidget *popup = QApplication::activePopupWidget())
        return {popup->focusWidget() ? popup->focusWidget() : popup, nullptr};
    if (QWindow *window = QGuiApplication::focusWindow())
        return {nullptr, window};
    QWidget *focus = QApplication::focusWidget();
    return {focus ? focus : QApplication::activeWindow(), nullptr};
}

void click(const Receiver &to, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    if (to.widget)
        QTest::sendKeyEvent(QTest::Click, to.widget.data(), key, text, modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, to.window.data(), key, text, modifiers);
}

// Alt alone, pressed and let go, each half going where the keys go at that
// moment. The platforms give the modifier state from before the key, which
// the key event turns into Alt held for the press and nothing for the release.
bool altAlone()
{
    for (const bool press : {true, false}) {
        const Receiver to = receiver();
        if (!to.exists())
            return false;
        const Qt::KeyboardModifiers modifiers = press ? Qt::NoModifier : Qt::AltModifier;
        if (to.widget)
            QTest::simulateEvent(to.widget.data(), press, Qt::Key_Alt, modifiers, QString(), false);
        else
            QTest::simulateEvent(to.window.data(), press, Qt::Key_Alt, modifiers, QString(), false);
    }
    return true;
}

// The context-menu key: the platform (QXcbKeyboard, the Windows one) follows
// the key press with a keyboard QContextMenuEvent to the window, which
// QWidgetWindow hands to the focus widget; a key sent from here passes no
// platform, so the runner does that part.
void askContextMenu(QWindow *window)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QCoreApplication::sendEvent(window, &event);
}

// A button pressed from the keyboard (its underlined letter) shows itself
// down for a moment before it clicks: the person waits for the click.
void finishAnimatedClicks()
{
    auto anyDown = [] {
        const QWidgetList widgets = QApplication::allWidgets();
        return std::any_of(widgets.begin(), widgets.end(), [](const QWidget *widget) {
            auto *button = qobject_cast<const QAbstractButton *>(widget);
            return button && button->isDown();
        });
    };
    QElapsedTimer clock;
    clock.start();
    while (anyDown() && clock.elapsed() < 2000)
        QTest::qWait(10);
}

} // namespace

std::optional<Failure> pressKey(const Argument &key)
{
    const Failure noFocus{QStringLiteral("a window with the keyboard focus"), QStringLiteral("none")};
    if (!key.quoted && key.text == u"Alt")
        return altAlone() ? std::nullopt : std::optional<Failure>(noFocus);
    Qt::Key code;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (key.quoted) {
        if (key.text.size() != 1)
            return Failure{QStringLiteral("a single character"), key.text};
        code = keyOf(key.text.at(0));
        text = key.text;
    } else if (const auto stroke = keystroke(key.text)) {
        code = stroke->key;
        modifiers = stroke->modifiers;
        const char ascii = QTest::keyToAscii(code);
        if (ascii)
            text = QString(QChar::fromLatin1(ascii));
    } else {
        return Failure{QStringLiteral("a key name"), key.text};
    }
    const Receiver to = receiver();
    if (!to.exists())
        return noFocus;
    click(to, code, text, modifiers);
    if (code == Qt::Key_Menu && to.window)
        askContextMenu(to.window.data());
    finishAnimatedClicks();
    return std::nullopt;
}

} // namespace scenarios
