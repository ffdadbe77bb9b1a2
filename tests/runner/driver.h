// Plays the commands of a case against a freshly started main window.
#pragma once

#include "modalguard.h"
#include "recorder.h"
#include "scenariofile.h"

#include <QColor>
#include <QString>
#include <QVector>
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
    QString where;   // in a grid or a list: "heading 2", "cell 3, 1", "item 4"
};
// Measured as the control paints itself; nullopt when it is no one-line control.
std::optional<TextRoom> textRoom(const QWidget *control);
// Every text a control shows on a line of its own: the one of a one-line
// control; every heading and cell of a grid, every item of a list box, that
// holds text. nullopt when the control is neither.
std::optional<QVector<TextRoom>> textRooms(const QWidget *control);

// Moves the scroll bars of every scroll area around the control, the work
// area's included, as far as they go, to show the control whole; then the
// failure when its whole rectangle is not inside the visible part of the
// work area, on the screen.
std::optional<Failure> bringIntoView(QWidget *control);

// The contrast of a control's text with its ground, as drawn on the screen.
struct Contrast {
    double ratio = 1;
    QColor ground;
    QColor text;
};
// Measured in the rectangle the control's text is drawn in; nullopt with the
// reason when the control shows no text.
std::optional<Contrast> textContrast(QWidget *control, QString &why);
// The contrast ratio of two colours by their relative luminance, as WCAG 2
// defines them: from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);
// The key that types a character.
Qt::Key keyOf(QChar c);
// Presses a key of the press command where a person's key presses go.
std::optional<Failure> pressKey(const Argument &key);
// Drains the event queue, deferred deletions included.
void settle();

} // namespace scenarios
