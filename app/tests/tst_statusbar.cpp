// The status bar: the text panel keeps its minimum width and grows with a
// long text, measured ahead or not; a new text repaints its panel alone
// unless the panels move; the date and time panels fill themselves; without
// keyboard indicators (no X server) the key panels are dimmed.
#include "app/statusbar.h"
#include "common/twips.h"

#include "paintcounter.h"

#include <QDateTime>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QTest>

using namespace kalmora;

class TstStatusBar : public QObject {
    Q_OBJECT
private slots:
    void textPanelWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wider");
        QTest::newRow("a single space keeps the minimum") << " " << false;
        QTest::newRow("a short text keeps the minimum") << " Prêt." << false;
        QTest::newRow("a long text widens the panel") << QString(" ") + QString(120, u'W') << true;
    }
    void textPanelWidth()
    {
        QFETCH(QString, text);
        QFETCH(bool, wider);
        // Shown as it comes, and after it was measured ahead: the same width.
        int asItComes = -1;
        for (bool ahead : {false, true}) {
            QMainWindow window;
            auto *bar = new StatusBar(&window);
            window.setStatusBar(bar);
            window.resize(1600, 400);
            window.show();
            if (ahead)
                bar->measureAhead({QStringLiteral(" Autre texte."), text});
            bar->setText(text);
            QCoreApplication::processEvents();
            window.layout()->activate();
            bar->layout()->activate();
            const int minimum = px(6440);
            QCOMPARE(bar->text(), text);
            if (wider)
                QVERIFY2(bar->panel(1)->width() > minimum, qPrintable(QString::number(bar->panel(1)->width())));
            else
                QCOMPARE(bar->panel(1)->width(), minimum);
            if (!ahead)
                asItComes = bar->panel(1)->width();
            else
                QCOMPARE(bar->panel(1)->width(), asItComes);
        }
    }

    // A new status text repaints its own panel, and the whole bar only when
    // a panel moves or is resized: the bar then looks as if built with that
    // text.
    void newTextRepaints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("moves");
        QTest::newRow("loading text, same width") << QStringLiteral(" Chargement en cours...") << false;
        QTest::newRow("long text, its panel widened") << QString(" ") + QString(60, u'W') << true;
    }
    void newTextRepaints()
    {
        QFETCH(QString, text);
        QFETCH(bool, moves);
        auto shown = [](QMainWindow &window, StatusBar *bar) {
            window.setStatusBar(bar);
            window.resize(1200, 300);
            window.show();
            return QTest::qWaitForWindowExposed(&window);
        };
        QMainWindow window;
        auto *bar = new StatusBar(&window);
        QVERIFY(shown(window, bar));
        QTRY_VERIFY(bar->isVisible());
        QTest::qWait(50);
        PaintCounter textPanel, date;
        bar->panel(1)->installEventFilter(&textPanel);
        bar->panel(2)->installEventFilter(&date);
        const QRect textPlace = bar->panel(1)->geometry();
        bar->setText(text);
        QTRY_VERIFY(textPanel.paints > 0);
        QTest::qWait(50);
        QCOMPARE(bar->panel(1)->geometry() != textPlace, moves);
        QCOMPARE(date.paints > 0, moves);

        QMainWindow built;
        auto *twin = new StatusBar(&built);
        twin->setText(text);
        QVERIFY(shown(built, twin));
        QTest::qWait(50);
        QCOMPARE(bar->grab().toImage(), twin->grab().toImage());
    }

    void selfFilledPanels()
    {
        StatusBar bar;
        const QDateTime now = QDateTime::currentDateTime();
        QCOMPARE(bar.panel(2)->text(), now.toString(QStringLiteral("dd/MM/yy")));
        QCOMPARE(bar.panel(2)->width(), px(1000));
        QVERIFY(bar.panel(3)->text().contains(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$"))));
        QCOMPARE(bar.panel(4)->text(), QStringLiteral("NUM"));
        QCOMPARE(bar.panel(5)->text(), QStringLiteral("MAJ"));
        QCOMPARE(bar.panel(6)->text(), QStringLiteral("DEFIL"));
        for (int panel = 4; panel <= 6; ++panel)
            QVERIFY(!bar.panel(panel)->isEnabled());   // offscreen: no indicators to read
    }
};

QTEST_MAIN(TstStatusBar)
#include "tst_statusbar.moc"
