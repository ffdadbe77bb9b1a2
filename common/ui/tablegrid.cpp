/*
 * Keeps a table of texts in a model and shows it in a view whose headers stand in for the fixed
 * row and column. Writes go from the current cell or selected block of TableGrid to
 * TableGridModel, which tells the view, and the columns are then widened to fit. While updates are
 * held, both the model's signals and the measuring of columns wait for the last release. Copying,
 * printing and saving read the same cells back through cellText, skipping the heading row and
 * taking the headings separately.
 */
#include "common/ui/tablegrid.h"

#include "common/core/currency.h"
#include "common/core/readers.h"
#include "common/ui/copymenu.h"
#include "common/ui/tablecommands.h"
#include "common/ui/twips.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

namespace kalmora {

namespace {

constexpr int kDefaultWidthTwips = 960;
constexpr int kRowHeightTwips = 240;

Qt::Alignment alignmentOf(TableGrid::Align align)
{
    switch (align) {
    case TableGrid::Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case TableGrid::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case TableGrid::Align::Centre: return Qt::AlignCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// The cells of the grid, row after row, with the alignment of each column.
// The fixed row and column are also shown as the view's headers, so that
// they stay in view.
class TableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The cells lie row after row in one vector: with 3 columns, row 2, column 1 is at 2 * 3 + 1 =
    // 7. The cast to qsizetype comes before the product so that it is not worked out in int.
    TableGridModel(int rows, int columns, int fixedRows, int fixedColumns, QObject *parent)
        : QAbstractTableModel(parent), m_rows(rows), m_columns(columns), m_fixedRows(fixedRows),
          m_fixedColumns(fixedColumns), m_cells(qsizetype(rows) * columns),
          m_alignments(columns, alignmentOf(TableGrid::Align::Left)),
          m_fixedAlignments(columns, alignmentOf(TableGrid::Align::Left))
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_columns; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return cell(index.row(), index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(isFixed(index.row(), index.column()) ? m_fixedAlignments.at(index.column())
                                                                             : m_alignments.at(index.column()));
        return {};
    }

    // The horizontal header reads row 0 and the vertical one column 0, so horizontal section 2
    // shows cell (0, 2). Without a fixed row or column the answer is empty, not the section
    // numbers that the base class would give.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const bool heading = orientation == Qt::Horizontal ? m_fixedRows > 0 : m_fixedColumns > 0;
        if (!heading)
            return {};
        const int row = orientation == Qt::Horizontal ? 0 : section;
        const int col = orientation == Qt::Horizontal ? section : 0;
        if (role == Qt::DisplayRole)
            return cell(row, col);
        if (role == Qt::TextAlignmentRole && col < m_columns)
            return QVariant::fromValue(m_fixedAlignments.at(col));
        return {};
    }

    // A place outside the table reads as an empty text, so callers may ask without checking the
    // current cell or a header section first.
    QString cell(int row, int col) const
    {
        if (row < 0 || col < 0 || row >= m_rows || col >= m_columns)
            return QString();
        return m_cells.at(qsizetype(row) * m_columns + col);
    }

    // The block is cut to the table: in a grid of 5 rows, rows 3 to 9 become 3 to 4. One wholly
    // outside ends with its first edge past its last and writes nothing. The edges must come in
    // order, as setText passes them.
    void setCells(int top, int left, int bottom, int right, const QString &text)
    {
        top = std::max(top, 0);
        left = std::max(left, 0);
        bottom = std::min(bottom, m_rows - 1);
        right = std::min(right, m_columns - 1);
        if (top > bottom || left > right)
            return;
        for (int r = top; r <= bottom; ++r)
            std::fill_n(m_cells.begin() + qsizetype(r) * m_columns + left, right - left + 1, text);
        if (m_held)
            return;
        emit dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole});
        // The headers show copies of these cells and listen to their own signal, so dataChanged
        // alone would leave them stale.
        if (top < m_fixedRows)
            emit headerDataChanged(Qt::Horizontal, left, right);
        if (left < m_fixedColumns)
            emit headerDataChanged(Qt::Vertical, top, bottom);
    }

