// The background of the calculator windows, kept as a picture for the
// window's size: it must show exactly what painting the 65 bands' rectangles
// one over the other on white shows, at any size and pixel ratio, and a
// repaint of part of the window must match the whole picture there.
#include "app/calcwindow.h"
#include "app/windowdesigns.h"
#include "common/twips.h"

#include <QPainter>
#include <QTest>

using namespace kalmora;

Q_DECLARE_METATYPE(kalmora::CalcKind)

namespace {

// The gradient as the bands' own rectangles: for each band, the horizontal
// strip across the outer width and the vertical one down as far, in twips.
QImage paintedBands(const CalcWindow &window, CalcKind kind, qreal ratio)
{
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    const bool verticalFirst = windowDesign(kind).gradient.verticalFirst;
    const qint64 width = window.outerWidthTwips();
    const qint64 band = bandSize(int(width));
    painter.setPen(Qt::NoPen);
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    for (int k = 0; k <= 64; ++k) {
        const Rgb c = bandColour(kind, k);
        const QColor colour(c.red, c.green, c.blue);
        const QRectF horizontal(0, qreal(k * band), qreal(width), qreal(band));
        const QRectF vertical(qreal(k * band), 0, qreal(band), qreal(width));
        painter.fillRect(verticalFirst ? vertical : horizontal, colour);
        painter.fillRect(verticalFirst ? horizontal : vertical, colour);
    }
    return image;
}

QImage keptPicture(const CalcWindow &window, qreal ratio)
{
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    window.paintBackground(painter);
    return image;
}

} // namespace

class TstBackground : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheBands_data()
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
    void sameAsTheBands()
    {
        QFETCH(CalcKind, kind);
        QFETCH(QSize, outer);
        QFETCH(QSize, inner);
        QFETCH(qreal, ratio);
        QWidget frame;
        frame.resize(outer);
        auto *window = new CalcWindow(kind, &frame);
        window->resize(inner);
        const QImage expected = paintedBands(*window, kind, ratio);
        QCOMPARE(keptPicture(*window, ratio), expected);
        // Painted again after a resize and back: the picture follows the size.
        window->resize(inner / 2);
        QCOMPARE(keptPicture(*window, ratio), paintedBands(*window, kind, ratio));
        window->resize(inner);
        QCOMPARE(keptPicture(*window, ratio), expected);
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
        const QImage whole = paintedBands(*window, CalcKind::Bancaire, 1.0);
        QImage image(window->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        window->render(&image, part.topLeft(), QRegion(part), QWidget::DrawWindowBackground);
        QCOMPARE(image.copy(part), whole.copy(part));
    }
};

QTEST_MAIN(TstBackground)
#include "tst_background.moc"
