// Every text of the five calculator windows (captions, explanations, tabs,
// option buttons, amounts) is painted exactly as when it is laid out again at
// each paint: the texts the style keeps laid out change no pixel.
#include "app/calcwindow.h"
#include "app/kalmora.h"
#include "app/readywindows.h"
#include "app/setup.h"
#include "app/windowdesigns.h"
#include "common/kalmorastyle.h"
#include "common/tabcontrol.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace kalmora;

Q_DECLARE_METATYPE(kalmora::CalcKind)

namespace {

KalmoraStyle *programStyle() { return qobject_cast<KalmoraStyle *>(QApplication::style()); }

QImage painted(QWidget *widget) { return widget->grab().toImage(); }

} // namespace

class TstCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        setUpApplication(*qApp);
        QSettings().clear();
        QVERIFY(programStyle());
        QCOMPARE(programStyle()->baseStyle()->name(), QStringLiteral("fusion"));   // where texts are kept
    }
    void cleanup() { programStyle()->setKeepsTexts(true); }

    void textsKeptPaintTheSamePixels_data()
    {
        QTest::addColumn<CalcKind>("kind");
        QTest::addColumn<int>("zoom");
        QTest::newRow("Commercial") << CalcKind::Commercial << 100;
        QTest::newRow("Bancaire") << CalcKind::Bancaire << 100;
        QTest::newRow("Financier") << CalcKind::Financier << 100;
        QTest::newRow("Statistique") << CalcKind::Statistique << 100;
        QTest::newRow("Utilités") << CalcKind::Utilites << 100;
        QTest::newRow("Utilités zoomed to 150 %") << CalcKind::Utilites << 150;
    }
    void textsKeptPaintTheSamePixels()
    {
        QFETCH(CalcKind, kind);
        QFETCH(int, zoom);
        Kalmora main;
        main.readyWindows()->setEnabled(false);
        main.setZoom(zoom);
        main.resize(900, 650);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.findChild<QAction *>(windowDesign(kind).menuName)->trigger();
        CalcWindow *window = main.calcWindow(kind);
        QVERIFY(window);
        // Every tab in turn, each painted with its texts laid out anew, then
        // kept (the first paint lays them out, the second draws them as kept).
        for (int tab = 0; tab < window->tabControl()->count(); ++tab) {
            window->tabControl()->setCurrentIndex(tab);
            programStyle()->setKeepsTexts(false);
            const QImage anew = painted(window);
            programStyle()->setKeepsTexts(true);
            const QImage first = painted(window);
            const QImage kept = painted(window);
            QVERIFY2(first == anew, qPrintable(QStringLiteral("tab %1, first paint").arg(tab)));
            QVERIFY2(kept == anew, qPrintable(QStringLiteral("tab %1, kept").arg(tab)));
        }
    }
};

QTEST_MAIN(TstCaptions)
#include "tst_captions.moc"
