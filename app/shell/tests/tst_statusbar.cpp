// The status bar: the text panel keeps its minimum width and grows with a
// long text; the bar with a new text looks as if built with it; the date and
// time panels fill themselves; without keyboard indicators (no X server) the
// key panels are dimmed.
#include "app/shell/statusbar.h"
#include "common/ui/twips.h"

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
        QMainWindow window;
        auto *bar = new StatusBar(&window);
        window.setStatusBar(bar);
        window.resize(1600, 400);
        window.show();
        bar->setText(text);
        window.layout()->activate();
        bar->layout()->activate();
        const int minimum = px(6440);
        QCOMPARE(bar->text(), text);
        if (wider)
            QVERIFY2(bar->panel(1)->width() > minimum, qPrintable(QString::number(bar->panel(1)->width())));
        else
            QCOMPARE(bar->panel(1)->width(), minimum);
    }

    // A bar given a new text looks as one built with that text: its panel
    // widens for a long text, and only then.
    void newTextLooksBuiltWithIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("moves");
        QTest::newRow("loading text, same width") << QStringLiteral(" Chargement en cours...") << false;
        QTest::newRow("long text, its panel widened") << QString(" ") + QString(60, u'W') << true;
    }
    void newTextLooksBuiltWithIt()
    {
        QFETCH(QString, text);
        QFETCH(bool, moves);
        auto laidOut = [](QMainWindow &window, StatusBar *bar) {
            window.setStatusBar(bar);
            window.resize(1200, 300);
            window.show();
            window.layout()->activate();
            bar->layout()->activate();
        };
        QMainWindow window;
        auto *bar = new StatusBar(&window);
        laidOut(window, bar);
        const QRect textPlace = bar->panel(1)->geometry();
        bar->setText(text);
        bar->layout()->activate();
        QCOMPARE(bar->panel(1)->geometry() != textPlace, moves);

        QMainWindow built;
        auto *twin = new StatusBar(&built);
        twin->setText(text);
        laidOut(built, twin);
        QCOMPARE(bar->grab().toImage(), twin->grab().toImage());
    }

    void selfFilledPanels()
    {
        // The date read before and after the bar is made: one of them is the
        // bar's, even across midnight.
        const QDate before = QDate::currentDate();
        StatusBar bar;
        const QDate after = QDate::currentDate();
        const QString format = QStringLiteral("dd/MM/yy");
        QVERIFY2(bar.panel(2)->text() == before.toString(format) || bar.panel(2)->text() == after.toString(format),
                 qPrintable(bar.panel(2)->text()));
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
