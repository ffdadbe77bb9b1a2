// The table grid of the depreciation and loan tables: a grid of text cells
// with at most one fixed (heading) row and one fixed column, which stay in
// view while the other cells scroll. The program writes a cell by making it
// current and setting its text, or sets every cell of a selected block at once
// with the fill mode on. Rows and columns of the model are those of the table,
// fixed ones included (a heading row is row 0). Widths are in twips.
//
// A right click or Ctrl+C copies the whole table as lines of tab-separated
// cells that a spreadsheet pastes into cells.
//
// When the currency changes, the amounts of the cells and of the title block
// take the new sign.
#pragma once

#include "common/export/tabledocument.h"

#include <QStringList>
#include <QTableView>
#include <QVector>

namespace kalmora {

class TableGridModel;

class TableGrid : public QTableView {
    Q_OBJECT
public:
    enum class Align { Left, Right, Centre };

    // `fixedRows` and `fixedColumns` are 0 or 1; the column count is fixed.
    TableGrid(int rows, int columns, int fixedRows, int fixedColumns, QWidget *parent = nullptr);
    ~TableGrid() override;

    int rowCount() const;
    // Adds blank rows or drops rows at the end.
    void setRowCount(int rows);
    int columnCount() const;
    int fixedRows() const { return m_fixedRows; }
    int fixedColumns() const { return m_fixedColumns; }

    // The cell that the next text write goes to; collapses the selection to it.
    void setRow(int row);
    void setCol(int col);
    int row() const { return m_row; }
    int col() const { return m_col; }
    // With the fill mode off, the current cell; with it on, every cell of the
    // selection.
    void setText(const QString &text);
    QString text() const { return cellText(m_row, m_col); }
    QString cellText(int row, int col) const;

    // The block from the current cell to (rowSel, colSel).
    void setRowSel(int row);
    void setColSel(int col);
    void setFillSelection(bool on) { m_fillSelection = on; }

    // The width set; the column is shown wider when its texts need it.
    int colWidth(int col) const { return m_widths.value(col); }
    void setColWidth(int col, int twips);
    int widthTwips() const;
    // Width of `text` in the grid's font (the window's), in whole twips.
    int textWidthTwips(const QString &text) const;

    void setColAlignment(int col, Align align);
    void setFixedAlignment(int col, Align align);

    // While held, writes do not reach the screen; releasing shows them all
    // at once. Holds nest.
    void holdUpdates();
    void releaseUpdates();

    // The words heading the copied columns; without them, the texts of the
    // heading row with their leading blanks taken off.
    void setCopyHeadings(const QStringList &headings) { m_copyHeadings = headings; }
    // The table as a spreadsheet pastes it: a line per row, each ended by a
    // line feed, cells separated by tabs; the headings first, then the rows
    // below the heading row; an amount ("-1 234,50 F", "-1 234,50 €") as a
    // plain number ("-1234,50"), a blank cell empty, any other cell as shown.
    QString copyText() const;
    // Puts copyText() on the clipboard.
    void copyTable();

    // What the table was made from, above it when it is printed or saved
    // ("Imprimer le tableau…", "Enregistrer le tableau…", Ctrl+P, Ctrl+S).
    void setTitleBlock(const QString &title, const QList<std::pair<QString, QString>> &facts)
    {
        m_title = title;
        m_facts = facts;
    }
    // The table as it is printed or saved: the title block, the headings of
    // the copy, the rows below the heading row as shown.
    TableDocument document(const QDate &made) const;
    // Whether a cell below the heading row holds text: a blanked table is
    // neither printed nor saved.
    bool hasContent() const;

signals:
    // The person made another cell current (a click, the arrow keys); the
    // program's own writes through setRow and setCol do not move it.
    void currentCellChanged(int row, int col);

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void applyLayout();
    void currencyChange();
    QStringList headings() const;
    void applyWidth(int col);
    int neededWidth(int col) const;

    TableGridModel *m_model;
    int m_fixedRows, m_fixedColumns;
    int m_row = 0, m_col = 0, m_rowSel = 0, m_colSel = 0;
    bool m_fillSelection = false;
    bool m_focusing = false;   // QAbstractItemView::focusInEvent choosing a first current cell
    int m_holds = 0;
    QVector<int> m_widths;   // twips
    QStringList m_copyHeadings;
    QString m_title;
    QList<std::pair<QString, QString>> m_facts;
};

// A cell as a spreadsheet takes it (see copyText).
QString spreadsheetCell(const QString &shown);

} // namespace kalmora
