/*
 * Plays rounds of random actions on the real main window and stops at the first failure, leaving a
 * replay of that round. run sets up the shared Recorder and the death note, then Monkey::run loops
 * over round. There nextAction looks at what is open and writes one scenario line, and play parses
 * that line and hands it to the Driver, so the monkey acts through the same text its replay holds.
 * The lines gather in m_lines with the boxes the Recorder caught, and replayText makes a case of
 * them. All choices draw on the one m_random, so an added or dropped draw changes what a seed
 * plays from there on.
 */
#include "monkey.h"
#include "deathnote.h"
#include "texts.h"

#include "driver.h"
#include "recorder.h"
#include "scenariofile.h"
#include "startup.h"
#include "watch.h"

#include "app/frame/calcwindow.h"
#include "app/shell/calcwindows.h"
#include "app/shell/kalmora.h"
#include "app/frame/windowdesigns.h"
#include "common/ui/maskedbox.h"
#include "common/ui/tabcontrol.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QWindow>
#include <cstdio>
#include <map>
#include <memory>

namespace monkey {

namespace {

using scenarios::Command;
using scenarios::Driver;
using scenarios::Failure;
using scenarios::Recorder;
using scenarios::Watch;

// Flushed at once because a later action may end the process, and output still in the buffer would
// be lost with it.
void print(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// A text in double quotes, as scenario lines write it.
QString quoted(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    // The pair is replaced before the single newline, or its carriage return would stay behind in
    // the line. A raw line break would split one scenario line in two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")).replace(u'\n', QStringLiteral("\\n"));
    return u'"' + text + u'"';
}

template <class T>
const T &oneOf(Random &random, const QList<T> &items)
{
    // The list must not be empty, as the range would then run from 0 to -1, which between cannot
    // draw from. The result refers into the list, so use it while the list lives.
    return items.at(between(random, 0, int(items.size()) - 1));
}

// The keys of the press command a person may press at any time. Ctrl+F4
// closes the active window, as a person may do.
const QStringList &pressKeys()
{
    static const QStringList keys = {
        QStringLiteral("F10"),   QStringLiteral("Alt"),      QStringLiteral("Tab"),       QStringLiteral("Shift+Tab"),
        QStringLiteral("Enter"), QStringLiteral("Escape"),   QStringLiteral("Space"),     QStringLiteral("Up"),
        QStringLiteral("Down"),  QStringLiteral("Left"),     QStringLiteral("Right"),     QStringLiteral("Home"),
        QStringLiteral("End"),   QStringLiteral("Backspace"), QStringLiteral("Delete"),   QStringLiteral("Ctrl+Tab"),
        QStringLiteral("Ctrl+Shift+Tab"), QStringLiteral("Ctrl+F4"), QStringLiteral("Ctrl+F6"), QStringLiteral("Ctrl+C"),
        QStringLiteral("Ctrl+A")};
    return keys;
}

// Keys for the key command, whose line names the field they go to. The press command names no
// control, which is why nextAction checks keysHaveSomewhereToGo for that one alone.
const QStringList &fieldKeys()
{
    static const QStringList keys = {QStringLiteral("Backspace"), QStringLiteral("Delete"), QStringLiteral("Home"),
                                     QStringLiteral("End"),       QStringLiteral("Left"),   QStringLiteral("Right"),
                                     QStringLiteral("Up"),        QStringLiteral("Down"),   QStringLiteral("Enter"),
                                     QStringLiteral("Tab")};
    return keys;
}

const QStringList &infoMenus()
{
    static const QStringList items = {QStringLiteral("MnuReso"),   QStringLiteral("MnuAide"),   QStringLiteral("MnuAfas"),
                                      QStringLiteral("MnuRush"),   QStringLiteral("mnuProgramme"), QStringLiteral("mnuAuteur"),
                                      QStringLiteral("mnuMaster"), QStringLiteral("MnuCopyrit")};
    return items;
}

// Where a key press would go: the runner refuses a press with nowhere to go.
bool keysHaveSomewhereToGo()
{
    return QWidget::keyboardGrabber() || QApplication::activePopupWidget() || QGuiApplication::focusWindow()
           || QApplication::focusWidget() || QApplication::activeWindow();
}

enum class Kind { Masked, Field, List, Grid, Slider, Button, Other };

// The order of the tests matters: a QListWidget is also a QAbstractItemView, so testing for the
// view first would turn the lists into grids and they would no longer be picked from.
Kind kindOf(const QWidget *widget)
{
    if (qobject_cast<const kalmora::MaskEdBox *>(widget))
        return Kind::Masked;
    if (qobject_cast<const QLineEdit *>(widget))
        return Kind::Field;
    if (qobject_cast<const QListWidget *>(widget))
        return Kind::List;
    if (qobject_cast<const QAbstractItemView *>(widget))
        return Kind::Grid;
    if (qobject_cast<const QAbstractSlider *>(widget))
        return Kind::Slider;
    if (qobject_cast<const QAbstractButton *>(widget))
        return Kind::Button;
    return Kind::Other;
}

// Shares relative to the other controls of the window, not percentages: beside one button and one
// grid, a field is chosen 5 times in 9. A weight must stay above zero, because controlAction reads
// a sum of zero as a window without controls.
int weightOf(Kind kind)
{
    switch (kind) {
    case Kind::Masked: case Kind::Field: return 5;
    case Kind::Button: case Kind::List: return 3;
    case Kind::Slider: case Kind::Other: return 2;
    case Kind::Grid: return 1;
    }
    return 1;
}

// The widget is borrowed from the window. A Control serves to write one line and is not kept
// across an action, which may close the window and delete it.
struct Control {
    QWidget *widget;
    QString name;
    Kind kind;
};

// The controls of a window a person can reach: shown, enabled, named, and
// the only control of the window with that name (a scenario line names it).
QList<Control> reachableControls(QWidget *window)
{
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    // Hidden and disabled widgets are counted as well, so a visible control that shares its name
    // with a hidden one is left out: the name alone would not tell which is meant.
    std::map<QString, int> names;
    for (const QWidget *widget : all)
        if (!widget->objectName().isEmpty())
            ++names[widget->objectName()];
    QList<Control> controls;
    for (QWidget *widget : all) {
        const QString name = widget->objectName();
        // Qt gives names starting with qt_ to inner parts of its own widgets, such as the viewport
        // of a scroll area.
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || names[name] != 1)
            continue;
        // Containers are not targets themselves. Tabs are still reached, through tabAction, which
        // names them by caption.
        if (!widget->isVisible() || !widget->isEnabled() || qobject_cast<kalmora::TabControl *>(widget)
            || qobject_cast<QTabBar *>(widget) || qobject_cast<QGroupBox *>(widget))
            continue;
        // The pages of the tab control hold the controls; they are none.
        if (qobject_cast<kalmora::TabControl *>(widget->parentWidget()))
            continue;
        controls << Control{widget, name, kindOf(widget)};
    }
    return controls;
}

class Monkey {
public:
    Monkey(const Options &options, Recorder &recorder)
        : m_options(options), m_random(options.seed), m_recorder(recorder)
    {
    }

