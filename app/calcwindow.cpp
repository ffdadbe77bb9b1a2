#include "app/calcwindow.h"

#include "common/accessiblenames.h"
#include "common/keyboard.h"
#include "common/tabcontrol.h"
#include "common/twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>
#include <vector>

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
    m_tabs->setBackdrop([this](QPainter &painter, const QRect &area) {
        const QPoint corner = m_tabs->pos();
        painter.save();
        painter.setClipRect(area);
        painter.translate(-corner);
        paintBackground(painter, area.translated(corner));
        painter.restore();
    });
    connect(m_tabs, &TabControl::currentChanged, this, [this] {
        if (m_built)
            focusFirstInput();
    });
    keepTabControlInView();
}

void CalcWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_built)
        finishBuilding();
}

void CalcWindow::finishBuilding()
{
    m_built = true;
    installOptionKeys(this);
    nameFromCaptionsWhenHeard(this);
    if (m_zoom != kSmallestZoom)
        applyZoom();
    focusFirstInput();
}

// A tab with nothing to type or pick keeps the focus in the window itself,
// where the keys that change tabs and windows still reach.
void CalcWindow::focusFirstInput()
{
    if (!kalmora::focusFirstInput(tabPage(m_tabs->currentIndex())))
        setFocus(Qt::OtherFocusReason);
}

