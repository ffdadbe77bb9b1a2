// The main window and its QMdiArea for everybody: the menu entries'
// underlined letters, the zoom keys remembered between runs and the zoom
// that fits, a window larger than the work area reached by scrolling, the
// wheel and the focus, names for screen readers, the program's icon.
#include "app/shell/appicon.h"
#include "app/frame/calcwindow.h"
#include "app/shell/menukeys.h"
#include "common/ui/tabcontrol.h"

#include "shellwindows.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

using namespace kalmora;
using namespace kalmora::testing;

Q_DECLARE_METATYPE(kalmora::CalcKind)

namespace {

QWidget *control(const Kalmora &main, CalcKind kind, const char *name)
{
    return main.calcWindow(kind)->findChild<QWidget *>(QString::fromLatin1(name));
}

QScrollArea *scrollArea(const Kalmora &main, CalcKind kind)
{
    return static_cast<CalcSubWindow *>(main.subWindow(kind))->scrollArea();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

class TstWorkArea : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpShellTest();
    }

    void menuEntriesUnderlineTheirLastWord_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("marked");
        QTest::newRow("a calculator menu") << "Calculs bancaires" << "Calculs &bancaires";
        QTest::newRow("the about menu") << "A propos" << "A &propos";
        QTest::newRow("the question mark") << "?" << "&?";
    }
    void menuEntriesUnderlineTheirLastWord()
    {
        QFETCH(QString, caption);
        QFETCH(QString, marked);
        QCOMPARE(withMnemonic(caption), marked);
    }

    void theZoomKeysScaleTheWindowsAndAreRemembered()
    {
        QRect base;
        {
            Kalmora main;
            main.resize(1600, 1100);
            main.show();
            QVERIFY(QTest::qWaitForWindowActive(&main));
            main.openCalculator(CalcKind::Commercial);
            QWidget *field = control(main, CalcKind::Commercial, "MaskEdBox1");
            QTRY_VERIFY(field->hasFocus());
            base = field->geometry();
            const struct {
                Qt::Key key;
                int zoom;
            } presses[] = {{Qt::Key_Plus, 125}, {Qt::Key_Plus, 150}, {Qt::Key_Minus, 125}, {Qt::Key_Minus, 100},
                           {Qt::Key_Equal, 125}, {Qt::Key_Plus, 150}, {Qt::Key_Plus, 175}, {Qt::Key_Plus, 200},
                           {Qt::Key_Plus, 200}};
            for (const auto &p : presses) {
                press(p.key);
                QCOMPARE(main.zoom(), p.zoom);
                QCOMPARE(main.calcWindow(CalcKind::Commercial)->zoom(), p.zoom);
            }
            QCOMPARE(field->geometry(), QRect(base.topLeft() * 2, base.size() * 2));
            QCOMPARE(QSettings().value(QStringLiteral("zoom")).toInt(), 200);
            press(Qt::Key_Minus);
            press(Qt::Key_Minus);
        }
        Kalmora next;
        QCOMPARE(next.zoom(), 100);   // only the program's start takes the saved zoom
        next.restoreZoom();
        QCOMPARE(next.zoom(), 150);
        next.resize(1600, 1100);
        next.show();
        next.openCalculator(CalcKind::Commercial);
        QCOMPARE(control(next, CalcKind::Commercial, "MaskEdBox1")->geometry(),
                 QRect(base.topLeft() * 3 / 2, base.size() * 3 / 2));
        QSettings().clear();
    }

    // With no zoom saved, the zoom is the largest step at which the largest
    // window (785 × 529 pixels at 100 %) shows whole in the work area, the
    // QMdiArea's viewport, and follows it; a key that steps the zoom fixes
    // it and saves it, Ctrl+0 goes back to the fit and forgets the saved one.
    void theZoomThatFitsFollowsTheWorkAreaUntilOneIsChosen()
    {
        QSettings().clear();
        Kalmora main;
        QVERIFY(showMain(main, {900, 650}));
        const QSize chrome = main.size() - main.mdiArea()->maximumViewportSize();
        auto workArea = [&](QSize room) {
            main.resize(room + chrome);
            return QTest::qWaitFor([&] { return main.mdiArea()->maximumViewportSize() == room; });
        };
        QVERIFY(!main.isZoomFitting());   // only the program's start looks for a saved zoom
        main.restoreZoom();
        QVERIFY(main.isZoomFitting());
        const struct {
            QSize room;
            int zoom;
        } rooms[] = {{{981, 661}, 125}, {{980, 661}, 100}, {{981, 660}, 100}, {{1570, 1058}, 200}, {{1374, 926}, 175}};
        for (const auto &r : rooms) {
            QVERIFY(workArea(r.room));
            QCOMPARE(main.zoom(), r.zoom);
        }
        main.openCalculator(CalcKind::Financier);   // the tallest window
        main.openCalculator(CalcKind::Bancaire);    // the widest
        for (CalcKind kind : {CalcKind::Financier, CalcKind::Bancaire}) {
            QCOMPARE(main.calcWindow(kind)->zoom(), 175);
            const QSize whole = main.calcWindow(kind)->minimumSize();
            QVERIFY2(whole.width() <= 1374 && whole.height() <= 926, qPrintable(windowDesign(kind).name));
        }
        QVERIFY(!scrollArea(main, CalcKind::Bancaire)->verticalScrollBar()->isVisible());
        QVERIFY(!scrollArea(main, CalcKind::Bancaire)->horizontalScrollBar()->isVisible());
        QVERIFY(workArea({1570, 1058}));
        QCOMPARE(main.calcWindow(CalcKind::Financier)->zoom(), 200);

        press(Qt::Key_Minus);
        QCOMPARE(main.zoom(), 175);
        QVERIFY(!main.isZoomFitting());
        QCOMPARE(QSettings().value(QStringLiteral("zoom")).toInt(), 175);
        QVERIFY(workArea({981, 661}));
        QCOMPARE(main.zoom(), 175);   // chosen: the window scrolls
        press(Qt::Key_0);
        QCOMPARE(main.zoom(), 125);
        QVERIFY(main.isZoomFitting());
        QVERIFY(!QSettings().contains(QStringLiteral("zoom")));
        QCOMPARE(main.calcWindow(CalcKind::Bancaire)->zoom(), 125);

        Kalmora next;
        next.restoreZoom();
        QVERIFY(next.isZoomFitting());
        QSettings().setValue(QStringLiteral("zoom"), 150);
        Kalmora saved;
        saved.restoreZoom();
        QVERIFY(!saved.isZoomFitting());
        QCOMPARE(saved.zoom(), 150);
        QSettings().clear();
    }

    // The currency chosen in the "?" menu is kept beside the zoom and taken
    // back at the next start; a value that is none of ours means francs.
    void theCurrencyIsRememberedWithTheZoom_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("euros");
        QTest::newRow("euros chosen") << "mnuEuros" << "" << true;
        QTest::newRow("francs chosen back") << "mnuFrancs" << "" << false;
        QTest::newRow("nothing saved") << "" << "" << false;
        QTest::newRow("a value of another program") << "" << "dollars" << false;
    }
    void theCurrencyIsRememberedWithTheZoom()
    {
        QFETCH(QString, item);
        QFETCH(QString, saved);
        QFETCH(bool, euros);
        QSettings().clear();
        if (!saved.isEmpty())
            QSettings().setValue(QStringLiteral("currency"), saved);
        {
            Kalmora first;
            first.restoreZoom();
            if (!item.isEmpty()) {
                first.findChild<QAction *>(QStringLiteral("mnuEuros"))->trigger();
                first.findChild<QAction *>(item)->trigger();
            }
        }
        setCurrency(Currency::Francs);   // as a new run starts
        Kalmora next;
        next.restoreZoom();
        const bool inEuros = currency() == Currency::Euros;
        const bool eurosChecked = next.findChild<QAction *>(QStringLiteral("mnuEuros"))->isChecked();
        const bool francsChecked = next.findChild<QAction *>(QStringLiteral("mnuFrancs"))->isChecked();
        setCurrency(Currency::Francs);
        QSettings().clear();
        QCOMPARE(inEuros, euros);
        QCOMPARE(eurosChecked, euros);
        QCOMPARE(francsChecked, !euros);
    }

    // The counters, fixed one item high, and the drawn colour squares grow
    // with the rest of the window.
    void theUtilitiesZoomWithTheirCountersAndSquares()
    {
        Kalmora main;
        QVERIFY(showMain(main, {1600, 1100}));
        main.openCalculator(CalcKind::Utilites);
        QList<QPair<QWidget *, QRect>> placed;
        for (const char *name : {"List1", "List5", "Picture18", "hsbRed", "MaskEdBox1"}) {
            QWidget *w = control(main, CalcKind::Utilites, name);
            QVERIFY(w);
            placed.append({w, w->geometry()});
        }
        main.setZoom(200);
        for (const auto &[w, base] : std::as_const(placed))
            QCOMPARE(w->geometry(), QRect(base.topLeft() * 2, base.size() * 2));
        main.setZoom(100);
        for (const auto &[w, base] : std::as_const(placed))
            QCOMPARE(w->geometry(), base);
    }

    // The sub-window stays as large as the work area (the background's
    // bands are measured on it); the QScrollArea inside scrolls the window
    // when it is larger, and gives it the work area's size again when it fits.
    void aWindowLargerThanTheWorkAreaScrolls()
    {
        Kalmora main;
        QVERIFY(showMain(main, {800, 600}));
        main.openCalculator(CalcKind::Commercial);
        QScrollArea *area = scrollArea(main, CalcKind::Commercial);
        QScrollBar *bar = area->verticalScrollBar();
        QTRY_VERIFY(!bar->isVisible());
        main.resize(800, 400);
        QTRY_VERIFY(bar->isVisible());
        bar->setValue(bar->maximum());
        CalcWindow *window = main.calcWindow(CalcKind::Commercial);
        const QRect tabs = window->tabControl()->geometry();
        const QPoint bottom = window->mapTo(area->viewport(), tabs.bottomLeft());
        QVERIFY2(area->viewport()->rect().contains(bottom), "the bottom of the tab control in view");
        QCOMPARE(main.subWindow(CalcKind::Commercial)->size(), main.mdiArea()->viewport()->size());
        QCOMPARE(window->outerWidthTwips(), main.mdiArea()->viewport()->width() * 15);
        main.resize(800, 600);
        main.setZoom(200);   // twice as large: wider and taller than the work area
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(bar->isVisible());
        QVERIFY(!main.mdiArea()->verticalScrollBar()->isVisible());
        main.setZoom(100);
        QTRY_VERIFY(!bar->isVisible());
        QTRY_COMPARE(window->size(), main.mdiArea()->viewport()->size());
    }

    void everyControlGivenTheFocusComesIntoView_data()
    {
        QTest::addColumn<CalcKind>("kind");
        QTest::newRow("Bancaire") << CalcKind::Bancaire;
        QTest::newRow("Commercial") << CalcKind::Commercial;
        QTest::newRow("Financier") << CalcKind::Financier;
        QTest::newRow("Statistique") << CalcKind::Statistique;
        QTest::newRow("Utilités") << CalcKind::Utilites;
    }
    // At 200 % in an 800 × 600 main window, each control that can take the
    // focus, on every tab, shows whole once it has it (or, larger than the
    // work area, from its top-left corner), with the Tab key as from the
    // program's own moves of the focus.
    void everyControlGivenTheFocusComesIntoView()
    {
        QFETCH(CalcKind, kind);
        Kalmora main;
        QVERIFY(showMain(main, {800, 600}));
        main.setZoom(200);
        main.openCalculator(kind);
        CalcWindow *window = main.calcWindow(kind);
        QScrollArea *area = scrollArea(main, kind);
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
        QStringList hidden;
        auto check = [&](QWidget *control) {
            const QRect shown = area->viewport()->rect();
            const QRect place(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            const bool whole = place.width() <= shown.width() && place.height() <= shown.height()
                                   ? shown.contains(place)
                                   : shown.contains(place.topLeft());
            if (!whole)
                hidden << QStringLiteral("%1 at %2, %3").arg(control->objectName()).arg(place.x()).arg(place.y());
        };
        TabControl *tabs = window->tabControl();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QWidget *first = QApplication::focusWidget();
            for (int stop = 0; stop < 40 && QApplication::focusWidget(); ++stop) {
                press(Qt::Key_Tab, Qt::NoModifier);
                QWidget *focus = QApplication::focusWidget();
                if (!focus || focus == first || !window->isAncestorOf(focus))
                    break;
                check(focus);
            }
            for (QWidget *control : tabs->page(tab)->findChildren<QWidget *>()) {
                if (control->focusPolicy() == Qt::NoFocus || !control->isEnabled() || !control->isVisible()
                    || control->focusProxy())
                    continue;
                area->verticalScrollBar()->setValue(0);
                area->horizontalScrollBar()->setValue(0);
                window->setFocus(Qt::OtherFocusReason);
                control->setFocus(Qt::OtherFocusReason);
                check(control);
            }
        }
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
    }

    // The wheel over any part of the window that does not take it itself
    // scrolls the window.
    void theWheelScrollsAWindowLargerThanTheWorkArea()
    {
        Kalmora main;
        QVERIFY(showMain(main, {800, 600}));
        main.setZoom(200);
        main.openCalculator(CalcKind::Commercial);
        QScrollBar *bar = scrollArea(main, CalcKind::Commercial)->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        QWidget *caption = control(main, CalcKind::Commercial, "Label3");
        QVERIFY(caption);
        const QPointF at(caption->rect().center());
        QWheelEvent wheel(at, caption->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Handed from the control up to its parents until one takes it, as
        // QApplication hands a wheel event from the pointer.
        for (QWidget *w = caption; w; w = w->parentWidget()) {
            wheel.setAccepted(false);
            QApplication::sendEvent(w, &wheel);
            if (wheel.isAccepted())
                break;
        }
        QVERIFY(bar->value() > 0);
    }

    // Named as soon as a screen reader listens (offscreen, none ever does:
    // the test tells the windows it started).
    void fieldsOfTheWindowsAreNamedAfterTheirCaptions()
    {
        Kalmora main;
        main.show();
        main.openCalculator(CalcKind::Commercial);
        main.openCalculator(CalcKind::Bancaire);
        main.openCalculator(CalcKind::Utilites);
        QCOMPARE(control(main, CalcKind::Commercial, "Text2")->accessibleName(), QString());
        QAccessible::setActive(true);
        const struct {
            CalcKind kind;
            const char *control;
            const char *name;
        } names[] = {
            {CalcKind::Commercial, "MaskEdBox1", "Veuillez taper le montant TTC."},
            {CalcKind::Commercial, "Text2", "Le montant HT est"},
            {CalcKind::Commercial, "Text6(1)", "Coefficient des majorations"},
            {CalcKind::Commercial, "List1", "Veuillez donner le taux de marque puis cliquer dans le compteur."},
            {CalcKind::Bancaire, "MaskEdBox2", "Veuillez entrer le taux."},
            {CalcKind::Bancaire, "Text1", "Montant de l'escompte"},
            {CalcKind::Bancaire, "List4", "Veuillez donner le mois de l'échéance puis cliquer dans le compteur."},
            {CalcKind::Bancaire, "Text26(2)", "Valeur actuelle"},
            {CalcKind::Bancaire, "Text39", "Valeur d'une traite"},
            {CalcKind::Utilites, "Text1", "Veuillez entrer un nombre."},
            {CalcKind::Utilites, "Text14", "Résultat en noeuds"},
            {CalcKind::Utilites, "hsbGreen", "Vert"},
            {CalcKind::Utilites, "MaskEdBox2", "Ohms"},
            {CalcKind::Utilites, "Picture2", "marron"},
            {CalcKind::Utilites, "Picture18", "or"},
            {CalcKind::Utilites, "Picture36", "blanc"},
        };
        for (const auto &n : names)
            QCOMPARE(control(main, n.kind, n.control)->accessibleName(), QString::fromUtf8(n.name));
    }

    void theIconIsTheProgramsOwn()
    {
        const QImage image = appIcon().pixmap(64, 64).toImage();
        QCOMPARE(image.size(), QSize(64, 64));
        QCOMPARE(image.pixelColor(12, 32), QColor(0x1e, 0x7a, 0x3c));   // the green body
        QCOMPARE(image.pixelColor(44, 54), QColor(0xf0, 0x8a, 0x00));   // the orange key
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);                    // round it, nothing
        QVERIFY(!QApplication::windowIcon().isNull());
    }
};

QTEST_MAIN(TstWorkArea)
#include "tst_workarea.moc"
