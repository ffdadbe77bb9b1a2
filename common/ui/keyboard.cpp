#include "common/ui/keyboard.h"
#include "common/ui/fields.h"
#include "common/ui/maskedbox.h"
#include "common/ui/tabcontrol.h"
#include "common/ui/widgets.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace kalmora {

namespace {

bool isStop(const QWidget *widget)
{
    if (qobject_cast<const QRadioButton *>(widget))
        return true;   // the group decides which option Tab visits
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

bool canTakeFocus(const QWidget *widget, const QWidget *page)
{
    return widget->isEnabled() && widget->isVisibleTo(page);
}

// Two controls stand on one line when the middle of each lies within the
// height of the other: a field beside its two-line caption does, a field
// beside a frame that spans several lines does not.
bool sameLine(const QWidget *a, const QWidget *b)
{
    const QRect ra = a->geometry(), rb = b->geometry();
    const int ma = ra.center().y(), mb = rb.center().y();
    return ma >= rb.top() && ma <= rb.bottom() && mb >= ra.top() && mb <= ra.bottom();
}

bool sideBySide(const QWidget *a, const QWidget *b)
{
    const QRect ra = a->geometry(), rb = b->geometry();
    return ra.right() < rb.left() || rb.right() < ra.left();
}

bool overlapDown(const QWidget *a, const QWidget *b)
{
    const QRect ra = a->geometry(), rb = b->geometry();
    return ra.top() <= rb.bottom() && rb.top() <= ra.bottom();
}

// The controls beside `tall` when it stands as a column of its own: on one
// side of it, within its height, two of them one below the other (a frame
// on the right that reaches down beside several frames on the left). Empty
// when it does not.
QList<QWidget *> besideColumn(const QWidget *tall, const QList<QWidget *> &widgets)
{
    QList<QWidget *> beside;
    for (QWidget *w : widgets)
        if (w != tall && sideBySide(w, tall) && overlapDown(w, tall))
            beside << w;
    if (beside.size() < 2)
        return {};
    const bool left = beside.first()->x() < tall->x();
    for (const QWidget *w : std::as_const(beside))
        if ((w->x() < tall->x()) != left || w->geometry().bottom() > tall->geometry().bottom() + w->height() / 2)
            return {};
    for (const QWidget *a : std::as_const(beside))
        for (const QWidget *b : std::as_const(beside))
            if (a->geometry().bottom() < b->geometry().top())
                return beside;
    return {};
}

// Lines from the top (by their middles), each line left to right.
QList<QWidget *> linesInOrder(QList<QWidget *> widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget *a, const QWidget *b) {
        return a->geometry().center().y() < b->geometry().center().y();
    });
    QList<QWidget *> ordered;
    while (!widgets.isEmpty()) {
        QList<QWidget *> line{widgets.first()}, rest;
        for (qsizetype i = 1; i < widgets.size(); ++i) {
            QWidget *w = widgets.at(i);
            const bool beside = std::all_of(line.begin(), line.end(), [w](const QWidget *m) { return sameLine(w, m); });
            (beside ? line : rest) << w;
        }
        std::stable_sort(line.begin(), line.end(), [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        ordered << line;
        widgets = rest;
    }
    return ordered;
}

// Reading order of the controls of one container: lines from the top (by
// their middles), each line left to right; a control standing as a column
// beside several lines comes after them when they are on its left, before
// them when they are on its right.
QList<QWidget *> readingOrder(QList<QWidget *> widgets)
{
    QList<QPair<QWidget *, QList<QWidget *>>> columns;
    for (QWidget *w : std::as_const(widgets))
        if (QList<QWidget *> beside = besideColumn(w, widgets); !beside.isEmpty())
            columns.append({w, beside});
    if (columns.size() != 1)
        return linesInOrder(widgets);   // one column at most: more would be a grid
    auto [tall, beside] = columns.first();
    widgets.removeOne(tall);
    QList<QWidget *> ordered = linesInOrder(widgets);
    qsizetype at = -1;
    for (QWidget *w : std::as_const(beside)) {
        const qsizetype i = ordered.indexOf(w);
        if (tall->x() > w->x())
            at = std::max(at, i + 1);
        else if (at < 0 || i < at)
            at = i;
    }
    ordered.insert(at, tall);
    return ordered;
}

bool holdsStops(const QWidget *widget)
{
    return holdsPlacedControls(widget) && !widget->children().isEmpty();
}

// The stops below `container`, those shown in reading order in `shown`, those
// hidden (or inside something hidden) in `hidden`: a hidden control has no
// place on the page, and placed over another (two fields at one place, one
// shown at a time) it must not change how the lines read.
void collect(QWidget *container, QList<QWidget *> &shown, QList<QWidget *> &hidden)
{
    // Only what holds stops takes part in the order: a line or a caption
    // drawn across the page would join every row.
    QList<QWidget *> children, hiddenChildren;
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && (holdsStops(widget) || isStop(widget)))
            (widget->isHidden() ? hiddenChildren : children) << widget;
    }
    for (QWidget *widget : readingOrder(children)) {
        if (holdsStops(widget))
            collect(widget, shown, hidden);
        else
            shown << widget;
    }
    for (QWidget *widget : readingOrder(hiddenChildren)) {
        if (holdsStops(widget))
            collect(widget, hidden, hidden);
        else
            hidden << widget;
    }
}

