// Bringing an open calculator window to the front from its menu paints it
// once: the work area's shuffle (the window before it restored, this one
// maximised) must not leave a second repaint of its tabs behind.
#include "app/calcwindow.h"
#include "app/calcwindows.h"
#include "app/kalmora.h"
#include "app/windowdesigns.h"
#include "common/messages.h"

#include "paintcounter.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace kalmora;

Q_DECLARE_METATYPE(kalmora::CalcKind)

namespace {

// Opening a window asks nothing; a box would be a fault here.
class NoBoxes : public MessageService {
public:
    void message(const QString &prompt, int, const QString &) override { QFAIL(qPrintable(prompt)); }
    QString input(const QString &prompt, const QString &) override
    {
        [&] { QFAIL(qPrintable(prompt)); }();
        return {};
    }
    void openDocument(const QString &) override {}
};

void openFromMenu(Kalmora &main, CalcKind kind)
{
    main.findChild<QAction *>(windowDesign(kind).menuName)->trigger();
    QTest::qWait(50);
}

} // namespace

class TstFrontPaint : public QObject {
    Q_OBJECT
private slots:
    void broughtToFrontPaintsOnce_data()
    {
        QTest::addColumn<CalcKind>("kind");
        for (CalcKind kind : kAllKinds)
            QTest::newRow(qPrintable(windowDesign(kind).menuCaption)) << kind;
    }
    void broughtToFrontPaintsOnce()
    {
        QFETCH(CalcKind, kind);
        NoBoxes boxes;
        MessageService::install(&boxes);
        Kalmora main;
        // Built by the menu commands: nothing is built in idle time while the paints are counted.
        main.calcWindows()->setBuildingAhead(false);
        main.resize(1024, 768);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const CalcKind other = kind == CalcKind::Bancaire ? CalcKind::Commercial : CalcKind::Bancaire;
        openFromMenu(main, kind);
        openFromMenu(main, other);
        CalcWindow *window = main.calcWindow(kind);
        QVERIFY(window);
        PaintCounter counter;
        window->installEventFilter(&counter);
        openFromMenu(main, kind);
        QCOMPARE(main.subWindow(kind), main.findChild<QMdiArea *>()->activeSubWindow());
        MessageService::install(nullptr);
        QCOMPARE(counter.paints, 1);
    }
};

QTEST_MAIN(TstFrontPaint)
#include "tst_frontpaint.moc"
