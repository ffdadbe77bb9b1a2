// The panel "Détail du calcul" around the windows: its state kept for the
// next run, its text laid out when it shows, the F6 key between it and the
// work area.
#include "app/frame/calcwindow.h"
#include "app/shell/detailpanel.h"

#include "shellwindows.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTest>

using namespace kalmora;
using namespace kalmora::testing;

namespace {

Working vatWorking(const QString &value)
{
    Working working{QStringLiteral("TVA contenue dans un montant TTC"), {}};
    working.given(QStringLiteral("Montant HT"), value);
    return working;
}

} // namespace

class TstDetailPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpShellTest(); }
    void cleanup() { QSettings().clear(); }

    // Shown, side and size come back at the next start, as the zoom does;
    // with nothing saved the panel starts hidden.
    void theStateComesBackAtTheNextStart_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown on the left") << int(Qt::LeftDockWidgetArea) << true;
        QTest::newRow("shown at the bottom") << int(Qt::BottomDockWidgetArea) << true;
        QTest::newRow("hidden on the right") << int(Qt::RightDockWidgetArea) << false;
    }
    void theStateComesBackAtTheNextStart()
    {
        QFETCH(int, area);
        QFETCH(bool, shown);
        const auto side = Qt::DockWidgetArea(area);
        const bool across = side == Qt::BottomDockWidgetArea;
        {
            Kalmora first;
            first.restoreZoom();
            QVERIFY(showMain(first));
            QVERIFY(first.detailPanel()->isHidden());
            first.findChild<QAction *>(QStringLiteral("mnuDetail"))->trigger();
            first.addDockWidget(side, first.detailPanel());
            first.resizeDocks({first.detailPanel()}, {180}, across ? Qt::Vertical : Qt::Horizontal);
            QTRY_COMPARE(across ? first.detailPanel()->height() : first.detailPanel()->width(), 180);
            if (!shown)
                first.detailPanel()->close();
        }
        Kalmora next;
        next.restoreZoom();
        QVERIFY(showMain(next));
        QCOMPARE(next.detailPanel()->isVisible(), shown);
        QCOMPARE(next.dockWidgetArea(next.detailPanel()), side);
        if (shown)
            QTRY_COMPARE(across ? next.detailPanel()->height() : next.detailPanel()->width(), 180);
    }

    // A working set while the panel is hidden shows when it opens; another
    // set while it shows replaces it at once; no window, no working.
    void theTextFollowsTheActiveWindow()
    {
        Kalmora main;
        QVERIFY(showMain(main));
        DetailPanel *panel = main.detailPanel();
        openByMenu(main, CalcKind::Commercial);
        CalcWindow *window = main.calcWindow(CalcKind::Commercial);
        window->setWorking(vatWorking(QStringLiteral("829,19 F")));
        QVERIFY(panel->text().isEmpty());   // laid out only once shown
        main.findChild<QAction *>(QStringLiteral("mnuDetail"))->trigger();
        QTRY_VERIFY(panel->text().contains(QStringLiteral("829,19 F")));
        window->setWorking(vatWorking(QStringLiteral("947,87 F")));
        QVERIFY(panel->text().contains(QStringLiteral("947,87 F")));
        window->setWorking({});
        QCOMPARE(panel->text(), kNoWorkingText);
        window->setWorking(vatWorking(QStringLiteral("829,19 F")));
        QVERIFY(panel->text().contains(QStringLiteral("829,19 F")));
        main.subWindow(CalcKind::Commercial)->close();
        QTRY_COMPARE(panel->text(), kNoWorkingText);
    }

    // A figure never breaks across two lines: its spaces are laid out as
    // no-break spaces, and whatever is copied has the ordinary spaces.
    void figuresStayWholeAndCopyAsWritten()
    {
        Kalmora main;
        QVERIFY(showMain(main));
        openByMenu(main, CalcKind::Commercial);
        main.calcWindow(CalcKind::Commercial)->setWorking(vatWorking(QStringLiteral("1 000 829,19 F")));
        main.findChild<QAction *>(QStringLiteral("mnuDetail"))->trigger();
        auto *text = main.detailPanel()->findChild<QPlainTextEdit *>(QStringLiteral("txtDetail"));
        QTRY_VERIFY(text->document()->toRawText().contains(QStringLiteral("1\u00A0000\u00A0829,19\u00A0F")));
        QVERIFY(main.detailPanel()->text().contains(QStringLiteral("Montant HT = 1 000 829,19 F.")));
        text->selectAll();
        text->copy();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("TVA contenue dans un montant TTC\nMontant HT = 1 000 829,19 F."));
    }

    // F6 takes the focus to the panel's text and back to the field it was in.
    void f6GoesToThePanelAndBack()
    {
        Kalmora main;
        QVERIFY(showMain(main));
        openByMenu(main, CalcKind::Commercial);
        QWidget *field = main.calcWindow(CalcKind::Commercial)->findChild<QWidget *>(QStringLiteral("MaskEdBox1"));
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), field);   // hidden, the panel takes nothing
        QTest::keyClick(field, Qt::Key_F1);
        QVERIFY(main.detailPanel()->isVisible());
        QTest::keyClick(field, Qt::Key_F6);
        auto *text = main.detailPanel()->findChild<QPlainTextEdit *>(QStringLiteral("txtDetail"));
        QTRY_COMPARE(QApplication::focusWidget(), text);
        QTest::keyClick(text, Qt::Key_F6);
        QTRY_COMPARE(QApplication::focusWidget(), field);
    }
};

QTEST_MAIN(TstDetailPanel)
#include "tst_detailpanel.moc"