// What an option's group is: its button group, or the parent of the
// options that exclude one another by themselves.
const QObject *groupOf(const QRadioButton *option)
{
    if (option->group())
        return option->group();
    return option->autoExclusive() ? option->parentWidget() : nullptr;
}

QRect onPage(const QWidget *widget, const QWidget *page)
{
    return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
}

// Options of one group stand together when no more than two and a half
// option heights of space lie between their lines: the options of one
// question, on one line or a few, not two questions of the page that share
// a group.
bool standTogether(const QWidget *a, const QWidget *b, const QWidget *page)
{
    const QRect ra = onPage(a, page), rb = onPage(b, page);
    const int reach = qMax(ra.height(), rb.height()) * 5 / 2;
    const int gap = qMax(ra.top(), rb.top()) - qMin(ra.bottom(), rb.bottom());
    return gap <= reach;
}

QWidget *pageOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (qobject_cast<TabControl *>(w->parentWidget()))
            return w;
    return widget ? widget->window() : nullptr;
}

// Where the focus lands in a stop; nullptr when no control of it can take it.
QWidget *entryOf(const TabStop &stop, const QWidget *page)
{
    for (QWidget *w : stop)
        if (auto *option = qobject_cast<QRadioButton *>(w); option && option->isChecked() && canTakeFocus(w, page))
            return w;
    for (QWidget *w : stop)
        if (canTakeFocus(w, page))
            return w;
    return nullptr;
}

int stopHolding(const QList<TabStop> &stops, const QWidget *focus)
{
    for (int i = 0; i < stops.size(); ++i)
        for (const QWidget *w : stops.at(i))
            if (w == focus || w->isAncestorOf(focus))
                return i;
    return -1;
}

bool isInput(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
           || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
           || qobject_cast<const QAbstractSlider *>(widget);
}

// Two controls of a page on one line, by their places on the page.
bool sameLineOnPage(const QWidget *a, const QWidget *b, const QWidget *page)
{
    const QRect ra = onPage(a, page), rb = onPage(b, page);
    const int ma = ra.center().y(), mb = rb.center().y();
    return ma >= rb.top() && ma <= rb.bottom() && mb >= ra.top() && mb <= ra.bottom();
}

