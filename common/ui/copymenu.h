// The commands of a view whose content leaves the program: a context menu
// holding the copy with the view's caption ("Copier le tableau", "Copier la
// liste") and any others added (print, save), opened by a right click or the
// Menu key on the view, its viewport or a header; each command's key (Ctrl+C,
// Ctrl+P, Ctrl+S) runs it while the view has the focus.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAbstractScrollArea;
class QContextMenuEvent;

namespace kalmora {

struct CopyCommand {
    QString caption;
    std::function<void()> copy;
    // When set, the action is greyed while it returns false.
    std::function<bool()> available = {};
    // The action shows its shortcut in the menu.
    bool showsShortcut = false;
    // The key that runs it while the view has the focus.
    QKeySequence::StandardKey key = QKeySequence::Copy;
};

// An event filter on the view and its viewport: QAbstractScrollArea hands a
// context menu asked on the viewport to the view's contextMenuEvent without
// passing the view's filters, so both are watched. Owned by the view.
class CopyMenu final : public QObject {
public:
    CopyMenu(QAbstractScrollArea *view, CopyCommand command);
    // Another entry of the menu, below those before it.
    void addCommand(CopyCommand command) { m_commands.append(std::move(command)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void popUp(QContextMenuEvent *event);

    QAbstractScrollArea *m_view;
    QList<CopyCommand> m_commands;
};

} // namespace kalmora
