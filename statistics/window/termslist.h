// The list of the terms of a progression: one row high, its terms side by
// side in as many columns as the progression has terms, each a share of the
// list's width but never narrower than the widest term; terms beyond the
// list's width go on to the right, behind a horizontal scroll bar. The terms can
// be copied, one a line, with Ctrl+C or the context menu "Copier la liste",
// printed ("Imprimer la liste…", Ctrl+P) and saved ("Enregistrer la
// liste…", Ctrl+S) as a table of ranks and terms.
#pragma once

#include "common/export/tabledocument.h"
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

    // What the terms come from, above them when printed or saved.
    void setTitleBlock(const QString &title, const QList<std::pair<QString, QString>> &facts)
    {
        m_title = title;
        m_facts = facts;
    }
    // The terms as a table: "Rang" and "Terme", a row per term.
    TableDocument document(const QDate &made) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void changeEvent(QEvent *event) override;

private:
    void layOutColumns();

    int m_columns = 1;
    QString m_title = QStringLiteral("Termes de la suite");
    QList<std::pair<QString, QString>> m_facts;
};

} // namespace kalmora::statistics