    // Rows come and go at the end only, and the column count never changes, so resizing the vector
    // leaves the kept cells in place. Going from 4 rows to 7 announces rows 4 to 6. The view must
    // hear of the change before m_rows moves and again after it; during a hold the pending reset
    // covers both.
    void setRows(int rows)
    {
        rows = std::max(rows, 0);
        if (rows == m_rows)
            return;
        const bool grow = rows > m_rows;
        if (!m_held) {
            if (grow)
                beginInsertRows({}, m_rows, rows - 1);
            else
                beginRemoveRows({}, rows, m_rows - 1);
        }
        m_rows = rows;
        m_cells.resize(qsizetype(rows) * m_columns);
        if (!m_held) {
            if (grow)
                endInsertRows();
            else
                endRemoveRows();
        }
    }

    // Each column has two alignments, one for its fixed cells and one for the others. A fixed one
    // can show in either header, hence the extra signals.
    void setAlignment(int col, Qt::Alignment align, bool fixed)
    {
        if (col < 0 || col >= m_columns)
            return;
        (fixed ? m_fixedAlignments : m_alignments)[col] = align;
        if (m_held)
            return;
        if (m_rows > 0)
            emit dataChanged(index(0, col), index(m_rows - 1, col), {Qt::TextAlignmentRole});
        if (fixed && m_fixedRows > 0)
            emit headerDataChanged(Qt::Horizontal, col, col);
        if (fixed && col < m_fixedColumns && m_rows > 0)
            emit headerDataChanged(Qt::Vertical, 0, m_rows - 1);
    }

    // The amounts of the cells with the chosen currency's sign; true when a
    // cell changed.
    bool showCurrencySign()
    {
        bool changed = false;
        for (QString &cell : m_cells) {
            QString shown = withCurrencySign(cell);
            if (shown != cell) {
                cell = std::move(shown);
                changed = true;
            }
        }
        // The answer is still true during a hold, when the view is told nothing. Otherwise one
        // signal spans the whole table instead of one for each cell.
        if (!changed || m_held || m_rows == 0)
            return changed;
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1), {Qt::DisplayRole});
        if (m_fixedRows > 0)
            emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
        if (m_fixedColumns > 0)
            emit headerDataChanged(Qt::Vertical, 0, m_rows - 1);
        return changed;
    }

    // While held, nothing is told to the view; releasing resets it once.
    void hold()
    {
        // Opens a model reset that release must close. These calls do not nest; TableGrid counts
        // the holds and calls each once per outermost pair.
        beginResetModel();
        m_held = true;
    }
    void release()
    {
        // Cleared before the reset ends, so that a write made in answer to the reset is announced
        // again.
        m_held = false;
        endResetModel();
    }

private:
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedColumns; }

    int m_rows, m_columns, m_fixedRows, m_fixedColumns;
    QVector<QString> m_cells;
    QVector<Qt::Alignment> m_alignments, m_fixedAlignments;
    bool m_held = false;
};

TableGrid::TableGrid(int rows, int columns, int fixedRows, int fixedColumns, QWidget *parent)
    : QTableView(parent), m_model(new TableGridModel(rows, columns, fixedRows, fixedColumns, this)),
      m_fixedRows(fixedRows), m_fixedColumns(fixedColumns), m_widths(columns, kDefaultWidthTwips)
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
        // Without this the style's minimum would keep a column set to width 0 from closing up.
        header->setMinimumSectionSize(0);
    }
    horizontalHeader()->setVisible(fixedRows > 0);
    verticalHeader()->setVisible(fixedColumns > 0);
    verticalHeader()->setDefaultSectionSize(std::max(px(kRowHeightTwips), fontMetrics().height() + 4));
    applyLayout();
    auto *menu = new CopyMenu(this, {.caption = QStringLiteral("Copier le tableau"), .copy = [this] { copyTable(); }});
    // The document is made when the command runs, so it carries that day's date and the cells of
    // that moment.
    addOutputCommands(*menu, QStringLiteral("le tableau"), [this] { return document(QDate::currentDate()); },
                      [this] { return hasContent(); });
    connect(&currencyNotifier(), &CurrencyNotifier::changed, this, &TableGrid::currencyChange);
}

// The cells and the title block keep their values: only the sign of their
// amounts changes, and the columns fit the new texts.
void TableGrid::currencyChange()
{
    for (auto &fact : m_facts)
        fact.second = withCurrencySign(fact.second);
    // The call to the model stands first so that the signs change even during a hold; the layout
    // is then left to releaseUpdates.
    if (m_model->showCurrencySign() && m_holds == 0)
        applyLayout();
}