    int run()
    {
        print(QStringLiteral("kalmora-monkey: seed %1, %2 actions").arg(m_options.seed).arg(m_options.actions));
        std::optional<QString> failure;
        // Every round but the last is full: 100 actions with a round length of 40 give rounds of
        // 40, 40 and 20. roundLength must be above zero, since an empty round would leave m_done
        // where it was and the loop would not end.
        while (m_done < m_options.actions && !failure) {
            // Compared with m_done by whole ten thousands: a round from 9960 to 10000 takes the
            // quotient from 0 to 1 and prints, one from 10000 to 10040 does not.
            const std::int64_t before = m_done;
            failure = round(int(std::min<std::int64_t>(m_options.roundLength, m_options.actions - m_done)));
            // A long run says how far it got now and then.
            if (m_done / 10000 != before / 10000)
                print(QStringLiteral("seed %1: %2 actions done so far").arg(m_options.seed).arg(m_done));
        }
        print(QStringLiteral("seed %1: %2 actions done").arg(m_options.seed).arg(m_done));
        if (!failure) {
            print(QStringLiteral("no failure"));
            return 0;
        }
        const QString path = writeReplay(*failure);
        print(*failure);
        print(QStringLiteral("replay: kalmora-scenarios --watch %1").arg(path));
        print(path);
        return 1;
    }

private:
    // A round of `count` actions on a fresh main window; the failure, if any.
    std::optional<QString> round(int count)
    {
        ++m_round;
        m_lines.clear();
        m_cutTarget.clear();
        m_recorder.reset();
        // Declared before the window and thus alive until after main.reset() below: the settings
        // of the round outlast the window that runs under them.
        const scenarios::CaseSettings settings;
        auto main = std::make_unique<kalmora::Kalmora>();
        main->restoreZoom();
        // Built by their commands, as the runner replaying a round builds
        // them, unless asked otherwise.
        main->calcWindows()->setBuildingAhead(m_options.ahead);
        main->resize(800, 600);
        main->show();
        main->activateWindow();
        QApplication::setActiveWindow(main.get());
        scenarios::settle();
        m_main = main.get();
        std::optional<QString> failure;
        {
            // The inner block ends the driver and the watch before the window they were given is
            // destroyed.
            Driver driver(*main, m_recorder);
            Watch watch(*main);
            for (int i = 0; i < count && !failure; ++i) {
                topUpAnswers(driver);
                const QString line = nextAction();
                // Counted before it is played, so the failing action is part of the printed number
                // and of the range in the replay's heading. The answers queued by topUpAnswers are
                // not counted.
                ++m_done;
                failure = play(driver, &watch, line);
            }
        }
        main.reset();
        m_main = nullptr;
        scenarios::settle();
        return failure;
    }

