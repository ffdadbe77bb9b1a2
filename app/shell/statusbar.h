// The main window's status bar: the status text and the date, time and
// key-state panels, which keep themselves up to date: the clock at each new
// minute, the keys from the windowing system's events.
#pragma once

#include <QStatusBar>

class QLabel;
class QTimer;

namespace kalmora {

class LockWatch;
struct LockStates;

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Panel 1, the status text; panels 2 to 6 are the date, the time and the
    // Num, Caps and Scroll Lock states.
    QLabel *panel(int number) const { return m_panels[number - 1]; }
    QString text() const;
    void setText(const QString &text);

    // Shows the key states (dimmed while off or unknown).
    void showLocks(const LockStates &states);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshClock();

    QLabel *m_panels[6];
    QTimer *m_clock;
    LockWatch *m_locks;
    bool m_painted = false;
};

} // namespace kalmora
