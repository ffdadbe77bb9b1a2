// The tab control of the calculator windows. Controls on a tab are placed in
// twips from the control's own top-left corner, tab strip included, so each
// page covers the whole control; the strip stays on top. Ctrl+Tab and
// Ctrl+PgDn choose the next tab, Ctrl+Shift+Tab and Ctrl+PgUp the one
// before, round the tabs, as a click on it would.
#pragma once

#include <QColor>
#include <QTabBar>
#include <QVector>
#include <QWidget>

#include <functional>

namespace kalmora {

class TabControl : public QWidget {
    Q_OBJECT
public:
    TabControl(const QColor &pageColour, QWidget *parent = nullptr);

    // Adds a tab and returns its page, on which the tab's controls go.
    QWidget *addTab(const QString &caption);
    QWidget *page(int index) const { return m_pages.value(index); }
    int count() const { return m_pages.size(); }
    int currentIndex() const { return m_bar->currentIndex(); }
    void setCurrentIndex(int index);
    // Chooses a tab as a click on it does: shows it and tells of the click.
    void chooseTab(int index);
    QString tabCaption(int index) const { return m_bar->tabText(index); }
    QTabBar *tabBar() const { return m_bar; }

    // What lies behind the tab strip, painted by the control itself so that it
    // covers its whole rectangle: with WA_OpaquePaintEvent set, Qt does not
    // paint the window under it again (the rectangle is in the control's own
    // coordinates).
    using Backdrop = std::function<void(QPainter &, const QRect &)>;
    void setBackdrop(Backdrop backdrop);

signals:
    void tabClicked(int index);   // every click on a tab, the shown one included
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showCurrentPage();
    void addTabKeys();

    QTabBar *m_bar;
    QVector<QWidget *> m_pages;
    QColor m_colour;
    Backdrop m_backdrop;
};

} // namespace kalmora