bool CalcWindow::focusNextPrevChild(bool next)
{
    if (focusNextStop(tabPage(m_tabs->currentIndex()), next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

void CalcWindow::setZoom(int percent)
{
    percent = qBound(kSmallestZoom, percent, kLargestZoom);
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    if (!m_built)
        return;   // applied once the window is built
    applyZoom();
    update();
}

// The places and fonts at 100 % are taken the first time the window zooms,
// before anything was scaled.
void CalcWindow::applyZoom()
{
    if (!m_scaling.recorded())
        m_scaling.record(this);
    m_scaling.apply(m_zoom / 100.0);
    keepTabControlInView();
}

CalcSubWindow::CalcSubWindow(CalcWindow *window)
{
    setWidget(window);
    setAttribute(Qt::WA_DeleteOnClose);
}

// The work area gives the focus to a window it activates as a Tab from the
// window itself would: to the control that had it, not the one after.
bool CalcSubWindow::focusNextPrevChild(bool next)
{
    auto *window = qobject_cast<CalcWindow *>(widget());
    if (!window)
        return QMdiSubWindow::focusNextPrevChild(next);
    QWidget *last = window->focusWidget();
    if (last && last != window && last->isVisible() && last->isEnabled())
        last->setFocus(Qt::ActiveWindowFocusReason);
    else
        window->focusFirstInput();
    return true;
}

void CalcWindow::keepTabControlInView()
{
    const QRect tabs = m_tabs->geometry();
    setMinimumSize(tabs.right() + 1, tabs.bottom() + 1);
    // A maximised window fills the work area again: no larger than it when
    // it fits, only as large as its tab control when it does not.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (sub && sub->isMaximized() && sub->parentWidget())
        sub->resize(sub->parentWidget()->size());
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

// White, then the colours of bands 0 to 64 of a window (worked out once:
// each takes the halves-to-even rounding).
using BandColours = std::array<QRgb, 66>;
const BandColours &bandColours(CalcKind kind)
{
    static const auto all = [] {
        std::array<BandColours, std::size(kAllKinds)> table;
        for (CalcKind each : kAllKinds) {
            BandColours &colours = table[static_cast<int>(each)];
            colours[0] = qRgb(255, 255, 255);
            for (int k = 0; k <= 64; ++k) {
                const Rgb c = bandColour(each, k);
                colours[k + 1] = qRgb(c.red, c.green, c.blue);
            }
        }
        return table;
    }();
    return all[static_cast<int>(kind)];
}

} // namespace

// The picture is that of the 65 bands painted one over the other, each
// horizontal band across the outer width and each vertical one down as far:
// a pixel shows the highest band whose horizontal or vertical strip covers
// it, or the white background where none does. Rows of one band look alike:
// each run of such rows is cut into spans of one colour, and a span that goes
// on over the next runs grows into a taller tile (the vertical strips).
const CalcWindow::Background &CalcWindow::background(qreal pixelRatio) const
{
    Background &b = m_background;
    const int outer = outerWidthTwips();
    if (b.size == size() && b.outerWidthTwips == outer && b.pixelRatio == pixelRatio)
        return b;
    b.size = size();
    b.outerWidthTwips = outer;
    b.pixelRatio = pixelRatio;
    b.tiles.clear();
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
    const BandColours &colours = bandColours(m_kind);
    // Along a row the colour can change only where a band or the strips end.
    std::vector<int> cuts(edges.begin(), edges.end());
    cuts.push_back(reach);
    cuts.push_back(width);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<int> bandFrom(cuts.size());   // the band of the columns from each cut on
    for (std::size_t i = 0; i < cuts.size(); ++i)
        bandFrom[i] = bandOf(cuts[i]);

    struct Span {
        int left, right;   // right excluded
        QRgb colour;
    };
    std::vector<Span> spans;
    std::vector<int> open, next;   // the tiles of the run before, left to right
    for (int top = 0; top < height;) {
        // A run ends where the band of the rows changes or the vertical strips end.
        const int rowBand = bandOf(top);
        int bottom = rowBand < 0 ? height : edges[rowBand + 1];
        if (top < reach)
            bottom = std::min(bottom, reach);
        bottom = std::clamp(bottom, top + 1, height);

        spans.clear();
        int left = 0;
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            if (cuts[i] <= left)
                continue;
            const int right = std::min(cuts[i], width);
            const int across = rowBand >= 0 && left < reach ? rowBand : -1;
            const int down = top < reach ? (i == 0 ? bandOf(0) : bandFrom[i - 1]) : -1;
            const QRgb colour = colours[std::max(across, down) + 1];
            if (!spans.empty() && spans.back().colour == colour)
                spans.back().right = right;
            else
                spans.push_back({left, right, colour});
            left = right;
            if (left >= width)
                break;
        }
        // A span that the run before had too grows that tile down.
        next.clear();
        std::size_t o = 0;
        for (const Span &span : spans) {
            while (o < open.size() && b.tiles.at(open[o]).rect.left() < span.left)
                ++o;
            const bool grows = o < open.size() && b.tiles.at(open[o]).rect.left() == span.left
                               && b.tiles.at(open[o]).rect.right() == span.right - 1
                               && b.tiles.at(open[o]).colour == span.colour;
            if (grows) {
                b.tiles[open[o]].rect.setBottom(bottom - 1);
                next.push_back(open[o]);
            } else {
                next.push_back(int(b.tiles.size()));
                b.tiles.append({QRect(span.left, top, span.right - span.left, bottom - top), span.colour});
            }
        }
        open.swap(next);
        top = bottom;
    }
    return b;
}

void CalcWindow::paintBackground(QPainter &painter) const { paintBackground(painter, rect()); }

// Fills the tiles that meet `area`, each pixel once.
void CalcWindow::paintBackground(QPainter &painter, const QRect &area) const
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const Background &b = background(ratio);
    const QRect device(QPoint(qFloor(area.left() * ratio), qFloor(area.top() * ratio)),
                       QPoint(qCeil((area.right() + 1) * ratio) - 1, qCeil((area.bottom() + 1) * ratio) - 1));
    for (const Background::Tile &tile : b.tiles) {
        const QRect part = tile.rect & device;
        if (part.isEmpty())
            continue;
        if (ratio == 1.0)
            painter.fillRect(part, QColor(tile.colour));
        else
            painter.fillRect(QRectF(part.x() / ratio, part.y() / ratio, part.width() / ratio, part.height() / ratio),
                             QColor(tile.colour));
    }
}

void CalcWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The exposed part is often a ring around the tab control: its own
    // rectangles, not their bounding box, say which tiles to fill. Each is
    // filled clipped to its rectangle alone: under the ring's clip, the
    // painter would clip every tile row by row.
    for (const QRect &area : event->region()) {
        painter.setClipRect(area);
        paintBackground(painter, area);
    }
}

} // namespace kalmora