    // Plays one line; the failure it shows, if any.
    std::optional<QString> play(Driver &driver, Watch *watch, const QString &line)
    {
        // The line is added, and the death note updated, before anything runs. If the program dies
        // inside driver.run, the replay already ends with the line that did it.
        m_lines << line;
        deathNote().update(replayText(QStringLiteral("the program ended during the last action")), m_done);
        // The line takes the way it would take in a replay file, under a case heading of its own.
        // It must come back as one case with one command; anything else means the monkey wrote
        // something its replay could not repeat, and counts as a failure.
        const scenarios::ScenarioFile parsed =
            scenarios::parseScenarioText(QStringLiteral("monkey"), QStringLiteral("case \"monkey\"\n") + line);
        if (!parsed.error.isEmpty() || parsed.cases.size() != 1 || parsed.cases.first().commands.size() != 1)
            return QStringLiteral("the monkey wrote a line the runner does not read: %1 (%2)").arg(line, parsed.error);
        const Command &command = parsed.cases.first().commands.first();
        if (std::optional<Failure> failure = driver.run(command))
            return describeFailure(line, *failure);
        // Done before the two checks below, so that the boxes of this action stand in the replay
        // even when one of them fails. A failure of the driver returns earlier, without them.
        recordBoxes();
        if (m_recorder.unansweredInputs > 0)
            return QStringLiteral("FAIL after %1\n    an input box opened with no answer left in the queue").arg(line);
        // topUpAnswers passes no watch, as its lines queue an answer and are not actions on a
        // window.
        if (watch) {
            if (std::optional<scenarios::Finding> found = watch->after(command)) {
                // Kept for replayText, which adds an expect-whole line for it at the end of the
                // case.
                m_cutTarget = found->cutTarget;
                return describeFailure(line, found->failure);
            }
        }
        return std::nullopt;
    }

    static QString describeFailure(const QString &line, const Failure &failure)
    {
        // The three texts go into one arg call, which fills all places in a single pass. With
        // chained calls, a typed text such as "%2" inside the line would itself be taken for a
        // place to fill.
        return QStringLiteral("FAIL after %1\n    expected: %2\n    found:    %3").arg(line, failure.expected, failure.found);
    }

