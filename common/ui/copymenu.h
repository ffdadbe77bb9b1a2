// The copy command of a view whose content a spreadsheet can take: a context
// menu holding one action with the view's caption ("Copier le tableau",
// "Copier la liste"), opened by a right click or the Menu key on the view,
// its viewport or a header, and Ctrl+C running the same copy.
#pragma once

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
    // The action shows its Ctrl+C shortcut in the menu.
    bool showsShortcut = false;
};

// An event filter on the view and its viewport: QAbstractScrollArea hands a
// context menu asked on the viewport to the view's contextMenuEvent without
// passing the view's filters, so both are watched. Owned by the view.
class CopyMenu final : public QObject {
public:
    CopyMenu(QAbstractScrollArea *view, CopyCommand command);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void popUp(QContextMenuEvent *event);

    QAbstractScrollArea *m_view;
    CopyCommand m_command;
};

} // namespace kalmora
