/*
 * Gives the forms their text boxes, clickable labels, lists, frames and drawn shapes, on top of
 * Qt's own widgets. Labels shrink their font until the text fits, and do so from the paint event,
 * so the result is remembered and worked out again when the text, the size or the font changes.
 * Mouse and keyboard lead to the same clicked() signals, so listeners need not know which was
 * used. A list can be turned into a counter that shows one item at a time and looks chosen while
 * it has the focus.
 */
#include "common/fields.h"
#include "common/kalmorastyle.h"
#include "common/twips.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QMovie>
#include <QPicture>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <utility>
#include <vector>

namespace kalmora {

namespace {

// A counter shows its chosen item as chosen only while it has the focus;
// otherwise the item reads as a plain value, like a spin box's.
class CounterDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
protected:
    // The view is the delegate's parent, as setCounter() makes it. The base class fills the state
    // first; clearing the flags before it would have no effect.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto *view = qobject_cast<const QWidget *>(parent());
        if (view && !view->hasFocus())
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
};

} // namespace

void fitTexts(QWidget *root)
{
    // The search goes through the descendants at every depth but leaves out root itself.
    for (ClickLabel *label : root->findChildren<ClickLabel *>())
        label->fitText();
    for (FittedLineEdit *field : root->findChildren<FittedLineEdit *>())
        field->fitText();
}

TextBox::TextBox(QWidget *parent, Qt::Alignment align) : FittedLineEdit(parent)
{
    setAlignment(align | Qt::AlignVCenter);
    // Typing and writing from code both reach changed() through this connection.
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

void TextBox::write(const QString &text)
{
    // A line edit given the text it already has emits no textChanged, so the signal is sent by
    // hand and listeners hear of the write all the same.
    if (text == this->text())
        emit changed();
    else
        setWrittenText(text);
}

ClickLabel::ClickLabel(const QString &caption, QWidget *parent, bool bordered) : QLabel(caption, parent)
{
    if (bordered) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setWordWrap(true);
    }
}

void ClickLabel::setFillsOwnGround(bool fills)
{
    m_ownGround = fills;
    update();
}

// A label that something listens to for clicks is a control a person must
// reach without the mouse.
void ClickLabel::connectNotify(const QMetaMethod &signal)
{
    // Runs when something connects to the label, so a label nobody listens to for clicks is not
    // made a stop for the Tab key here.
    if (signal == QMetaMethod::fromSignal(&ClickLabel::clicked))
        setFocusPolicy(Qt::StrongFocus);
    QLabel::connectNotify(signal);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Moving off the label before letting the button go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // A label that takes no focus, or a key pressed with a modifier, is left to QLabel.
    if (focusPolicy() != Qt::NoFocus && event->modifiers() == Qt::NoModifier
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

// Where QLabel lays a plain text out: inside its frame, less its margin,
// and less its indent on each side the text is aligned to (half an "x" when
// framed and no indent is set).
QRect ClickLabel::textRoom(const QFontMetrics &metrics) const
{
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indentation = indent();
    // With an "x" 8 pixels wide and no margin, a framed label gets 4 pixels of indent.
    if (indentation < 0 && frameWidth() > 0)
        indentation = metrics.horizontalAdvance(u'x') / 2 - margin();
    if (indentation > 0) {
        // In a right-to-left layout left and right change places, and the indent has to follow the
        // side where the text really stands.
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indentation);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indentation);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indentation);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indentation);
    }
    return room;
}

// The room's width, and its height before any indent.
bool ClickLabel::fits(const QFont &font) const
{
    const QFontMetrics metrics(font);
    const int width = textRoom(metrics).width();
    const int height = contentsRect().height() - 2 * margin();
    if (wordWrap()) {
        // The rectangle is over a million pixels high, so the height that comes back is what the
        // wrapped text needs and not what the label has.
        const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text());
        // The width is tested too, because a word longer than the line cannot be wrapped. A label
        // lower than one line of text still accepts a single line; otherwise its font would shrink
        // down to the limit.
        return needed.width() <= width && needed.height() <= qMax(height, metrics.height());
    }
    // Without wrapping, the longest line decides and the height is not looked at.
    for (const QString &line : text().split(u'\n'))
        if (metrics.horizontalAdvance(line) > width)
            return false;
    return true;
}