    // The boxes and documents of the action, checked in the replay.
    void recordBoxes()
    {
        while (!m_recorder.inputs.isEmpty()) {
            const scenarios::Recorded box = m_recorder.inputs.dequeue();
            m_lines << QStringLiteral("expect-input %1 %2").arg(quoted(box.title), quoted(box.prompt));
        }
        while (!m_recorder.messages.isEmpty()) {
            const scenarios::Recorded box = m_recorder.messages.dequeue();
            m_lines << QStringLiteral("expect-message %1 %2 %3").arg(box.icon).arg(quoted(box.title), quoted(box.prompt));
        }
        while (!m_recorder.documents.isEmpty()) {
            QString path = m_recorder.documents.dequeue();
            // Only the file name is kept, after the last separator of either kind: out/a.pdf gives
            // a.pdf. With no separator both searches give -1, and mid(0) keeps the whole text.
            path = path.mid(qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
            m_lines << QStringLiteral("expect-document %1").arg(quoted(path));
        }
    }

    // Every input box finds an answer waiting: a few are always queued.
    void topUpAnswers(Driver &driver)
    {
        // The queue is filled to six before each action. The lines pass through play and so land
        // in m_lines, which gives a replay the same answers in the same order; about 15 in 100 are
        // a cancel.
        while (m_recorder.unusedAnswers() < 6) {
            const QString line = chance(m_random, 15) ? QStringLiteral("cancel")
                                                      : QStringLiteral("answer %1").arg(quoted(answerText(m_random)));
            play(driver, nullptr, line);
        }
    }

    // ---- choosing the next action ------------------------------------------

    QString nextAction()
    {
        // An open menu is used 7 times in 10; otherwise, or when it has nothing to choose, the
        // action is drawn as if it were not there, so menus also meet clicks and keys from
        // outside.
        if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            if (chance(m_random, 70))
                if (const QString line = chooseIn(popup); !line.isEmpty())
                    return line;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == u"Auteur" && top->isVisible() && chance(m_random, 50))
                return QStringLiteral("close Auteur");

        QList<kalmora::CalcKind> open;
        for (kalmora::CalcKind kind : kalmora::kAllKinds)
            if (m_main->calcWindow(kind))
                open << kind;
        // One draw split into bands: 0 to 4 a menu command, 5 to 7 a window command, 8 to 13 a key
        // press, 14 to 19 a tab, and the other 80 a control. A key press with nowhere to go falls
        // through to the tab band.
        const int r = between(m_random, 0, 99);
        if (open.isEmpty() || r < 5)
            return menuAction();
        if (r < 8)
            return windowAction(oneOf(m_random, open));
        if (r < 14 && keysHaveSomewhereToGo())
            return pressAction();
        kalmora::CalcWindow *active = activeWindow();
        // With windows open but none active, or the active one minimised, there is no control to
        // reach, so one of the open windows is activated first.
        if (!active)
            return QStringLiteral("activate %1").arg(kalmora::windowDesign(oneOf(m_random, open)).name);
        if (r < 20)
            return tabAction(active);
        return controlAction(active);
    }

    kalmora::CalcWindow *activeWindow() const
    {
        QMdiSubWindow *sub = m_main->mdiArea()->activeSubWindow();
        if (!sub || sub->isMinimized())
            return nullptr;
        return qobject_cast<kalmora::CalcWindow *>(sub->widget());
    }

    QString menuAction()
    {
        // The index runs over a fixed 0 to 4, so this line must follow any change in the length of
        // kAllKinds.
        if (chance(m_random, 90))
            return QStringLiteral("menu Kalmora.%1")
                .arg(kalmora::windowDesign(kalmora::kAllKinds[between(m_random, 0, 4)]).menuName);
        return QStringLiteral("menu Kalmora.%1").arg(oneOf(m_random, infoMenus()));
    }

