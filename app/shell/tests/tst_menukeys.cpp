// The menu bar from the keyboard: the entry F10 or a lone Alt reaches is
// drawn highlighted, as an open entry is, and Escape gives the focus back to
// the field that had it.
#include "app/shell/kalmora.h"
#include "app/shell/calcwindows.h"

#include "shellwindows.h"

#include <QMenuBar>
#include <QWindow>

using namespace kalmora;
using namespace kalmora::testing;

class TstMenuKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpShellTest(); }

    void theEntryReachedFromTheKeyboardIsHighlighted_data()
    {
        QTest::addColumn<bool>("alt");
        QTest::newRow("F10") << false;
        QTest::newRow("a lone Alt") << true;
    }
    void theEntryReachedFromTheKeyboardIsHighlighted()
    {
        QFETCH(bool, alt);
        Kalmora main;
        main.calcWindows()->setBuildingAhead(false);
        QVERIFY(showMain(main));
        openByMenu(main, CalcKind::Commercial);
        QWidget *field = QApplication::focusWidget();
        QVERIFY(field);
        QWindow *window = main.windowHandle();
        QMenuBar *bar = main.menuBar();
        QAction *first = bar->actions().constFirst();
        const QRect entry = bar->actionGeometry(first);
        const QImage plain = bar->grab(entry).toImage();
        if (alt) {
            QTest::keyPress(window, Qt::Key_Alt);
            QTest::keyRelease(window, Qt::Key_Alt, Qt::AltModifier);
        } else {
            QTest::keyClick(window, Qt::Key_F10);
        }
        QTRY_VERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), first);
        QVERIFY(bar->grab(entry).toImage() != plain);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QCOMPARE(bar->activeAction(), nullptr);
        QCOMPARE(bar->grab(entry).toImage(), plain);
    }
};

QTEST_MAIN(TstMenuKeys)
#include "tst_menukeys.moc"
