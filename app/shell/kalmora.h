// The main window: menus, status bar, and the life of the calculator windows.
#pragma once

#include "app/frame/windowdesigns.h"
#include "common/core/currency.h"

#include <QMainWindow>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace kalmora {

class CalcWindow;
class CalcWindows;
class DetailPanel;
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
    // QMdiSubWindow that holds it in the QMdiArea.
    CalcWindow *calcWindow(CalcKind kind) const;
    QMdiSubWindow *subWindow(CalcKind kind) const;

    // Opens a calculator window, creating it on first use: what its menu
    // command does.
    void openCalculator(CalcKind kind);

    void mnuAuteurClick();

    // The zoom of the calculator windows, 100 to 200 %, for those open and
    // those to come. Ctrl+Plus and Ctrl+Minus step it and save it for the
    // next run; Ctrl+0 goes back to the zoom that fits.
    void setZoom(int percent);
    int zoom() const;
    // Takes the zoom and the currency saved by the last run, with none saved
    // the zoom that fits and francs, and the state the panel "Détail du
    // calcul" was left in.
    void restoreZoom();
    // The currency of the "?" menu's "Monnaie" items: chosen, and saved for
    // the next run.
    static void chooseCurrency(Currency chosen);
    // From now on, the largest zoom at which every calculator window shows
    // whole in the QMdiArea, worked out again as the QMdiArea is resized,
    // until a zoom is chosen.
    void fitZoom();
    bool isZoomFitting() const { return m_zoomFitting; }

    // The calculator windows, open and built ahead of their menu commands.
    CalcWindows *calcWindows() const { return m_windows; }
    // The panel "Détail du calcul", shown by F1 or its "?" menu entry; the
    // QDockWidget and its QPlainTextEdit are built the first time they are
    // asked for, not at start-up.
    DetailPanel *detailPanel();
    bool hasDetailPanel() const { return m_detail; }
    void mnuDetailClick(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void keepRoomForWindowButtons();
    void addWindowKeys();
    void shiftF10Press();
    void zoomBy(int step);
    void subWindowActivated(QMdiSubWindow *window);
    void calcWindowOpening(QMdiSubWindow *sub, CalcWindow *window);

    QMdiArea *m_mdi;
    StatusBar *m_statusBar;
    CalcWindows *m_windows;
    DetailPanel *m_detail = nullptr;
    QAction *m_detailAction = nullptr;
    bool m_zoomFitting = false;
};

// The texts of the status bar.
extern const QString kMenuBarText;
extern const QString kLoadingText;
extern const QString kTabBarText;
extern const QString kCloseHintText;

} // namespace kalmora
