// Whether a control shows its whole text: the width the text needs in the
// control's own font, against the width the control leaves it inside its
// frame and margins, both as the control itself paints them. A one-line
// control has one text; a grid has its headings and cells, a list box its
// items, each in its own column.
#include "driver.h"
#include "styleoption.h"

#include "common/ui/fields.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTableView>

namespace scenarios {

namespace {

// A line edit draws its text in the style's contents rectangle less its text
// margins and two pixels on each side, and scrolls it as soon as the text and
// the caret after it are wider than that.
TextRoom lineEditRoom(const QLineEdit *edit)
{
    const QStyleOptionFrame option = StyleOption<QLineEdit, QStyleOptionFrame>::of(edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    const QString text = edit->displayText();
    return {text, QFontMetrics(edit->font()).horizontalAdvance(text) + 1, contents.width() - 2 * 2, {}};
}

// A label draws its text inside its frame less its margin, and less its
// indent on an aligned side (half an "x" when framed and no indent is set).
TextRoom labelRoom(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QString text = label->buddy() ? withoutMnemonics(label->text()) : label->text();
    int needed = 0;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        needed = qMax(needed, metrics.horizontalAdvance(line));
    }
    int available = label->contentsRect().width() - 2 * label->margin();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(u'x') / 2 - label->margin();
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (indent > 0)
        available -= indent * ((align & Qt::AlignLeft ? 1 : 0) + (align & Qt::AlignRight ? 1 : 0));
    return {text, needed, available, {}};
}

// A calculator's label draws its caption in its text rectangle, each line
// (or each wrapped line) as wide as the caption needs.
TextRoom clickLabelRoom(const kalmora::ClickLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QString text = withoutMnemonics(label->text());
    const QRect room = label->textRect();
    int needed = 0;
    for (const QString &line : text.split(u'\n'))
        needed = qMax(needed, metrics.horizontalAdvance(line));
    // A label that wraps its words shows them whole when its wrapped lines
    // are no wider and, together, no higher than its room.
    if (label->wordWrap()) {
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
        if (wrapped.height() <= room.height())
            needed = wrapped.width();
    }
    return {text, needed, room.width(), {}};
}

// Buttons, option buttons and check boxes draw their caption in the text
// rectangle their style gives them.
template <class Button>
TextRoom buttonRoom(const Button *button, QStyle::SubElement textArea)
{
    const QStyleOptionButton option = StyleOption<Button, QStyleOptionButton>::of(button);
    const QString text = withoutMnemonics(button->text());
    const QRect area = button->style()->subElementRect(textArea, &option, button);
    return {text, QFontMetrics(button->font()).horizontalAdvance(text), area.width(), {}};
}

// The style options of an item view's cells and of a header's sections, as
// the view and its delegate fill them to paint (protected members reached as
// in StyleOption).
struct DelegateOptions : QStyledItemDelegate {
    static void fill(const QStyledItemDelegate *delegate, QStyleOptionViewItem *option, const QModelIndex &index)
    {
        (delegate->*(&DelegateOptions::initStyleOption))(option, index);
    }
};

struct ItemOptions : QAbstractItemView {
    static QStyleOptionViewItem of(const QAbstractItemView *view, const QModelIndex &index)
    {
        QStyleOptionViewItem option;
        (view->*(&ItemOptions::initViewItemOption))(&option);
        option.rect = view->visualRect(index);
        if (auto *delegate = qobject_cast<const QStyledItemDelegate *>(view->itemDelegateForIndex(index)))
            DelegateOptions::fill(delegate, &option, index);
        else
            option.text = index.data().toString();
        return option;
    }
};

struct SectionOptions : QHeaderView {
    static QStyleOptionHeader of(const QHeaderView *header, int section)
    {
        QStyleOptionHeader option;
        using Init = void (QHeaderView::*)(QStyleOptionHeader *) const;
        (header->*static_cast<Init>(&SectionOptions::initStyleOption))(&option);
        (header->*(&SectionOptions::initStyleOptionForIndex))(&option, section);
        option.rect = header->orientation() == Qt::Horizontal ? QRect(0, 0, header->sectionSize(section), header->height())
                                                              : QRect(0, 0, header->width(), header->sectionSize(section));
        return option;
    }
};

// A header draws a section's caption in the style's label rectangle, inside
// the section's margins; a longer caption runs over the margin and is cut
// at the section's edge.
void addHeadings(const QHeaderView *header, QVector<TextRoom> &rooms)
{
    if (!header->isVisible() || !header->model())
        return;
    const bool columns = header->orientation() == Qt::Horizontal;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QStyleOptionHeader option = SectionOptions::of(header, section);
        if (option.text.isEmpty())
            continue;
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        rooms.append({option.text, option.fontMetrics.horizontalAdvance(option.text), label.width(),
                      QStringLiteral("heading of %1 %2").arg(columns ? "column" : "row").arg(section)});
    }
}

// A view draws an item's text in the style's text rectangle less the focus
// frame's margin and a pixel on each side, and elides it beyond that. A list
// box's item has no more than its column of the list's grid, and no more
// than the list shows.
TextRoom itemRoom(const QAbstractItemView *view, const QModelIndex &index)
{
    QStyleOptionViewItem option = ItemOptions::of(view, index);
    if (auto *list = qobject_cast<const QListView *>(view)) {
        if (list->gridSize().isValid())
            option.rect &= QRect(option.rect.topLeft(), list->gridSize());
        const QRect shown = view->viewport()->rect();
        option.rect.setLeft(qMax(option.rect.left(), shown.left()));
        option.rect.setRight(qMin(option.rect.right(), shown.right()));
    }
    const QStyle *style = view->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    return {option.text, QFontMetrics(option.font).horizontalAdvance(option.text), area.width() - 2 * margin, QString()};
}

QVector<TextRoom> tableRooms(const QTableView *table)
{
    QVector<TextRoom> rooms;
    addHeadings(table->horizontalHeader(), rooms);
    addHeadings(table->verticalHeader(), rooms);
    const QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (table->isRowHidden(row))
            continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (table->isColumnHidden(column) || index.data().toString().isEmpty())
                continue;
            TextRoom room = itemRoom(table, index);
            room.where = QStringLiteral("cell %1, %2").arg(row).arg(column);
            rooms.append(room);
        }
    }
    return rooms;
}