// A label that acts (a ClickLabel made clickable) and the field read right
// after it on its line, the field it labels: the label is read after the
// field, so that Tab goes from one field to the next and the label that
// computes comes once its field is filled, not in between where typed
// digits would be lost and Space would compute.
void putActingLabelsAfterTheirFields(QList<QWidget *> &order, const QWidget *page)
{
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        const auto *label = qobject_cast<const ClickLabel *>(order.at(i));
        const QWidget *field = order.at(i + 1);
        if (label && label->isClickable() && isInput(field)
            && onPage(field, page).left() > onPage(label, page).left() && sameLineOnPage(label, field, page)) {
            order.swapItemsAt(i, i + 1);
            ++i;
        }
    }
}

// The stops of a page as its Tab order was installed, else worked out now.
QList<TabStop> installedStops(QWidget *page);

// The arrow keys of the options and of the scroll bars that take the focus.
class ArrowKeys : public QObject {
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const int step = arrowStep(event);
        if (step == 0)
            return false;
        if (auto *bar = qobject_cast<QScrollBar *>(watched)) {
            bar->triggerAction(step > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
        auto *option = static_cast<QWidget *>(watched);
        QWidget *page = pageOf(option);
        const QList<TabStop> stops = installedStops(page);
        const int at = stopHolding(stops, option);
        if (at < 0)
            return true;
        const TabStop &group = stops.at(at);
        const int from = int(group.indexOf(option));
        for (int i = 1; i < group.size(); ++i) {
            QWidget *next = group.at((from + step * i + group.size() * i) % group.size());
            if (canTakeFocus(next, page)) {
                next->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return true;   // the arrows never choose an option nor leave the group
    }
};

} // namespace

int arrowStep(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return 0;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return 0;
    switch (key->key()) {
    case Qt::Key_Up: case Qt::Key_Left: return -1;
    case Qt::Key_Down: case Qt::Key_Right: return 1;
    default: return 0;
    }
}

QList<TabStop> tabStops(QWidget *page)
{
    QList<QWidget *> order, hidden;
    collect(page, order, hidden);
    putActingLabelsAfterTheirFields(order, page);
    order << hidden;
    QList<TabStop> stops;
    for (QWidget *widget : std::as_const(order)) {
        auto *option = qobject_cast<QRadioButton *>(widget);
        const QObject *group = option ? groupOf(option) : nullptr;
        TabStop *joined = nullptr;
        for (TabStop &stop : stops) {
            auto *other = qobject_cast<QRadioButton *>(stop.first());
            if (group && other && groupOf(other) == group
                && std::any_of(stop.begin(), stop.end(), [&](QWidget *w) { return standTogether(w, widget, page); })) {
                joined = &stop;
                break;
            }
        }
        if (joined)
            joined->append(widget);
        else
            stops.append(TabStop{widget});
    }
    return stops;
}

namespace {

// Keeps the Tab key's entry into each option group of a page: the option
// that has the focus, else the group's checked option, else its first that
// can take the focus, alone has Qt::TabFocus, the others Qt::ClickFocus, so
// that the group is one stop of the focus chain. QAbstractButton gives Qt::TabFocus to an option of a
// QButtonGroup as it takes the focus and takes it from all the others of
// its group, here window-wide; the entries are marked again once the focus
// has moved (QApplication::focusChanged comes after the focus-in event),
// when an option is checked, and when an option or what holds it is
// enabled, disabled, shown or hidden.
//
// Keeps the page's order too: when a control of the page or what holds it
// is shown, hidden, enabled or disabled (a choice that brings other fields
// in), the order is installed again once the change is over, at the next
// turn of the event loop, so that it reads as the page now stands.
class TabOrderKeeper : public QObject {
public:
    explicit TabOrderKeeper(QWidget *page) : QObject(page), m_page(page)
    {
        setObjectName(QStringLiteral("kalmora_tab_order"));
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && (now == m_page || m_page->isAncestorOf(now)))
                markEntries();
        });
        m_page->installEventFilter(this);
        m_reorder.setSingleShot(true);
        m_reorder.setInterval(0);
        connect(&m_reorder, &QTimer::timeout, this, [this] { installTabOrder(m_page); });
    }