TableGrid::~TableGrid() = default;

int TableGrid::rowCount() const { return m_model->rowCount(); }
int TableGrid::columnCount() const { return m_model->columnCount(); }

// A new layout is needed even when only rows are added: a grid that grows from 0 rows gains its
// row 0, which has to be hidden behind the header.
void TableGrid::setRowCount(int rows)
{
    m_model->setRows(rows);
    if (m_holds == 0)
        applyLayout();
}

// Moving the current row also drops the selected columns, and setCol likewise drops the selected
// rows. A block is therefore set with setRow and setCol first, then setRowSel and setColSel.
void TableGrid::setRow(int row)
{
    m_row = m_rowSel = row;
    m_colSel = m_col;
}

void TableGrid::setCol(int col)
{
    m_col = m_colSel = col;
    m_rowSel = m_row;
}

void TableGrid::setRowSel(int row) { m_rowSel = row; }
void TableGrid::setColSel(int col) { m_colSel = col; }

// The selection may run backwards: from cell (1, 2) to (4, 0) the fill covers rows 1 to 4 and
// columns 0 to 2.
void TableGrid::setText(const QString &text)
{
    const int left = m_fillSelection ? std::min(m_col, m_colSel) : m_col;
    const int right = m_fillSelection ? std::max(m_col, m_colSel) : m_col;
    if (m_fillSelection)
        m_model->setCells(std::min(m_row, m_rowSel), left, std::max(m_row, m_rowSel), right, text);
    else
        m_model->setCells(m_row, m_col, m_row, m_col, text);
    // Fitting a column reads its every row, so it is skipped for an empty text, which needs no
    // width, and during a hold. The bounds keep applyWidth within m_widths.
    if (m_holds == 0 && !text.isEmpty())
        for (int c = std::max(left, 0); c <= std::min(right, columnCount() - 1); ++c)
            applyWidth(c);
}

QString TableGrid::cellText(int row, int col) const { return m_model->cell(row, col); }

// The width asked is kept apart from the width shown, so a column widened by a long text can
// return to it at a later fit. A negative width counts as 0.
void TableGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_widths.size())
        return;
    m_widths[col] = std::max(twips, 0);
    if (m_holds == 0)
        applyWidth(col);
}

int TableGrid::widthTwips() const { return width() * kTwipsPerPixel; }

int TableGrid::textWidthTwips(const QString &text) const
{
    return fontMetrics().horizontalAdvance(text) * kTwipsPerPixel;
}

void TableGrid::setColAlignment(int col, Align align) { m_model->setAlignment(col, alignmentOf(align), false); }
void TableGrid::setFixedAlignment(int col, Align align) { m_model->setAlignment(col, alignmentOf(align), true); }

// Only the first of nested holds stops the screen and opens the reset. Each call needs its own
// releaseUpdates, or the grid stays frozen.
void TableGrid::holdUpdates()
{
    if (m_holds++ > 0)
        return;
    setUpdatesEnabled(false);
    m_model->hold();
}

void TableGrid::releaseUpdates()
{
    // A release without a hold is ignored, and an inner one only counts down. The last one ends
    // the reset first, because the reset discards hidden sections and widths, then lays out again,
    // and only then lets the screen paint, so no half-made layout shows.
    if (m_holds == 0 || --m_holds > 0)
        return;
    m_model->release();
    applyLayout();
    setUpdatesEnabled(true);
}

// What a model reset or a new row forgets: the fixed row and column shown as
// headers instead of cells, and the widths.
void TableGrid::applyLayout()
{
    if (m_fixedRows > 0 && rowCount() > 0)
        setRowHidden(0, true);
    if (m_fixedColumns > 0)
        setColumnHidden(0, true);
    for (int c = 0; c < m_widths.size(); ++c)
        applyWidth(c);
}

// A column is as wide as it was set, or as its widest text needs when that
// is wider: no heading or cell is ever cut.
void TableGrid::applyWidth(int col)
{
    const int width = std::max(px(m_widths.at(col)), neededWidth(col));
    // The fixed column is hidden among the cells and seen as the vertical header, so its width
    // goes there.
    if (col < m_fixedColumns)
        verticalHeader()->setFixedWidth(width);
    else
        horizontalHeader()->resizeSection(col, width);
}