QVector<TextRoom> listRooms(const QListView *list)
{
    QVector<TextRoom> rooms;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, list->modelColumn());
        if (list->isRowHidden(row) || index.data().toString().isEmpty())
            continue;
        TextRoom room = itemRoom(list, index);
        room.where = QStringLiteral("item %1").arg(row);
        rooms.append(room);
    }
    return rooms;
}

} // namespace

std::optional<QVector<TextRoom>> textRooms(const QWidget *control)
{
    if (std::optional<TextRoom> room = textRoom(control))
        return QVector<TextRoom>{*room};
    if (auto *table = qobject_cast<const QTableView *>(control); table && table->model())
        return tableRooms(table);
    if (auto *list = qobject_cast<const QListView *>(control); list && list->model())
        return listRooms(list);
    return std::nullopt;
}

std::optional<TextRoom> textRoom(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return lineEditRoom(edit);
    if (auto *label = qobject_cast<const QLabel *>(control))
        return labelRoom(label);
    if (auto *label = qobject_cast<const kalmora::ClickLabel *>(control))
        return clickLabelRoom(label);
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return buttonRoom(button, QStyle::SE_PushButtonContents);
    if (auto *option = qobject_cast<const QRadioButton *>(control))
        return buttonRoom(option, QStyle::SE_RadioButtonContents);
    if (auto *box = qobject_cast<const QCheckBox *>(control))
        return buttonRoom(box, QStyle::SE_CheckBoxContents);
    return std::nullopt;
}

} // namespace scenarios