    void setStops(const QList<TabStop> &stops)
    {
        m_stops = stops;
        for (const TabStop &stop : stops) {
            for (QWidget *widget : stop) {
                if (auto *option = qobject_cast<QRadioButton *>(widget); option && !m_watched.contains(option))
                    connect(option, &QAbstractButton::toggled, this, &TabOrderKeeper::markEntries);
                for (QWidget *w = widget; w && w != m_page; w = w->parentWidget()) {
                    if (m_watched.contains(w))
                        break;
                    m_watched.insert(w);
                    w->installEventFilter(this);
                }
            }
        }
        markEntries();
    }

    const QList<TabStop> &stops() const { return m_stops; }

    void markEntries()
    {
        for (const TabStop &stop : std::as_const(m_stops)) {
            if (!qobject_cast<QRadioButton *>(stop.first()))
                continue;
            // The option that has the focus, so that Tab and Shift+Tab
            // leave the group from it; else where the group is entered.
            QWidget *entry = QApplication::focusWidget();
            if (!stop.contains(entry))
                entry = entryOf(stop, m_page);
            if (!entry)
                entry = stop.first();
            for (QWidget *option : stop) {
                const Qt::FocusPolicy policy = option == entry ? Qt::StrongFocus : Qt::ClickFocus;
                if (option->focusPolicy() != policy)
                    option->setFocusPolicy(policy);
            }
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (watched != m_page)
                m_reorder.start();
            markEntries();
            break;
        case QEvent::Show:
            markEntries();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *m_page;
    QList<TabStop> m_stops;
    QSet<QWidget *> m_watched;
    QTimer m_reorder;
};

TabOrderKeeper *keeperOf(QWidget *page)
{
    return static_cast<TabOrderKeeper *>(
        page->findChild<QObject *>(QStringLiteral("kalmora_tab_order"), Qt::FindDirectChildrenOnly));
}

QList<TabStop> installedStops(QWidget *page)
{
    const TabOrderKeeper *keeper = keeperOf(page);
    return keeper ? keeper->stops() : tabStops(page);
}

} // namespace

void installTabOrder(QWidget *page)
{
    const QList<TabStop> stops = tabStops(page);
    QWidget *previous = nullptr;
    for (const TabStop &stop : stops)
        for (QWidget *widget : stop) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    TabOrderKeeper *keeper = keeperOf(page);
    if (!keeper)
        keeper = new TabOrderKeeper(page);
    keeper->setStops(stops);
}

QWidget *firstInput(QWidget *page)
{
    QWidget *first = nullptr;
    for (const TabStop &stop : tabStops(page)) {
        QWidget *entry = entryOf(stop, page);
        if (!entry)
            continue;
        if (isInput(entry))
            return entry;
        if (!first)
            first = entry;
    }
    return first;
}

bool focusFirstInput(QWidget *page)
{
    QWidget *input = firstInput(page);
    if (!input)
        return false;
    focusInput(input);
    return true;
}

void focusInput(QWidget *input)
{
    input->setFocus(Qt::OtherFocusReason);
    if (auto *mask = qobject_cast<MaskEdBox *>(input)) {
        mask->deselect();
        mask->setCursorPosition(mask->typingPosition());
    } else if (auto *edit = qobject_cast<QLineEdit *>(input)) {
        edit->end(false);
    }
}

void installOptionKeys(QWidget *root)
{
    auto *keys = new ArrowKeys(root);
    for (QRadioButton *option : root->findChildren<QRadioButton *>())
        option->installEventFilter(keys);
    for (QScrollBar *bar : root->findChildren<QScrollBar *>())
        if (bar->focusPolicy() & Qt::TabFocus)
            bar->installEventFilter(keys);
}

} // namespace kalmora