void ClickLabel::fitText()
{
    const QWidget *parent = parentWidget();
    const QFont parentFont = parent ? parent->font() : QApplication::font();
    // Once the text has been shrunk, font() is the reduced font, so the natural one is rebuilt
    // from the parent or from the saved font. Starting from font() would keep the label from
    // growing back when it gets more room.
    const QFont natural = m_shrunk == 0 ? font() : (m_inherits ? parentFont : m_ownFont.resolve(parentFont));
    // A font set in points has a pixelSize() of -1; QFontInfo then tells the size really used.
    const int full = natural.pixelSize() > 0 ? natural.pixelSize() : QFontInfo(natural).pixelSize();
    // fitText() runs at each paint, and setFont() below causes another paint: this return is what
    // ends the loop.
    if (text() == m_fittedText && size() == m_fittedSize && full == m_fittedNatural)
        return;
    m_fittedText = text();
    m_fittedSize = size();
    m_fittedNatural = full;
    int pixels = full;
    QFont candidate = natural;
    if (!text().isEmpty() && textFormat() != Qt::RichText && pixmap().isNull()) {
        // From 16 pixels with a text that fits at 14, the loop tries 16, 15 and 14, then stops. At
        // the smallest size it stops even if the text is still too wide.
        while (pixels > kSmallestTextPixels && !fits(candidate)) {
            --pixels;
            candidate.setPixelSize(pixels);
        }
    }
    // 0 stands for the natural font, here and in m_shrunk.
    const int shrunk = pixels == full ? 0 : pixels;
    if (shrunk == m_shrunk)
        return;
    // Saved on the way from natural to shrunk. Going on from 14 to 12 pixels, font() is already a
    // reduced font and must not replace the saved one. WA_SetFont tells a font given to this label
    // from an inherited one.
    if (m_shrunk == 0) {
        m_inherits = !testAttribute(Qt::WA_SetFont);
        m_ownFont = font();
    }
    // setFont() sends the FontChange event before it returns; without the flag changeEvent() would
    // take the reduced font for one set from outside.
    m_fitting = true;
    // An empty QFont clears the label's own font, so that it follows its parent again.
    setFont(shrunk ? candidate : (m_inherits ? QFont() : m_ownFont));
    m_fitting = false;
    m_shrunk = shrunk;
}

std::optional<QFont> ClickLabel::naturalFont() const
{
    // The answer ignores the shrinking: the font given to the label, or nothing when it inherits
    // one.
    if (m_shrunk != 0)
        return m_inherits ? std::nullopt : std::optional<QFont>(m_ownFont);
    return testAttribute(Qt::WA_SetFont) ? std::optional<QFont>(font()) : std::nullopt;
}

void ClickLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_shrunk = 0;   // a font set from outside is the label's own from now on
        m_fittedText.clear();
        // Clearing the text is not enough, since an empty label would still match. A pixel size of
        // 0 matches no font, so the next paint fits the text afresh.
        m_fittedNatural = 0;
    }
}

// A label that takes the focus lays its text out as a rich-text document,
// whose drawing costs many times a plain label's. A plain text is drawn
// here as a label that takes no focus draws it, with the same pixels.
bool ClickLabel::drawsPlainText() const
{
    const Qt::TextFormat format = textFormat();
    // Pictures, movies, texts that can be selected and labels with a buddy, whose shortcut letter
    // is underlined, stay with QLabel. In automatic format the text counts as plain unless it
    // looks like markup.
    return pixmap().isNull() && picture().isNull() && !movie() && !buddy()
           && !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
           && (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text())));
}

void ClickLabel::paintPlainText()
{
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    // The direction comes from the text and not from the layout, so a left-to-right text in a
    // mirrored window keeps its order.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int flags = int(QStyle::visualAlignment(direction, alignment())) | Qt::TextExpandTabs
                | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, textRoom(fontMetrics()), flags, option.palette, isEnabled(), text(),
                          foregroundRole());
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    // Done before a painter is opened, since it may change the font that a painter takes from the
    // widget.
    fitText();
    // The braces end this painter before the next one starts: a widget takes one active painter at
    // a time.
    if (m_ownGround) {
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(backgroundRole()));
    }
    if (drawsPlainText())
        paintPlainText();
    else
        QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Opened after the text is drawn, so the focus mark lies on top of it.
    QPainter painter(this);
    drawFocusMark(painter, contentsRect().adjusted(1, 1, -1, -1));
}

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, &ListBox::clicked);
}