    QString windowAction(kalmora::CalcKind kind)
    {
        // activate is listed twice to be drawn 2 times in 5, against 1 in 5 for each other verb.
        static const QStringList verbs = {QStringLiteral("activate"), QStringLiteral("activate"),
                                          QStringLiteral("minimise"), QStringLiteral("restore"),
                                          QStringLiteral("close")};
        return QStringLiteral("%1 %2").arg(oneOf(m_random, verbs), kalmora::windowDesign(kind).name);
    }

    QString pressAction()
    {
        // The second chance is taken only when the first fails, so the shares are 10 in 100 for
        // Alt with a letter, 13.5 for a digit and 76.5 for the listed keys.
        if (chance(m_random, 10))
            return QStringLiteral("press Alt+%1").arg(QChar(u'A' + between(m_random, 0, 25)));
        if (chance(m_random, 15))
            return QStringLiteral("press %1").arg(quoted(QString(QChar(u'0' + between(m_random, 0, 9)))));
        return QStringLiteral("press %1").arg(oneOf(m_random, pressKeys()));
    }

    QString chooseIn(QMenu *menu)
    {
        QStringList captions;
        // Entries that open a submenu are passed over, so a menu made only of those gives an empty
        // line, and nextAction goes on to another action.
        for (QAction *action : menu->actions())
            if (action->isEnabled() && action->isVisible() && !action->isSeparator() && !action->menu()
                && !action->text().isEmpty())
                captions << scenarios::withoutMnemonics(action->text());
        if (captions.isEmpty())
            return QString();
        return QStringLiteral("choose %1").arg(quoted(oneOf(m_random, captions)));
    }

    QString tabAction(kalmora::CalcWindow *window)
    {
        // A window without a tab bar leaves the list empty, just as one with no usable tab does,
        // and a control is used instead.
        QTabBar *bar = window->findChild<QTabBar *>();
        QStringList tabs;
        for (int i = 0; bar && i < bar->count(); ++i)
            if (bar->isTabEnabled(i) && bar->isTabVisible(i))
                tabs << scenarios::withoutMnemonics(bar->tabText(i));
        if (tabs.isEmpty())
            return controlAction(window);
        return QStringLiteral("tab %1 %2").arg(window->objectName(), quoted(oneOf(m_random, tabs)));
    }

    QString controlAction(kalmora::CalcWindow *window)
    {
        const QList<Control> controls = reachableControls(window);
        int total = 0;
        for (const Control &c : controls)
            total += weightOf(c.kind);
        // Zero means an empty list, because each weight is at least 1. Past this point
        // controls.first() exists and the range for the draw is valid.
        if (total == 0)
            return menuAction();
        // Walks the weights until the draw is used up. With a field (5), a button (3) and a grid
        // (1), a draw of 6 leaves 1 after the field and -2 after the button, so the button is
        // chosen.
        int at = between(m_random, 0, total - 1);
        const Control *chosen = &controls.first();
        for (const Control &c : controls) {
            at -= weightOf(c.kind);
            if (at < 0) {
                chosen = &c;
                break;
            }
        }
        const QString target = window->objectName() + u'.' + chosen->name;
        // One draw decides what is done to the control, whatever its kind. For a field: 50 in 100
        // typing, 16 a key, 10 erasing, 8 pasting, 5 composing, 5 a middle paste and 6 a click.
        const int r = between(m_random, 0, 99);
        switch (chosen->kind) {
        case Kind::Masked:
        case Kind::Field: {
            const bool masked = chosen->kind == Kind::Masked;
            if (r < 50)
                return QStringLiteral("type %1 %2").arg(target, quoted(typedText(m_random, masked)));
            if (r < 66)
                return QStringLiteral("key %1 %2").arg(target, oneOf(m_random, fieldKeys()));
            if (r < 76)
                return QStringLiteral("erase %1").arg(target);
            if (r < 84)
                return QStringLiteral("paste %1 %2").arg(target, quoted(pastedText(m_random, masked)));
            if (r < 89)
                return QStringLiteral("compose %1 %2").arg(target, quoted(composedText(m_random, masked)));
            if (r < 94)
                return QStringLiteral("middle-paste %1 %2").arg(target, quoted(pastedText(m_random, masked)));
            return QStringLiteral("click %1").arg(target);
        }
        case Kind::List: {
            // The cast holds because kindOf answers List only for a QListWidget. An empty list has
            // nothing to pick, so its draws below 70 become arrow keys.
            auto *list = static_cast<QListWidget *>(chosen->widget);
            if (r < 70 && list->count() > 0)
                return QStringLiteral("pick %1 %2").arg(target, quoted(list->item(between(m_random, 0, list->count() - 1))->text()));
            if (r < 85)
                return QStringLiteral("key %1 %2").arg(target, chance(m_random, 50) ? QStringLiteral("Up") : QStringLiteral("Down"));
            return QStringLiteral("click %1").arg(target);
        }
        case Kind::Grid:
            return QStringLiteral("%1 %2").arg(r < 50 ? QStringLiteral("click") : QStringLiteral("rightclick"), target);
        case Kind::Slider: {
            auto *slider = static_cast<QAbstractSlider *>(chosen->widget);
            static const QStringList hows = {QStringLiteral("+arrow"), QStringLiteral("-arrow"), QStringLiteral("+track"),
                                             QStringLiteral("-track")};
            if (r < 30)
                return QStringLiteral("scroll %1 =%2").arg(target).arg(between(m_random, slider->minimum(), slider->maximum()));
            return QStringLiteral("scroll %1 %2").arg(target, oneOf(m_random, hows));
        }
        case Kind::Button:
        case Kind::Other:
            return QStringLiteral("%1 %2").arg(r < 85 ? QStringLiteral("click") : QStringLiteral("rightclick"), target);
        }
        return QStringLiteral("click %1").arg(target);
    }

