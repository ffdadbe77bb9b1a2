// Calculator windows built ahead of their menu commands: the window a menu
// opens is the one built ahead and looks as one built by the command would;
// waiting windows are neither in the QMdiArea's list nor in a screen
// reader's tree; a closed window comes back fresh. Building ahead is driven
// through CalcWindows::buildAheadNow(), never by waiting for its timer.
#include "app/frame/calcwindow.h"
#include "app/shell/calcwindows.h"

#include "paintcounter.h"
#include "shellwindows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace kalmora;
using namespace kalmora::testing;

Q_DECLARE_METATYPE(kalmora::CalcKind)

namespace {

// Counts the show events of every widget.
class ShowCounter : public QObject {
public:
    QHash<const QObject *, int> shows;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows[watched];
        return QObject::eventFilter(watched, event);
    }
};

// A shown main window with every window not open built ahead.
[[nodiscard]] bool showMainBuiltAhead(Kalmora &main)
{
    if (!showMain(main))
        return false;
    main.calcWindows()->buildAheadNow();
    return true;
}

// A shown main window that builds its windows at their menu commands.
[[nodiscard]] bool showMainOnDemand(Kalmora &main)
{
    main.calcWindows()->setBuildingAhead(false);
    return showMain(main);
}

// What a user can see of a window: each named control's kind, place, state
// and text, and where the focus is.
QStringList looks(const CalcWindow *window)
{
    QStringList lines;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
            continue;
        QString text;
        if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            text = edit->text();
        else if (const auto *label = qobject_cast<const QLabel *>(w))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            text = button->text() + QLatin1String(button->isChecked() ? "[x]" : "[ ]");
        const QRect g = w->geometry();
        lines << QStringLiteral("%1 %2 %3,%4 %5x%6 %7%8 %9pt \"%10\"")
                     .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(w->isVisible() ? u'v' : u'-')
                     .arg(w->isEnabled() ? u'e' : u'-')
                     .arg(w->font().pointSizeF())
                     .arg(text);
    }
    lines.sort();
    const QWidget *focus = window->focusWidget();
    lines << QStringLiteral("focus %1").arg(focus ? focus->objectName() : QString());
    return lines;
}

QStringList listedWindows(const Kalmora &main)
{
    QStringList names;
    for (const QMdiSubWindow *sub : main.mdiArea()->subWindowList())
        names << calcWindowOf(sub)->objectName();
    names.sort();
    return names;
}

// Every object a screen reader reaches from the application down.
QSet<const QObject *> heardObjects()
{
    QSet<const QObject *> objects;
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(qApp)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeLast();
        if (!node || objects.contains(node->object()))
            continue;
        objects.insert(node->object());
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    return objects;
}

} // namespace

class TstReadyWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpShellTest();
    }

    void menuOpensTheWindowBuiltAhead_data()
    {
        QTest::addColumn<CalcKind>("kind");
        QTest::addColumn<int>("zoom");
        QTest::newRow("Commercial at 100 %") << CalcKind::Commercial << 100;
        QTest::newRow("Bancaire at 100 %") << CalcKind::Bancaire << 100;
        QTest::newRow("Financier at 100 %") << CalcKind::Financier << 100;
        QTest::newRow("Statistique at 100 %") << CalcKind::Statistique << 100;
        QTest::newRow("Utilités at 100 %") << CalcKind::Utilites << 100;
        QTest::newRow("Bancaire zoomed to 150 %") << CalcKind::Bancaire << 150;
    }
    // The window a menu opens is the one that waited, maximised, at the
    // zoom, its first input focused, and looks as one built by the command.
    void menuOpensTheWindowBuiltAhead()
    {
        QFETCH(CalcKind, kind);
        QFETCH(int, zoom);
        Kalmora ahead;
        ahead.setZoom(zoom);
        QVERIFY(showMainBuiltAhead(ahead));
        CalcWindow *waiting = ahead.calcWindows()->waitingWindow(kind);
        QVERIFY(waiting);
        Kalmora onDemand;
        onDemand.setZoom(zoom);
        QVERIFY(showMainOnDemand(onDemand));

        QApplication::setActiveWindow(&ahead);
        openByMenu(ahead, kind);
        CalcWindow *window = ahead.calcWindow(kind);
        QCOMPARE(window, waiting);
        QCOMPARE(ahead.calcWindows()->state(kind), CalcWindows::State::Open);
        QCOMPARE(window->zoom(), zoom);
        QVERIFY(ahead.subWindow(kind)->isMaximized());
        QCOMPARE(ahead.statusText(), kTabBarText);
        QTRY_COMPARE(QApplication::focusWidget(), window->focusWidget());

        QApplication::setActiveWindow(&onDemand);
        openByMenu(onDemand, kind);
        QCOMPARE(looks(window), looks(onDemand.calcWindow(kind)));
        // The arrow keys move between option buttons alike.
        auto firstOption = [kind](Kalmora &main) -> QRadioButton * {
            for (QRadioButton *option : main.calcWindow(kind)->findChildren<QRadioButton *>())
                if (option->isVisible())
                    return option;
            return nullptr;
        };
        if (QRadioButton *option = firstOption(ahead)) {
            QTest::keyClick(option, Qt::Key_Down);
            QTest::keyClick(firstOption(onDemand), Qt::Key_Down);
            QCOMPARE(looks(window), looks(onDemand.calcWindow(kind)));
        }
        QCOMPARE(ahead.subWindow(kind)->windowTitle(), windowDesign(kind).caption);
        QCOMPARE(ahead.windowTitle(), onDemand.windowTitle());
    }

    // Only open windows are the QMdiArea's: Ctrl+F6 goes through them alone,
    // a small QMdiArea gets no scroll bars from windows larger than it, and a
    // screen reader hears of no window that waits.
    void waitingWindowsAreNeitherListedNorHeard()
    {
        Kalmora main;
        QVERIFY(showMain(main));
        const QSize large = main.mdiArea()->viewport()->size();
        main.resize(400, 300);
        QTRY_VERIFY(main.mdiArea()->viewport()->size() != large);
        main.calcWindows()->buildAheadNow();
        const QSize small = main.mdiArea()->viewport()->size();
        // Larger than the viewport: no smaller than its tab control.
        QVERIFY(small != main.calcWindows()->waitingWindow(CalcKind::Bancaire)->size());
        for (CalcKind kind : kAllKinds)
            QCOMPARE(main.calcWindows()->state(kind), CalcWindows::State::Waiting);
        QCOMPARE(listedWindows(main), QStringList());
        QCOMPARE(main.mdiArea()->activeSubWindow(), nullptr);
        QVERIFY(!main.mdiArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!main.mdiArea()->verticalScrollBar()->isVisible());
        QSet<const QObject *> heard = heardObjects();
        QVERIFY(heard.contains(main.mdiArea()));
        for (CalcKind kind : kAllKinds) {
            const CalcWindow *waiting = main.calcWindows()->waitingWindow(kind);
            QVERIFY2(!heard.contains(waiting), qPrintable(waiting->objectName()));
            QVERIFY(!heard.contains(waiting->parentWidget()));
        }
        main.resize(900, 650);

        openByMenu(main, CalcKind::Bancaire);
        openByMenu(main, CalcKind::Commercial);
        QCOMPARE(listedWindows(main), QStringList({QStringLiteral("Bancaire"), QStringLiteral("Commercial")}));
        heard = heardObjects();
        QVERIFY(heard.contains(main.calcWindow(CalcKind::Commercial)));
        QVERIFY(!heard.contains(main.calcWindows()->waitingWindow(CalcKind::Financier)));
        main.mdiArea()->activateNextSubWindow();
        QCOMPARE(main.mdiArea()->activeSubWindow(), main.subWindow(CalcKind::Bancaire));
        main.mdiArea()->activateNextSubWindow();
        QCOMPARE(main.mdiArea()->activeSubWindow(), main.subWindow(CalcKind::Commercial));

        main.subWindow(CalcKind::Commercial)->close();
        QCOMPARE(listedWindows(main), QStringList({QStringLiteral("Bancaire")}));
        QCOMPARE(main.calcWindow(CalcKind::Commercial), nullptr);
        main.subWindow(CalcKind::Bancaire)->close();
        QCOMPARE(listedWindows(main), QStringList());
        QCOMPARE(main.statusText(), kMenuBarText);
        QCOMPARE(main.mdiArea()->activeSubWindow(), nullptr);
    }

    // A window waits at the size it is shown at: the QMdiArea's viewport
    // keeps its size when the first window opens (the menu bar has room for
    // the window's buttons from the start); one that waits at another size
    // than the viewport's opens at the viewport's.
    void aWindowOpensAtTheViewportsSize()
    {
        Kalmora main;
        QVERIFY(showMainBuiltAhead(main));
        const QSize first = main.mdiArea()->viewport()->size();
        QCOMPARE(main.calcWindows()->waitingWindow(CalcKind::Bancaire)->size(), first);
        openByMenu(main, CalcKind::Bancaire);
        QCOMPARE(main.mdiArea()->viewport()->size(), first);
        QCOMPARE(main.calcWindow(CalcKind::Bancaire)->size(), first);

        // Resized again ahead to the new size.
        main.resize(1000, 720);
        QTRY_VERIFY(main.mdiArea()->viewport()->size() != first);
        main.calcWindows()->buildAheadNow();
        QCOMPARE(main.calcWindows()->waitingWindow(CalcKind::Commercial)->size(), main.mdiArea()->viewport()->size());

        // Opened before it could be resized again: the QMdiArea resized
        // here lays its viewport out at once, with no turn of the event loop
        // where building ahead could run.
        const CalcWindow *waiting = main.calcWindows()->waitingWindow(CalcKind::Financier);
        main.mdiArea()->resize(main.mdiArea()->size() - QSize(120, 80));
        QVERIFY(waiting->size() != main.mdiArea()->viewport()->size());
        openByMenu(main, CalcKind::Financier);
        QCOMPARE(main.calcWindow(CalcKind::Financier), waiting);
        QCOMPARE(main.calcWindow(CalcKind::Financier)->size(), main.mdiArea()->viewport()->size());
    }

    // What was typed in a closed window is not in the next one, built ahead
    // once the closed one is gone.
    void aClosedWindowComesBackFresh()
    {
        Kalmora main;
        QVERIFY(showMainBuiltAhead(main));
        openByMenu(main, CalcKind::Commercial);
        QPointer<CalcWindow> closed = main.calcWindow(CalcKind::Commercial);
        auto *field = closed->findChild<QLineEdit *>(QStringLiteral("MaskEdBox1"));
        QVERIFY(field);
        QTest::keyClicks(field, QStringLiteral("1234"));
        const QStringList typed = looks(closed);

        QSignalSpy waiting(main.calcWindows(), &CalcWindows::waiting);
        main.subWindow(CalcKind::Commercial)->close();
        QCOMPARE(main.calcWindows()->state(CalcKind::Commercial), CalcWindows::State::Absent);
        QTRY_VERIFY(!closed);
        QVERIFY(waiting.wait(10000));
        QCOMPARE(waiting.first().first().value<CalcKind>(), CalcKind::Commercial);
        openByMenu(main, CalcKind::Commercial);
        Kalmora fresh;
        QVERIFY(showMainOnDemand(fresh));
        openByMenu(fresh, CalcKind::Commercial);
        QVERIFY(looks(main.calcWindow(CalcKind::Commercial)) != typed);
        QCOMPARE(looks(main.calcWindow(CalcKind::Commercial)), looks(fresh.calcWindow(CalcKind::Commercial)));
    }

    // A window built ahead while another is open is not seen: the open one
    // is not painted again for it, and gets no twin waiting.
    void buildingAheadLeavesTheOpenWindowAlone()
    {
        Kalmora main;
        QVERIFY(showMainBuiltAhead(main));
        openByMenu(main, CalcKind::Bancaire);
        openByMenu(main, CalcKind::Commercial);
        main.subWindow(CalcKind::Commercial)->close();
        QApplication::processEvents();
        PaintCounter counter;
        main.calcWindow(CalcKind::Bancaire)->installEventFilter(&counter);
        main.calcWindows()->buildAheadNow();
        QApplication::processEvents();
        QCOMPARE(main.calcWindows()->state(CalcKind::Commercial), CalcWindows::State::Waiting);
        QCOMPARE(main.calcWindows()->state(CalcKind::Bancaire), CalcWindows::State::Open);
        QCOMPARE(counter.paints, 0);
    }

    // Opening a window shows it and each of its controls once, though the
    // QMdiArea, maximising a sub-window it has just shown, hides and shows
    // it again.
    void openingShowsEachControlOnce()
    {
        Kalmora main;
        QVERIFY(showMainBuiltAhead(main));
        ShowCounter counter;
        qApp->installEventFilter(&counter);
        openByMenu(main, CalcKind::Bancaire);
        qApp->removeEventFilter(&counter);
        CalcWindow *window = main.calcWindow(CalcKind::Bancaire);
        QVERIFY(window);
        QCOMPARE(counter.shows.value(window), 1);
        auto *first = window->findChild<QLineEdit *>(QStringLiteral("MaskEdBox1"));
        QCOMPARE(counter.shows.value(first), 1);
        QVERIFY(first->hasFocus());
    }

    // Waiting windows have no parent: they go with the main window.
    void closingTheProgramWithWindowsWaiting()
    {
        auto *main = new Kalmora;
        QVERIFY(showMainBuiltAhead(*main));
        openByMenu(*main, CalcKind::Financier);
        QPointer<CalcWindow> waiting = main->calcWindows()->waitingWindow(CalcKind::Statistique);
        QVERIFY(waiting);
        main->close();
        delete main;
        QVERIFY(!waiting);
    }
};

QTEST_MAIN(TstReadyWindows)
#include "tst_readywindows.moc"
