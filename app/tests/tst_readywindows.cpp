// Windows built ahead of their menu commands: a window taken from those
// built ahead is the one its command would build, the work area never shows
// or activates one that waits, and a closed window's successor is fresh.
#include "app/calcwindow.h"
#include "app/kalmora.h"
#include "app/readywindows.h"
#include "app/setup.h"

#include "paintcounter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QRadioButton>
#include <QTest>

using namespace kalmora;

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

void showMain(Kalmora &main)
{
    main.resize(900, 650);
    main.show();
    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowExposed(&main));
}

// Waits until every window is built ahead.
void waitUntilReady(const Kalmora &main)
{
    for (CalcKind kind : kAllKinds)
        if (!main.calcWindow(kind))
            QTRY_VERIFY_WITH_TIMEOUT(main.readyWindows()->isReady(kind), 10000);
}

void openByMenu(Kalmora &main, CalcKind kind)
{
    main.findChild<QAction *>(windowDesign(kind).menuName)->trigger();
    QApplication::processEvents();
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

QStringList visibleSubWindows(const Kalmora &main)
{
    QStringList names;
    for (const QMdiSubWindow *sub : main.mdiArea()->subWindowList())
        if (sub->isVisible())
            names << sub->widget()->objectName();
    return names;
}

} // namespace

class TstReadyWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        setUpApplication(*qApp);
        QSettings().clear();
    }

    void builtAheadLooksAsBuiltByItsCommand_data()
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
    void builtAheadLooksAsBuiltByItsCommand()
    {
        QFETCH(CalcKind, kind);
        QFETCH(int, zoom);
        Kalmora ahead;
        ahead.setZoom(zoom);
        showMain(ahead);
        waitUntilReady(ahead);
        Kalmora onDemand;
        onDemand.readyWindows()->setEnabled(false);
        onDemand.setZoom(zoom);
        showMain(onDemand);

        openByMenu(ahead, kind);
        openByMenu(onDemand, kind);
        QVERIFY(ahead.calcWindow(kind));
        QVERIFY(!ahead.readyWindows()->isReady(kind));
        QCOMPARE(ahead.calcWindow(kind)->zoom(), zoom);
        QCOMPARE(ahead.subWindow(kind)->isMaximized(), true);
        QCOMPARE(ahead.statusText(), onDemand.statusText());
        QCOMPARE(looks(ahead.calcWindow(kind)), looks(onDemand.calcWindow(kind)));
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
            QCOMPARE(looks(ahead.calcWindow(kind)), looks(onDemand.calcWindow(kind)));
        }
        QCOMPARE(ahead.subWindow(kind)->windowTitle(), windowDesign(kind).caption);
        QCOMPARE(onDemand.subWindow(kind)->windowTitle(), windowDesign(kind).caption);
        QCOMPARE(ahead.windowTitle(), onDemand.windowTitle());
    }

    // The windows waiting are neither shown nor activated: not among the
    // windows Ctrl+F6 goes through, not when the last open one is closed;
    // larger than a small work area, they add no scroll bars to it.
    void waitingWindowsStayOutOfSight()
    {
        Kalmora main;
        showMain(main);
        main.resize(400, 300);
        waitUntilReady(main);
        QCOMPARE(visibleSubWindows(main), QStringList());
        QCOMPARE(main.mdiArea()->activeSubWindow(), nullptr);
        QVERIFY(!main.mdiArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!main.mdiArea()->verticalScrollBar()->isVisible());
        main.resize(900, 650);

        openByMenu(main, CalcKind::Bancaire);
        openByMenu(main, CalcKind::Commercial);
        QCOMPARE(visibleSubWindows(main).size(), 2);
        main.mdiArea()->activateNextSubWindow();
        QCOMPARE(main.mdiArea()->activeSubWindow(), main.subWindow(CalcKind::Bancaire));
        main.mdiArea()->activateNextSubWindow();
        QCOMPARE(main.mdiArea()->activeSubWindow(), main.subWindow(CalcKind::Commercial));

        main.subWindow(CalcKind::Commercial)->close();
        main.subWindow(CalcKind::Bancaire)->close();
        QTRY_COMPARE(visibleSubWindows(main), QStringList());
        QCOMPARE(main.statusText(), kMenuBarText);
        QVERIFY(!main.mdiArea()->activeSubWindow() || !main.mdiArea()->activeSubWindow()->isVisible());
    }

    // A window waits at the size it will be shown at: the work area's once a
    // window was maximised (the menu bar then holds its buttons, and keeps
    // their height), and its new size when the main window is resized.
    void waitingWindowsTakeTheSizeTheyAreShownAt()
    {
        Kalmora main;
        showMain(main);
        waitUntilReady(main);
        const QSize ahead = main.mdiArea()->viewport()->size();
        openByMenu(main, CalcKind::Bancaire);
        // The menu bar had room for the window's buttons from the start.
        QCOMPARE(main.mdiArea()->viewport()->size(), ahead);
        QTRY_VERIFY(main.readyWindows()->isIdle());
        const QSize shown = main.calcWindow(CalcKind::Bancaire)->size();
        main.subWindow(CalcKind::Bancaire)->close();
        QTRY_VERIFY(!main.calcWindow(CalcKind::Bancaire));
        QTRY_VERIFY(main.readyWindows()->isIdle());
        QCOMPARE(main.mdiArea()->viewport()->size(), shown);
        openByMenu(main, CalcKind::Commercial);
        QCOMPARE(main.calcWindow(CalcKind::Commercial)->size(), shown);

        main.resize(1000, 720);
        QTRY_VERIFY(main.readyWindows()->isIdle());
        QMdiSubWindow *waiting = main.readyWindows()->take(CalcKind::Financier);
        QCOMPARE(waiting->widget()->size(), main.mdiArea()->viewport()->size());
        QVERIFY(waiting->widget()->size() != shown);
        waiting->close();
    }

    // What was typed in a closed window is not in the next one.
    void aClosedWindowsSuccessorIsFresh()
    {
        Kalmora main;
        showMain(main);
        waitUntilReady(main);
        openByMenu(main, CalcKind::Commercial);
        auto *field = main.calcWindow(CalcKind::Commercial)->findChild<QLineEdit *>(QStringLiteral("MaskEdBox1"));
        QVERIFY(field);
        QTest::keyClicks(field, QStringLiteral("1234"));
        QVERIFY(!field->text().isEmpty());
        const QStringList typed = looks(main.calcWindow(CalcKind::Commercial));

        main.subWindow(CalcKind::Commercial)->close();
        QTRY_VERIFY(!main.calcWindow(CalcKind::Commercial));
        QTRY_VERIFY_WITH_TIMEOUT(main.readyWindows()->isReady(CalcKind::Commercial), 10000);
        openByMenu(main, CalcKind::Commercial);
        Kalmora fresh;
        fresh.readyWindows()->setEnabled(false);
        showMain(fresh);
        openByMenu(fresh, CalcKind::Commercial);
        QVERIFY(looks(main.calcWindow(CalcKind::Commercial)) != typed);
        QCOMPARE(looks(main.calcWindow(CalcKind::Commercial)), looks(fresh.calcWindow(CalcKind::Commercial)));
    }

    // A window built ahead while another is open is not seen: the open one
    // is not painted again for it, and gets no twin waiting.
    void buildingAheadLeavesTheOpenWindowAlone()
    {
        Kalmora main;
        showMain(main);
        waitUntilReady(main);
        openByMenu(main, CalcKind::Bancaire);
        openByMenu(main, CalcKind::Commercial);
        main.subWindow(CalcKind::Commercial)->close();
        QTRY_VERIFY(!main.calcWindow(CalcKind::Commercial));
        QTest::qWait(20);
        QVERIFY(!main.readyWindows()->isReady(CalcKind::Commercial));
        PaintCounter counter;
        main.calcWindow(CalcKind::Bancaire)->installEventFilter(&counter);
        QTRY_VERIFY_WITH_TIMEOUT(main.readyWindows()->isReady(CalcKind::Commercial), 10000);
        QTRY_VERIFY(main.readyWindows()->isIdle());
        QCOMPARE(counter.paints, 0);
        QVERIFY(!main.readyWindows()->isReady(CalcKind::Bancaire));
    }

    // Opening a window shows it and each of its controls once. The work
    // area, maximising a frame it has just shown, hides and shows it again.
    void openingShowsEachControlOnce()
    {
        Kalmora main;
        showMain(main);
        waitUntilReady(main);
        ShowCounter counter;
        qApp->installEventFilter(&counter);
        openByMenu(main, CalcKind::Bancaire);
        qApp->removeEventFilter(&counter);
        CalcWindow *window = main.calcWindow(CalcKind::Bancaire);
        QVERIFY(window);
        QCOMPARE(counter.shows.value(window), 1);
        QCOMPARE(counter.shows.value(window->findChild<QLineEdit *>(QStringLiteral("MaskEdBox1"))), 1);
        QVERIFY(window->findChild<QLineEdit *>(QStringLiteral("MaskEdBox1"))->hasFocus());
    }

    // Closing the program with windows open and others waiting.
    void closingTheProgramWithWindowsWaiting()
    {
        auto *main = new Kalmora;
        showMain(*main);
        waitUntilReady(*main);
        openByMenu(*main, CalcKind::Financier);
        QPointer<QMdiSubWindow> waiting = main->readyWindows()->take(CalcKind::Statistique);
        main->close();
        delete main;
        QVERIFY(!waiting);
    }
};

QTEST_MAIN(TstReadyWindows)
#include "tst_readywindows.moc"
