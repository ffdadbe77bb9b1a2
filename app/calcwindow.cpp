#include "app/calcwindow.h"

#include "common/tabcontrol.h"
#include "common/twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>

namespace kalmora {

CalcWindow::CalcWindow(CalcKind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    const WindowDesign &design = windowDesign(kind);
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const Rgb &c = design.tabColour;
    m_tabs = new TabControl(QColor(c.red, c.green, c.blue), this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setGeometry(twipsRect(design.tabTwips.x(), design.tabTwips.y(), design.tabTwips.width(),
                                  design.tabTwips.height()));
    for (const QString &caption : design.tabs)
        m_tabs->addTab(caption);
    m_tabs->setCurrentIndex(design.firstTab);
    connect(m_tabs, &TabControl::tabClicked, this, &CalcWindow::tabClicked);
}

QWidget *CalcWindow::tabPage(int index) const { return m_tabs->page(index); }

void CalcWindow::requestWindow(CalcKind kind) { emit windowRequested(kind); }

int CalcWindow::outerWidthTwips() const
{
    const QWidget *frame = parentWidget() ? parentWidget() : this;
    return frame->width() * kTwipsPerPixel;
}

namespace {

// Where a point `twips` from the inner top-left corner falls on the device:
// the edge that a filled rectangle there gets, to the nearest pixel.
int deviceEdge(qint64 twips, qreal pixelRatio) { return qRound(double(twips) * pixelRatio / kTwipsPerPixel); }

} // namespace

// The picture is that of the 65 bands painted one over the other, each
// horizontal band across the outer width and each vertical one down as far:
// a pixel shows the highest band whose horizontal or vertical strip covers
// it, or the white background where none does. Rows of one band look alike,
// so the picture is kept as one line of pixels per run of such rows.
const CalcWindow::Background &CalcWindow::background(qreal pixelRatio) const
{
    Background &b = m_background;
    const int outer = outerWidthTwips();
    if (b.size == size() && b.outerWidthTwips == outer && b.pixelRatio == pixelRatio)
        return b;
    b.size = size();
    b.outerWidthTwips = outer;
    b.pixelRatio = pixelRatio;
    const int width = qCeil(this->width() * pixelRatio);
    const int height = qCeil(this->height() * pixelRatio);
    const qint64 band = bandSize(outer);
    const int reach = deviceEdge(outer, pixelRatio);   // where the strips end, right and down

    std::array<int, 66> edges;   // band k from edges[k] to edges[k + 1]
    for (int k = 0; k <= 65; ++k)
        edges[k] = deviceEdge(k * band, pixelRatio);
    auto bandOf = [&edges](int pixel) {
        if (pixel >= edges[65])
            return -1;
        return int(std::upper_bound(edges.begin(), edges.end(), pixel) - edges.begin()) - 1;
    };
    std::array<QRgb, 65> colours;
    for (int k = 0; k <= 64; ++k) {
        const Rgb c = bandColour(m_kind, k);
        colours[k] = qRgb(c.red, c.green, c.blue);
    }
    QVector<int> columnBand(width);
    for (int x = 0; x < width; ++x)
        columnBand[x] = bandOf(x);

    // A run ends where the band of the rows changes or the vertical strips end.
    b.runs.clear();
    for (int y = 0; y < height;) {
        const int rowBand = bandOf(y);
        int end = rowBand < 0 ? height : edges[rowBand + 1];
        if (y < reach)
            end = std::min(end, reach);
        end = std::clamp(end, y + 1, height);
        b.runs.append({y, end - y});
        y = end;
    }
    b.lines = QImage(std::max(width, 1), std::max<int>(int(b.runs.size()), 1), QImage::Format_RGB32);
    b.lines.fill(Qt::white);
    for (int i = 0; i < b.runs.size(); ++i) {
        const int top = b.runs[i].top;
        const int rowBand = bandOf(top);
        auto *line = reinterpret_cast<QRgb *>(b.lines.scanLine(i));
        for (int x = 0; x < width; ++x) {
            const int across = rowBand >= 0 && x < reach ? rowBand : -1;
            const int down = top < reach ? columnBand[x] : -1;
            const int k = std::max(across, down);
            line[x] = k < 0 ? qRgb(255, 255, 255) : colours[k];
        }
    }
    return b;
}

void CalcWindow::paintBackground(QPainter &painter) const { paintBackground(painter, rect()); }

// Copies the lines of the runs that meet `area` over their rows, each pixel once.
void CalcWindow::paintBackground(QPainter &painter, const QRect &area) const
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const Background &b = background(ratio);
    const int top = qFloor(area.top() * ratio);
    const int bottom = qCeil((area.bottom() + 1) * ratio);
    const QRectF columns(area.left() * ratio, 0, area.width() * ratio, 1);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int i = 0; i < b.runs.size(); ++i) {
        const int from = std::max(top, b.runs[i].top);
        const int to = std::min(bottom, b.runs[i].top + b.runs[i].height);
        if (from >= to)
            continue;
        const QRectF target(area.left(), from / ratio, area.width(), (to - from) / ratio);
        painter.drawImage(target, b.lines, columns.translated(0, i));
    }
    painter.restore();
}

void CalcWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintBackground(painter, event->rect());
}

} // namespace kalmora
