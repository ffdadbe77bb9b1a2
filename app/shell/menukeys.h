// The menu bar from the keyboard. A lone Alt puts the focus on the first
// entry (the program's style asks the menu bar for it); F10 does the same;
// Left and Right move, Enter or Down acts: a command runs, a menu opens.
#pragma once

#include <QObject>
#include <QString>

class QMainWindow;

namespace kalmora {

class MenuKeys : public QObject {
    Q_OBJECT
public:
    explicit MenuKeys(QMainWindow *window);

    // Puts the focus on the menu bar's first entry, as a lone Alt does.
    void focusMenuBar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMainWindow *m_window;
};

// A menu caption with its mnemonic: the first letter of its last word is
// underlined ("Calculs &bancaires", "A &propos", "&?").
QString withMnemonic(const QString &caption);

} // namespace kalmora
