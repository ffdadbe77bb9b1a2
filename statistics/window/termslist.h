// The list of the terms of a progression: one row high, its terms side by
// side in as many columns as the progression has terms, each a share of the
// list's width but never narrower than the widest term; terms beyond the
// list's width go on to the right, behind a horizontal scroll bar. The terms can
// be copied, one a line, with Ctrl+C or the context menu "Copier la liste".
#pragma once

#include "common/ui/fields.h"

namespace kalmora::statistics {

class TermsList : public ListBox {
    Q_OBJECT
public:
    explicit TermsList(QWidget *parent = nullptr);

    int columnCount() const { return m_columns; }
    void setColumnCount(int columns);
    // Every term as shown, each ended by a line feed, so that a spreadsheet
    // pastes them into one column; the empty text for an empty list.
    QString termsText() const;
    // Puts termsText() on the clipboard; an empty list leaves it as it is.
    void copyTerms();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void changeEvent(QEvent *event) override;

private:
    void layOutColumns();

    int m_columns = 1;
};

} // namespace kalmora::statistics
