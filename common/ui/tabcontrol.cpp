/*
 * Draws a tabbed page area from a QTabBar and plain child widgets. The bar holds the current
 * index, and each change of it comes back through currentChanged to show the matching page. Page i
 * belongs to tab i, so the two must be added together and in the same order. A click or a tab key
 * raises tabClicked, while setCurrentIndex() by itself raises at most currentChanged.
 */
#include "common/ui/tabcontrol.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QShortcut>
#include <utility>

namespace kalmora {

TabControl::TabControl(const QColor &pageColour, QWidget *parent)
    : QWidget(parent), m_bar(new QTabBar(this)), m_colour(pageColour)
{
    m_bar->setExpanding(true);
    m_bar->setDrawBase(false);
    m_bar->setUsesScrollButtons(false);
    m_bar->setElideMode(Qt::ElideNone);
    // The keys change tabs from anywhere in the window: the strip itself is no
    // stop of the Tab key.
    m_bar->setFocusPolicy(Qt::NoFocus);
    addTabKeys();
    // A click beside the tabs gives -1 and is dropped.
    connect(m_bar, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            emit tabClicked(index);
    });
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        // The page is switched first, so listeners find it already shown.
        showCurrentPage();
        emit currentChanged(index);
    });
}

QWidget *TabControl::addTab(const QString &caption)
{
    auto *page = new QWidget(this);
    // The page colour is the Window colour of everything on the page: the
    // ground that the style reads its texts against (the control paints it).
    QPalette colours = page->palette();
    colours.setColor(QPalette::Window, m_colour);
    page->setPalette(colours);
    page->setGeometry(rect());
    page->hide();
    // Must come before the bar's addTab(): the first tab becomes current at once, and
    // showCurrentPage() then needs its page in the list.
    m_pages.append(page);
    m_bar->addTab(caption);
    showCurrentPage();
    return page;
}

// With a backdrop Qt no longer clears the background, so the backdrop has to cover the whole strip
// it is given. The member is tested, since the argument has been moved from.
void TabControl::setBackdrop(Backdrop backdrop)
{
    m_backdrop = std::move(backdrop);
    setAttribute(Qt::WA_OpaquePaintEvent, bool(m_backdrop));
}

void TabControl::setCurrentIndex(int index) { m_bar->setCurrentIndex(index); }

// Acts like a click, so tabClicked is raised even if the tab was already current.
void TabControl::chooseTab(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    emit tabClicked(index);
}

void TabControl::addTabKeys()
{
    // Ctrl+Shift+Tab may arrive as Backtab or as Tab with Shift, so both are listed.
    const struct {
        QKeyCombination key;
        int step;
    } keys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto &k : keys) {
        auto *shortcut = new QShortcut(QKeySequence(k.key), this);
        shortcut->setContext(Qt::WindowShortcut);
        const int step = k.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            // Adding count() keeps the remainder from being negative: with three tabs, back from 0
            // gives -1, then 2; forward from 2 gives 0.
            if (count() > 0)
                chooseTab(((currentIndex() + step) % count() + count()) % count());
        });
    }
}

void TabControl::showCurrentPage()
{
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(i == m_bar->currentIndex());
    // A page added later lies above the bar until the bar is raised again.
    m_bar->raise();
}

void TabControl::resizeEvent(QResizeEvent *)
{
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
    // Pages fill the whole control, also under the bar, so positions on a page are the control's
    // own.
    for (QWidget *page : m_pages)
        page->setGeometry(rect());
}

void TabControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int top = m_bar->sizeHint().height();
    // The page starts one row under the bar: with a bar 24 high in a control of 200, the strip is
    // rows 0 to 22 and the body rows 23 to 199.
    const QRect body(0, top - 1, width(), height() - top + 1);
    const QRect strip(0, 0, width(), top - 1);
    if (m_backdrop && strip.intersects(event->rect())) {
        painter.save();
        painter.setClipRect(strip & event->rect());
        m_backdrop(painter, strip & event->rect());
        painter.restore();
    }
    // The page, then its edges, one pixel wide: white left and top, black
    // right and bottom.
    painter.fillRect(body, m_colour);
    // Black is painted last and so takes the top right and bottom left corners.
    painter.fillRect(QRect(body.left(), body.top(), 1, body.height()), Qt::white);
    painter.fillRect(QRect(body.left(), body.top(), body.width(), 1), Qt::white);
    painter.fillRect(QRect(body.right(), body.top(), 1, body.height()), Qt::black);
    painter.fillRect(QRect(body.left(), body.bottom(), body.width(), 1), Qt::black);
}

} // namespace kalmora
