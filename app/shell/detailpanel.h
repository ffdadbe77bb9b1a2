// The panel "Détail du calcul": a QDockWidget of the main window showing, in
// a read-only QPlainTextEdit whose text can be selected and copied, the
// working of the active calculator window's last result.
#pragma once

#include "app/frame/calcwindow.h"

#include <QDockWidget>
#include <QPointer>

class QPlainTextEdit;

namespace kalmora {


class DetailPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit DetailPanel(QWidget *parent = nullptr);

    // The window whose working is shown; nullptr when no calculator window
    // is active.
    void follow(CalcWindow *window);
    CalcWindow *followed() const { return m_window; }
    QString text() const;

    // The panel's state (shown, side, size) as the last run left it, and
    // saved for the next one, beside the zoom in QSettings: whether it
    // showed, then on which side of the main window it docks (hidden), then
    // shown at the size it had.
    static bool wasShown();
    void place(QMainWindow &mainWindow);
    void showAtSavedSize(QMainWindow &mainWindow);
    void saveState(const QMainWindow &mainWindow) const;

    void cmdCopierClick();
    // F6: the focus from the work area to the panel's text, and back to the
    // control that had it.
    void f6Press();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    QPointer<CalcWindow> m_window;
    QMetaObject::Connection m_watch;
    QPlainTextEdit *txtDetail;
    QPointer<QWidget> m_focusBefore;   // where F6 takes the focus back to
    bool m_stale = true;   // the text waits for the panel to be shown
};

inline const QString kNoWorkingText = QStringLiteral("Aucun calcul pour l'instant.");

} // namespace kalmora
