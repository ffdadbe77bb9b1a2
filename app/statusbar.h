// The main window's status bar: the status text and the date, time and
// key-state panels, which keep themselves up to date.
#pragma once

#include <QStatusBar>

class QLabel;
class QTimer;

namespace kalmora {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Panel 1, the status text; panels 2 to 6 are the date, the time and the
    // Num, Caps and Scroll Lock states.
    QLabel *panel(int number) const { return m_panels[number - 1]; }
    QString text() const;
    void setText(const QString &text);

    void refreshPanels();

private:
    QLabel *m_panels[6];
    QTimer *m_clock;
};

} // namespace kalmora
