// The main window: menus, status bar, and the life of the calculator windows.
#pragma once

#include "app/windowdesigns.h"

#include <QMainWindow>
#include <QPointer>
#include <iterator>

class QMdiArea;
class QMdiSubWindow;

namespace kalmora {

class CalcWindow;
class ReadyWindows;
class StatusBar;

class Kalmora : public QMainWindow {
    Q_OBJECT
public:
    explicit Kalmora(QWidget *parent = nullptr);
    ~Kalmora() override;

    QString statusText() const;
    void setStatusText(const QString &text);
    StatusBar *statusBar1() const { return m_statusBar; }
    QMdiArea *mdiArea() const { return m_mdi; }

    // The open calculator window of that kind (nullptr when closed) and the
    // frame that holds it inside the work area.
    CalcWindow *calcWindow(CalcKind kind) const;
    QMdiSubWindow *subWindow(CalcKind kind) const;

    // Opens a calculator window, creating it on first use: what its menu
    // command does.
    void openCalculator(CalcKind kind);

    void mnuAuteurClick();

    // The zoom of the calculator windows, 100 to 200 %, for those open and
    // those to come. The keys save it for the next run.
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    // Takes the zoom saved by the last run.
    void restoreZoom();

    // The windows built ahead of their menu commands.
    ReadyWindows *readyWindows() const { return m_ready; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void keepRoomForWindowButtons();
    void addWindowKeys();
    void zoomBy(int step);
    void subWindowActivated(QMdiSubWindow *window);

    QMdiArea *m_mdi;
    StatusBar *m_statusBar;
    ReadyWindows *m_ready;
    bool m_areaPainted = false;   // the work area has been painted once
    QPointer<QMdiSubWindow> m_windows[std::size(kAllKinds)];   // indexed by kind
    int m_zoom = 100;
};

// The texts of the status bar.
extern const QString kMenuBarText;
extern const QString kLoadingText;
extern const QString kTabBarText;
extern const QString kCloseHintText;

} // namespace kalmora