// The width the texts of a column need with the margins their QHeaderView
// or the QStyledItemDelegate leaves around them (and the grid line).
int TableGrid::neededWidth(int col) const
{
    // A heading is measured in the font and margins of the header that shows it, which can differ
    // from those of the cells.
    const bool fixedColumn = col < m_fixedColumns;
    const int cellMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    const int headerMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 2;
    const QFontMetrics cells(font());
    const QFontMetrics headings((fixedColumn ? verticalHeader() : horizontalHeader())->font());
    int needed = 0;
    for (int r = 0; r < rowCount(); ++r) {
        const QString text = cellText(r, col);
        // Blank texts ask for no room, so a column of blanks keeps the width it was set.
        if (text.trimmed().isEmpty())
            continue;
        const bool heading = fixedColumn || r < m_fixedRows;
        needed = std::max(needed, heading ? headings.horizontalAdvance(text) + headerMargins
                                          : cells.horizontalAdvance(text) + cellMargins);
    }
    return needed;
}

QString spreadsheetCell(const QString &shown)
{
    if (shown.trimmed().isEmpty())
        return QString();
    // Both tests must pass: the text is an amount once its sign is off, and the rest reads as a
    // number. The blanks between thousands then go, since a spreadsheet could take them for text.
    if (const std::optional<QString> amount = amountWithoutSign(shown); amount && regionalRead(*amount))
        return QString(*amount).remove(u' ');
    return shown;
}

// Headings set by the program win over row 0. With neither, the list is empty and copyText writes
// no heading line.
QStringList TableGrid::headings() const
{
    QStringList headings = m_copyHeadings;
    if (headings.isEmpty() && m_fixedRows > 0)
        for (int c = 0; c < columnCount(); ++c) {
            QString heading = cellText(0, c);
            while (heading.startsWith(u' '))
                heading.remove(0, 1);
            headings << heading;
        }
    return headings;
}

// The cells keep their signs and blanks here, unlike in copyText, because the document is for
// reading. The fixed column is included as the first cell of each row.
TableDocument TableGrid::document(const QDate &made) const
{
    TableDocument document{m_title, m_facts, headings(), {}, made};
    for (int r = m_fixedRows; r < rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells << cellText(r, c);
        document.rows << cells;
    }
    return document;
}

// Texts in the fixed column count too, so a table with only row labels still has content. The
// search stops at the first text found.
bool TableGrid::hasContent() const
{
    for (int r = m_fixedRows; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!cellText(r, c).trimmed().isEmpty())
                return true;
    return false;
}

QString TableGrid::copyText() const
{
    const QStringList headings = this->headings();
    QString out;
    if (!headings.isEmpty())
        out += headings.join(u'\t') + u'\n';
    QStringList cells;
    for (int r = m_fixedRows; r < rowCount(); ++r) {
        cells.clear();
        for (int c = 0; c < columnCount(); ++c)
            cells << spreadsheetCell(cellText(r, c));
        out += cells.join(u'\t') + u'\n';
    }
    return out;
}

void TableGrid::copyTable() { QApplication::clipboard()->setText(copyText()); }

bool TableGrid::event(QEvent *event)
{
    const bool handled = QTableView::event(event);
    // Row height and column widths both come from font metrics. The row height is set at once;
    // during a hold the widths wait for the release.
    if (event->type() == QEvent::FontChange) {
        verticalHeader()->setDefaultSectionSize(std::max(px(kRowHeightTwips), fontMetrics().height() + 4));
        if (m_holds == 0)
            applyLayout();   // the texts' widths changed with the font
    }
    return handled;
}

// Taking the focus without a current cell, QAbstractItemView makes the first
// cell current: nobody chose that cell, so it is not announced.
void TableGrid::focusInEvent(QFocusEvent *event)
{
    // The base class changes the current cell inside this call, so the flag covers just that
    // change and later ones are announced.
    m_focusing = true;
    QTableView::focusInEvent(event);
    m_focusing = false;
}

void TableGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // The current index can become invalid, for example when the model is reset; that is no choice
    // of a cell. Row and column are the table's own, fixed ones included.
    if (current.isValid() && !m_focusing)
        emit currentCellChanged(current.row(), current.column());
}

} // namespace kalmora

#include "tablegrid.moc"