    // ---- the replay ---------------------------------------------------------

    QString replayText(const QString &failure) const
    {
        QStringList out;
        out << QStringLiteral("# The round of kalmora-monkey --seed %1 in which it failed (round %2, actions %3 to %4).")
                   .arg(m_options.seed)
                   .arg(m_round)
                   .arg(m_roundStart() + 1)
                   .arg(m_done);
        // A failure text has several lines, and each needs its own comment sign, or the runner
        // would read the rest as commands.
        for (const QString &line : failure.split(u'\n'))
            out << QStringLiteral("# %1").arg(line.trimmed());
        out << QStringLiteral("# Replay: kalmora-scenarios --watch FILE (the watch looks at every field after each line).");
        out << QStringLiteral("case \"monkey, seed %1, round %2\"").arg(m_options.seed).arg(m_round);
        out << m_lines;
        if (!m_cutTarget.isEmpty())
            out << QStringLiteral("expect-whole %1").arg(m_cutTarget);
        return out.join(u'\n') + u'\n';
    }

    // Holds because the rounds before the current one were all full: in round 3 with a length of
    // 40 it gives 80, so the heading starts at action 81.
    std::int64_t m_roundStart() const { return (m_round - 1) * std::int64_t(m_options.roundLength); }

    QString writeReplay(const QString &failure) const
    {
        QFile file(m_options.replayPath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(replayText(failure).toUtf8());
        return m_options.replayPath;
    }

    // A reference to the caller's options, which must outlive the Monkey.
    const Options &m_options;
    Random m_random;
    Recorder &m_recorder;
    // Set only while a round has its window up; nextAction and its helpers rely on it.
    kalmora::Kalmora *m_main = nullptr;
    QStringList m_lines;
    QString m_cutTarget;
    // Counts across all rounds, unlike m_lines and m_cutTarget, which start empty in each.
    std::int64_t m_done = 0;
    std::int64_t m_round = 0;
};

} // namespace

int run(const Options &options)
{
    Recorder recorder;
    kalmora::MessageService::install(&recorder);
    deathNote().arm(options.replayPath, options.hangSeconds);
    const int result = Monkey(options, recorder).run();
    deathNote().disarm();
    // The service was given the address of the local recorder, so it is taken out before that goes
    // out of scope.
    kalmora::MessageService::install(nullptr);
    return result;
}

} // namespace monkey
