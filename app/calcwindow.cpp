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
    installArrowKeys();
    nameFromCaptionsWhenHeard(this);
    if (m_zoom != kSmallestZoom)
        applyZoom();
    focusFirstInput();
}

// A tab with nothing to type or pick keeps the focus in the window itself,
// where the keys that change tabs and windows still reach.
void CalcWindow::focusFirstInput()
{
    const int tab = m_tabs->currentIndex();
    QWidget *page = tabPage(tab);
    QWidget *input = m_firstInput && m_firstInputTab == tab && m_firstInput->isEnabled() && m_firstInput->isVisibleTo(page)
                         ? m_firstInput.data()
                         : firstInput(page);
    m_firstInput = nullptr;
    if (input)
        focusInput(input);
    else
        setFocus(Qt::OtherFocusReason);
}

// Sorting the page's controls in reading order is the costly part of
// finding its first input: done while the window waits, not as it opens.
void CalcWindow::getReadyAhead()
{
    m_firstInputTab = m_tabs->currentIndex();
    m_firstInput = firstInput(tabPage(m_firstInputTab));
    installArrowKeys();
}

// Once, over all the window's controls: finding them takes a walk through
// every one.
void CalcWindow::installArrowKeys()
{
    if (m_arrowKeys)
        return;
    m_arrowKeys = true;
    installOptionKeys(this);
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
    m_firstInput = nullptr;   // rows rounded anew may read in another order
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
// window itself would: to the control that had it, not the one after, even
// while the window is still hidden, as the work area sometimes activates it.
// A window activated before it is first shown takes the focus on its first
// input when shown, and it is not looked for twice.
bool CalcSubWindow::focusNextPrevChild(bool next)
{
    auto *window = qobject_cast<CalcWindow *>(widget());
    if (!window)
        return QMdiSubWindow::focusNextPrevChild(next);
    if (!window->m_built)
        return true;
    QWidget *last = window->focusWidget();
    if (last && last != window && last->isVisibleTo(window) && last->isEnabled())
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
// each run of such rows is cut into spans of one colour. Towards the right,
// a run shows the vertical strips alone, the same in every run: that part is
// kept once, as a row of pixels that each run's rows repeat.
const CalcWindow::Background &CalcWindow::background(qreal pixelRatio) const
{
    Background &b = m_background;
    const int outer = outerWidthTwips();
    if (b.size == size() && b.outerWidthTwips == outer && b.pixelRatio == pixelRatio)
        return b;
    b.size = size();
    b.outerWidthTwips = outer;
    b.pixelRatio = pixelRatio;
    b.runs.clear();
    const int width = qCeil(this->width() * pixelRatio);
    const int height = qCeil(this->height() * pixelRatio);
    b.width = width;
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

    // Along a row the colour is the same between two cuts: segment i runs
    // from bounds[i] to bounds[i + 1].
    std::vector<int> bounds{0};
    for (int cut : cuts)
        if (cut > bounds.back() && bounds.back() < width)
            bounds.push_back(std::min(cut, width));
    const std::size_t segments = bounds.size() - 1;
    // The colours of the segments of a row of band `rowBand` (-1: none), with
    // or without the vertical strips.
    auto row = [&](int rowBand, bool strips) {
        std::vector<QRgb> colour(segments);
        for (std::size_t i = 0; i < segments; ++i) {
            const int left = bounds[i];
            const int across = rowBand >= 0 && left < reach ? rowBand : -1;
            const int down = strips ? bandOf(left) : -1;
            colour[i] = colours[std::max(across, down) + 1];
        }
        return colour;
    };
    const std::vector<QRgb> strips = row(-1, true);
    QImage pattern(std::max(width, 1), kPatternRows, QImage::Format_RGB32);
    for (int y = 0; y < kPatternRows; ++y) {
        auto *line = reinterpret_cast<QRgb *>(pattern.scanLine(y));
        for (std::size_t i = 0; i < segments; ++i)
            std::fill(line + bounds[i], line + bounds[i + 1], strips[i]);
    }
    b.pattern = std::move(pattern);

    for (int top = 0; top < height;) {
        // A run ends where the band of the rows changes or the vertical strips end.
        const int rowBand = bandOf(top);
        int bottom = rowBand < 0 ? height : edges[rowBand + 1];
        if (top < reach)
            bottom = std::min(bottom, reach);
        bottom = std::clamp(bottom, top + 1, height);
        const std::vector<QRgb> colour = row(rowBand, top < reach);
        std::size_t own = segments;   // the segments before the strips' row takes over
        while (own > 0 && colour[own - 1] == strips[own - 1])
            --own;
        Background::Run run{top, bottom, bounds[own], {}};
        for (std::size_t i = 0; i < own; ++i) {
            if (!run.spans.empty() && run.spans.back().colour == colour[i])
                run.spans.back().right = bounds[i + 1];
            else
                run.spans.push_back({bounds[i], bounds[i + 1], colour[i]});
        }
        b.runs.push_back(std::move(run));
        top = bottom;
    }
    return b;
}

void CalcWindow::paintBackground(QPainter &painter) const { paintBackground(painter, rect()); }

namespace {

// The strips' rows down `rect`, copied from the rows kept alike, as many at
// a time as they hold: copying rows goes row by row at the speed of memory,
// where repeating one row as a tiled pattern costs far more per row.
void repeatDown(QPainter &painter, const QImage &rows, const QRect &rect)
{
    for (int top = rect.top(); top <= rect.bottom(); top += rows.height()) {
        const int height = std::min(rows.height(), rect.bottom() + 1 - top);
        painter.drawImage(QPoint(rect.left(), top), rows, QRect(rect.left(), 0, rect.width(), height));
    }
}

} // namespace

// Fills the runs of rows that meet `area`, each pixel once: their spans of
// one colour, then the strips' row repeated down the rest. From where every
// run met shows the strips' row, that row is repeated down the whole area at
// once. The painting is done in device pixels, where every edge falls on a
// whole pixel.
void CalcWindow::paintBackground(QPainter &painter, const QRect &area) const
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const Background &b = background(ratio);
    const QRect device(QPoint(qFloor(area.left() * ratio), qFloor(area.top() * ratio)),
                       QPoint(qCeil((area.right() + 1) * ratio) - 1, qCeil((area.bottom() + 1) * ratio) - 1));
    const bool scaled = ratio != 1.0;
    if (scaled) {
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
    }
    auto meets = [&device](const Background::Run &run) { return run.bottom > device.top() && run.top <= device.bottom(); };
    int shared = 0;   // from here on, every run met shows the strips' row
    int top = -1, bottom = -1;
    for (const Background::Run &run : b.runs) {
        if (!meets(run))
            continue;
        shared = std::max(shared, run.cut);
        if (top < 0)
            top = run.top;
        bottom = run.bottom;
    }
    for (const Background::Run &run : b.runs) {
        if (!meets(run))
            continue;
        for (const Background::Span &span : run.spans) {
            const QRect part = QRect(span.left, run.top, span.right - span.left, run.bottom - run.top) & device;
            if (!part.isEmpty())
                painter.fillRect(part, QColor(span.colour));
        }
        const QRect rest = QRect(run.cut, run.top, shared - run.cut, run.bottom - run.top) & device;
        if (!rest.isEmpty())
            repeatDown(painter, b.pattern, rest);
    }
    const QRect rest = QRect(shared, top, b.width - shared, bottom - top) & device;
    if (top >= 0 && !rest.isEmpty())
        repeatDown(painter, b.pattern, rest);
    if (scaled)
        painter.restore();
}

void CalcWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The exposed part is often a ring around the tab control: its own
    // rectangles, not their bounding box, say what to fill. Each is filled
    // clipped to its rectangle alone: under the ring's clip, the painter
    // would clip every fill row by row.
    for (const QRect &area : event->region()) {
        painter.setClipRect(area);
        paintBackground(painter, area);
    }
}

} // namespace kalmora