QString ListBox::selectedText() const
{
    const auto items = selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void ListBox::setCounter(bool counter)
{
    m_counter = counter;
    if (counter) {
        // The list is passed as parent both to own the delegate, which setItemDelegate() does not
        // do, and to let it ask about the focus.
        setItemDelegate(new CounterDelegate(this));
        // Items are as high as the box, so a step of one item shows the next one whole.
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        fillWithItems();
    }
}

// Each item of a counter as high as the box shows.
void ListBox::fillWithItems()
{
    if (!m_counter)
        return;
    // The viewport is what the items are seen through; the widget's own height would count the
    // frame as well.
    const QSize size(0, viewport()->height());
    for (int row = 0; row < count(); ++row)
        item(row)->setSizeHint(size);
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    fillWithItems();
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // The look of the item depends on the focus, so the viewport is redrawn when the focus comes
    // or goes.
    if (m_counter)
        viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    if (m_counter)
        viewport()->update();
}

// Moving to an item, or choosing the one under the focus mark with Space,
// clicks it. A counter with nothing chosen yet takes its first arrow on the
// item it shows.
void ListBox::keyPressEvent(QKeyEvent *event)
{
    // The row and the text are taken before the list handles the key, to see afterwards whether it
    // changed something.
    const int before = currentRow();
    const QString chosen = selectedText();
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (m_counter && arrow && chosen.isEmpty() && event->modifiers() == Qt::NoModifier && count() > 0) {
        // If row 3 is current but not chosen, the arrow chooses row 3 and does not move to 2 or 4.
        // With no current row, -1 becomes the first item.
        setCurrentRow(qMax(before, 0), QItemSelectionModel::ClearAndSelect);
        emit clicked();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
    // Down from row 2 to row 3 changes the row; Space on an unchosen item changes the chosen text.
    // An arrow at the end of the list changes neither, so no click is sent.
    if (currentRow() >= 0 && (currentRow() != before || selectedText() != chosen)) {
        // The selection is brought onto the current row before the signal, so that selectedText()
        // gives listeners the new item.
        setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
        emit clicked();
    }
}

Frame::Frame(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

// The title stands in a gap of the top line, the border runs through the
// middle of the title's height: two lines of one pixel, a dark one and a
// white one just inside it, in the manner of the old etched frames.
void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = metrics.height() / 2;
    // Stops short of the right and bottom edges so that the white copy, one pixel further on,
    // still falls inside the widget.
    const QRect outer(0, top, width() - 2, height() - top - 2);
    const QString caption = title();
    const int textLeft = metrics.averageCharWidth();
    const int gap = caption.isEmpty() ? 0 : captionWidth() + 4;
    auto border = [&](const QRect &r, const QColor &colour) {
        painter.setPen(colour);
        // The gap starts 2 pixels before the text and is 4 wider than it. With a character width
        // of 6 and a title of 40, it runs from 4 to 48 around a text from 6 to 46.
        const int gapLeft = r.left() + textLeft - 2;
        if (gap > 0) {
            painter.drawLine(r.left(), r.top(), gapLeft, r.top());
            painter.drawLine(gapLeft + gap, r.top(), r.right(), r.top());
        } else {
            painter.drawLine(r.left(), r.top(), r.right(), r.top());
        }
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    };
    // White goes first, so the dark line wins where the two cross.
    border(outer.translated(1, 1), Qt::white);
    border(outer, QColor(64, 64, 64));
    if (!caption.isEmpty()) {
        QPalette colours = palette();
        // The inactive colours are left aside, so the title looks the same when another window is
        // in front.
        colours.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
        style()->drawItemText(&painter, QRect(textLeft, 0, gap, metrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, colours, isEnabled(),
                              caption, QPalette::WindowText);
    }
}

int Frame::captionWidth() const { return fontMetrics().horizontalAdvance(title()); }

ShapeBox::ShapeBox(QWidget *parent, const QColor &color, bool filled)
    : QWidget(parent), m_color(color), m_filled(filled)
{
    // A mere outline lets clicks through to what lies under it; a filled box takes them.
    setAttribute(Qt::WA_TransparentForMouseEvents, !filled);
}

void ShapeBox::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ShapeBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_filled)
        painter.fillRect(rect(), m_color);
    else {
        painter.setPen(m_color);
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so both are
        // reduced to keep the right and bottom lines in view.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void raisedBox(QWidget *parent, int left, int top, int right, int bottom, const QStringList &lineNames)
{
    const QColor dark = parent->palette().color(QPalette::WindowText);
    // Corners are converted one by one and sizes taken from their differences, so two boxes
    // sharing a coordinate meet on the same pixel.
    const int x1 = px(left), y1 = px(top), x2 = px(right), y2 = px(bottom);
    struct Edge { QRect rect; QColor colour; };
    // The dark edges are 2 pixels thick and straddle the corner: with x2 at 50, the right one
    // covers columns 49 and 50.
    const Edge edges[4] = {
        {QRect(x1, y1, x2 - x1, 1), Qt::white},        // top
        {QRect(x1, y1, 1, y2 - y1), Qt::white},        // left
        {QRect(x2 - 1, y1, 2, y2 - y1 + 1), dark},     // right
        {QRect(x1, y2 - 1, x2 - x1 + 1, 2), dark},     // bottom
    };
    for (int i = 0; i < 4; ++i) {
        auto *line = new ShapeBox(parent, edges[i].colour);
        // Names follow the order top, left, right, bottom; a list that is too short leaves the
        // remaining lines with an empty name.
        line->setObjectName(lineNames.value(i));
        line->setGeometry(edges[i].rect);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Sent behind its siblings, so that the line does not cover the controls placed in the
        // box.
        line->lower();
    }
}

} // namespace kalmora
