// A repaint of scattered parts of a calculator window, as when a few
// controls change or a dialog uncovers it, paints them as the whole window
// has them: every tab of the five windows, captions, frames and the
// background's bands cut into pieces.
#include "app/frame/calcwindow.h"
#include "app/shell/calcwindows.h"
#include "common/ui/kalmorastyle.h"
#include "common/ui/tabcontrol.h"

#include "shellwindows.h"

#include <QImage>

using namespace kalmora;
using namespace kalmora::testing;

Q_DECLARE_METATYPE(kalmora::CalcKind)

namespace {

KalmoraStyle *programStyle() { return qobject_cast<KalmoraStyle *>(QApplication::style()); }

QImage painted(QWidget *widget) { return widget->grab().toImage(); }

// Small rectangles scattered over the whole window, on a grid that no
// control lines up with: each control, frame and band is cut into pieces.
QRegion scatteredParts(const QSize &size)
{
    QRegion parts;
    for (int y = 3; y < size.height(); y += 29)
        for (int x = 5; x < size.width(); x += 41)
            parts += QRect(x, y, 23, 17);
    return parts;
}

// The window of that kind opened by its menu in a shown main window, at
// that zoom, nothing built ahead; nullptr if it did not open.
CalcWindow *openedAlone(Kalmora &main, CalcKind kind, int zoom)
{
    main.calcWindows()->setBuildingAhead(false);
    main.setZoom(zoom);
    if (!showMain(main))
        return nullptr;
    openByMenu(main, kind);
    return main.calcWindow(kind);
}

} // namespace

class TstCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpShellTest();
        QVERIFY(programStyle());
    }

    void partsPaintAsTheWhole_data()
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
    void partsPaintAsTheWhole()
    {
        QFETCH(CalcKind, kind);
        QFETCH(int, zoom);
        Kalmora main;
        CalcWindow *window = openedAlone(main, kind, zoom);
        QVERIFY(window);
        const QRegion parts = scatteredParts(window->size());
        for (int tab = 0; tab < window->tabControl()->count(); ++tab) {
            window->tabControl()->setCurrentIndex(tab);
            const QImage whole = painted(window);
            QImage pieces(whole.size(), QImage::Format_RGB32);
            pieces.fill(Qt::black);
            // Rendering puts the parts' bounding corner at the offset given.
            window->render(&pieces, parts.boundingRect().topLeft(), parts);
            for (const QRect &part : parts) {
                const QRect inside = part & whole.rect();
                QVERIFY2(pieces.copy(inside) == whole.copy(inside),
                         qPrintable(QStringLiteral("tab %1, at %2, %3").arg(tab).arg(part.x()).arg(part.y())));
            }
        }
    }
};

QTEST_MAIN(TstCaptions)
#include "tst_captions.moc"
