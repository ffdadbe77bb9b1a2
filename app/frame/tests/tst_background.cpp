// The background of the calculator windows, painted at each paint event:
// every pixel shows the colour of the band its point falls in
// (the square rings around the top-left corner), white beyond band 64, at
// any size and pixel ratio, and a repaint of part of the window matches the
// whole there.
#include "app/frame/calcwindow.h"
#include "app/frame/windowdesigns.h"
#include "common/ui/twips.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kalmora;

Q_DECLARE_METATYPE(kalmora::CalcKind)

namespace {

QImage painted(const CalcWindow &window, qreal ratio)
{
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    window.paintBackground(painter);
    return image;
}

// The band of each device pixel along one side, from the bands' edges in
// twips: -1 where the pixel straddles an edge (its colour is either band's),
// 65 beyond band 64; `within` says whether it lies inside the outer width.
struct Along {
    std::vector<int> band;
    std::vector<bool> within;
};
Along along(int pixels, qreal ratio, int bandTwips, int outerTwips)
{
    Along a;
    for (int p = 0; p < pixels; ++p) {
        const double from = p * kTwipsPerPixel / ratio, to = (p + 1) * kTwipsPerPixel / ratio;
        const int first = int(std::floor(from / bandTwips)), last = int(std::floor((to - 1e-9) / bandTwips));
        a.band.push_back(first == last ? std::min(first, 65) : -1);
        a.within.push_back(to <= outerTwips);
    }
    return a;
}

// The first pixel of `image` whose colour is not that of the highest band
// whose horizontal strip (across the outer width) or vertical strip (down
// as far) covers it, white where none does, as "x, y: found, expected";
// empty when there is none.
QString wrongPixel(const QImage &image, const CalcWindow &window, CalcKind kind)
{
    const qreal ratio = image.devicePixelRatio();
    const int outer = window.outerWidthTwips();
    const int band = bandSize(outer);
    const Along across = along(image.width(), ratio, band, outer), down = along(image.height(), ratio, band, outer);
    QRgb colours[66] = {qRgb(255, 255, 255)};   // white, then bands 0 to 64
    for (int k = 0; k <= 64; ++k) {
        const Rgb c = bandColour(kind, k);
        colours[k + 1] = qRgb(c.red, c.green, c.blue);
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int ky = down.band[y], kx = across.band[x];
            if (ky < 0 || kx < 0)
                continue;
            int k = -1;
            if (ky <= 64 && across.within[x])
                k = ky;
            if (kx <= 64 && down.within[y])
                k = std::max(k, kx);
            const QRgb expected = colours[k + 1];
            if ((row[x] & 0xffffff) != (expected & 0xffffff))
                return QStringLiteral("%1, %2: %3, expected %4")
                    .arg(x).arg(y).arg(row[x] & 0xffffff, 6, 16).arg(expected & 0xffffff, 6, 16);
        }
    }
    return {};
}

} // namespace

class TstBackground : public QObject {
    Q_OBJECT
private slots:
    void eachPixelShowsItsBand_data()
    {
        QTest::addColumn<CalcKind>("kind");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("Bancaire maximised in an 800 x 600 main window")
            << CalcKind::Bancaire << QSize(800, 560) << QSize(792, 530) << 1.0;
        QTest::newRow("Commercial on a full HD screen") << CalcKind::Commercial << QSize(1920, 990)
                                                        << QSize(1912, 960) << 1.0;
        QTest::newRow("Utilités, vertical strips first") << CalcKind::Utilites << QSize(1000, 700)
                                                         << QSize(992, 670) << 1.0;
        QTest::newRow("Statistique taller than wide: white below band 64")
            << CalcKind::Statistique << QSize(800, 1400) << QSize(792, 1370) << 1.0;
        QTest::newRow("Financier, a width that does not divide by 64") << CalcKind::Financier << QSize(777, 555)
                                                                       << QSize(771, 529) << 1.0;
        QTest::newRow("Bancaire at twice the pixels") << CalcKind::Bancaire << QSize(800, 560) << QSize(792, 530)
                                                      << 2.0;
        QTest::newRow("Utilités at one and a half") << CalcKind::Utilites << QSize(640, 480) << QSize(634, 452)
                                                    << 1.5;
        QTest::newRow("a tiny window") << CalcKind::Commercial << QSize(40, 30) << QSize(36, 20) << 1.0;
    }
    void eachPixelShowsItsBand()
    {
        QFETCH(CalcKind, kind);
        QFETCH(QSize, outer);
        QFETCH(QSize, inner);
        QFETCH(qreal, ratio);
        QWidget frame;
        frame.resize(outer);
        auto *window = new CalcWindow(kind, &frame);
        window->resize(inner);
        const QImage first = painted(*window, ratio);
        QCOMPARE(wrongPixel(first, *window, kind), QString());
        // Painted again after a resize and back: the bands follow the size.
        window->resize(inner / 2);
        QCOMPARE(wrongPixel(painted(*window, ratio), *window, kind), QString());
        window->resize(inner);
        QCOMPARE(painted(*window, ratio), first);
    }

    // A repaint of a part of the window paints that part as the whole does.
    void partOfTheWindow_data()
    {
        QTest::addColumn<QRect>("part");
        QTest::newRow("across the bands' steps") << QRect(123, 77, 301, 211);
        QTest::newRow("down the right edge, every band met") << QRect(700, 0, 92, 530);
        QTest::newRow("down the left edge") << QRect(0, 0, 9, 530);
        QTest::newRow("a strip across the top") << QRect(0, 0, 792, 12);
        QTest::newRow("one row across the bottom") << QRect(0, 529, 792, 1);
        QTest::newRow("the whole window") << QRect(0, 0, 792, 530);
    }
    void partOfTheWindow()
    {
        QFETCH(QRect, part);
        QWidget frame;
        frame.resize(800, 560);
        auto *window = new CalcWindow(CalcKind::Bancaire, &frame);
        window->resize(792, 530);
        frame.show();
        const QImage whole = painted(*window, 1.0);
        QImage image(window->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        window->render(&image, part.topLeft(), QRegion(part), QWidget::DrawWindowBackground);
        QCOMPARE(image.copy(part), whole.copy(part));
    }

    // Small repaints on the bands' edges, where a pixel's colour depends on
    // how the edge was rounded: on the diagonal and along both sides.
    void smallPartsOnTheBandsEdges()
    {
        QWidget frame;
        frame.resize(800, 560);
        auto *window = new CalcWindow(CalcKind::Bancaire, &frame);
        window->resize(792, 530);
        frame.show();
        const QImage whole = painted(*window, 1.0);
        const int band = bandSize(window->outerWidthTwips());
        for (int k = 1; k <= 64; ++k) {
            const int edge = k * band / kTwipsPerPixel;
            for (const QPoint corner : {QPoint(edge - 1, edge - 1), QPoint(edge - 1, 3), QPoint(3, edge - 1)}) {
                const QRect part = QRect(corner, QSize(2, 2)) & window->rect();
                if (part.isEmpty())
                    continue;
                QImage image(window->size(), QImage::Format_RGB32);
                image.fill(Qt::black);
                window->render(&image, part.topLeft(), QRegion(part), QWidget::DrawWindowBackground);
                QVERIFY2(image.copy(part) == whole.copy(part),
                         qPrintable(QStringLiteral("band %1 at %2, %3").arg(k).arg(part.x()).arg(part.y())));
            }
        }
    }
};

QTEST_MAIN(TstBackground)
#include "tst_background.moc"
