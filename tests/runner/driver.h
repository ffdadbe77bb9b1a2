// Plays the commands of a case against a freshly started main window.
#pragma once

#include "modalguard.h"
#include "recorder.h"
#include "scenariofile.h"

#include <QString>
#include <optional>

class QAction;
class QObject;
class QWidget;

namespace kalmora {
class Kalmora;
class CalcWindow;
}

namespace scenarios {

// A failed command: what was expected and what was found.
struct Failure {
    QString expected;
    QString found;
};

class Driver {
public:
    // Starts a case: the clipboard is emptied, and modal windows that the
    // program opens outside the message service are watched for.
    Driver(kalmora::Kalmora &main, Recorder &recorder);
    ~Driver();
    Driver(const Driver &) = delete;
    Driver &operator=(const Driver &) = delete;

    std::optional<Failure> run(const Command &command);
    // What is left unchecked at the end of a case, if anything.
    std::optional<Failure> finish();

private:
    std::optional<Failure> act(const Command &command);
    std::optional<Failure> check(const Command &command);

    // Targets. Each returns nullptr and fills `why` when the target is missing.
    QWidget *window(const QString &name, QString &why) const;
    QObject *target(const QString &spec, QString &why) const;
    QWidget *widgetTarget(const QString &spec, QString &why) const;
    kalmora::CalcWindow *calcWindow(const QString &name) const;

    kalmora::Kalmora &m_main;
    Recorder &m_recorder;
    ModalGuard m_modals;
};

// The text a control shows, as a person reads it.
QString shownText(const QObject *object);
// A control for a report: its class and the nearest named parent inside `window`.
QString describe(const QObject *object, const QObject *window);
// A caption without its "&" shortcut marks ("&&" stands for "&").
QString withoutMnemonics(QString text);
// Shown to a person: the control and every parent up to its tab page.
bool shownOnItsTab(const QWidget *widget);
// The width a one-line control's text needs and the width it has, in pixels.
struct TextRoom {
    QString text;
    int needed = 0;
    int available = 0;
};
// Measured as the control paints itself; nullopt when it is no one-line control.
std::optional<TextRoom> textRoom(const QWidget *control);
// The key that types a character.
Qt::Key keyOf(QChar c);
// Presses a key of the press command where a person's key presses go.
std::optional<Failure> pressKey(const Argument &key);
// Drains the event queue, deferred deletions included.
void settle();

} // namespace scenarios
