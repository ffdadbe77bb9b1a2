#include "common/ui/fields.h"
#include "common/core/currency.h"
#include "common/ui/accessiblenames.h"
#include "common/ui/kalmorastyle.h"
#include "common/ui/textfit.h"
#include "common/ui/twips.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <qdrawutil.h>
#include <algorithm>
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
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto *view = qobject_cast<const QWidget *>(parent());
        if (view && !view->hasFocus())
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        fitFont(option, view);
    }

private:
    // A counter's one item shows whole: its font shrinks a pixel at a time,
    // as a field's does, where the style would cut the text with "…".
    static void fitFont(QStyleOptionViewItem *option, const QWidget *view)
    {
        const QStyle *style = view ? view->style() : QApplication::style();
        // The style's text margins, and a pixel each side for its rounding.
        const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 2);
        const int room = option->rect.width() - margins;
        QFont font = option->font;
        int pixels = QFontInfo(font).pixelSize();
        while (pixels > kSmallestTextPixels && QFontMetrics(font).horizontalAdvance(option->text) > room) {
            font.setPixelSize(--pixels);
            option->font = font;
            option->fontMetrics = QFontMetrics(font);
        }
    }
};

// How a screen reader sees a label: a button with a press action while the
// label is clickable, static text otherwise. Both read the caption without
// its shortcut marks.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(ClickLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QAccessible::Role role() const override
    {
        return label()->isClickable() ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
            return shownCaption(label()->text());
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && pressable())
            label()->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && pressable() && !label()->shortcut().isEmpty())
            return {label()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
private:
    ClickLabel *label() const { return static_cast<ClickLabel *>(widget()); }
    bool pressable() const { return label()->isClickable() && label()->isEnabled(); }
};

QAccessibleInterface *labelAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1StringView(ClickLabel::staticMetaObject.className()))
        return nullptr;
    auto *label = qobject_cast<ClickLabel *>(object);
    return label ? new LabelAccessible(label) : nullptr;
}

void installLabelAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(labelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

bool clicksPushButton(const QKeyEvent *event)
{
    const int key = event->key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter)
           && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void fitTexts(QWidget *root)
{
    for (ClickLabel *label : root->findChildren<ClickLabel *>())
        label->fitText();
    for (FittedLineEdit *field : root->findChildren<FittedLineEdit *>())
        field->fitText();
}

TextBox::TextBox(QWidget *parent, Qt::Alignment align) : FittedLineEdit(parent)
{
    setAlignment(align | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_restating)
            emit changed();
    });
    connect(&currencyNotifier(), &CurrencyNotifier::changed, this, &TextBox::currencyChange);
}

void TextBox::currencyChange()
{
    const QString shown = withCurrencySign(text());
    if (shown == text())
        return;
    const int caret = cursorPosition();
    m_restating = true;
    setText(shown);
    m_restating = false;
    setCursorPosition(caret);
}

void TextBox::write(const QString &text)
{
    if (text == this->text())
        emit changed();
    else
        setWrittenText(text);
}

ClickLabel::ClickLabel(const QString &caption, QWidget *parent, bool bordered) : QAbstractButton(parent)
{
    // A button takes the focus and the button colours; a label takes neither
    // until it is made clickable.
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::WindowText);
    setBackgroundRole(QPalette::Window);
    installLabelAccessibility();
    connect(&currencyNotifier(), &CurrencyNotifier::changed, this, &ClickLabel::currencyChange);
    m_bordered = bordered;
    m_wordWrap = bordered;
    setText(caption);
}

void ClickLabel::setClickable(bool clickable)
{
    m_clickable = clickable;
    setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
    setShortcut(clickable ? QKeySequence::mnemonic(text()) : QKeySequence());
}

// Only a clickable label takes the mouse: a press on any other goes on to
// the widget under it, as on a QLabel.
bool ClickLabel::hitButton(const QPoint &pos) const { return m_clickable && QAbstractButton::hitButton(pos); }

// Space comes from QAbstractButton; Enter clicks as on a push button.
void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    if (m_clickable && clicksPushButton(event)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// QAbstractButton takes the caption's mnemonic as its shortcut; a label
// that does nothing leaves the key to whoever else has it.
void ClickLabel::currencyChange()
{
    const QString shown = withCurrencySign(text());
    if (shown != text())
        setText(shown);
}

void ClickLabel::setText(const QString &text)
{
    QAbstractButton::setText(text);
    if (!m_clickable)
        setShortcut(QKeySequence());
    fitText();
}

// The text's place changed: fit the font to it and paint again.
void ClickLabel::layOutAgain()
{
    fitText();
    update();
}

void ClickLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    layOutAgain();
}

void ClickLabel::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    layOutAgain();
}

void ClickLabel::setBordered(bool bordered)
{
    m_bordered = bordered;
    layOutAgain();
}

void ClickLabel::setMargin(int margin)
{
    m_margin = margin;
    layOutAgain();
}

QRect ClickLabel::textRect() const { return textRect(fontMetrics()); }

void ClickLabel::keepClearOf(QWidget *sibling)
{
    if (m_clearOf)
        m_clearOf->removeEventFilter(this);
    m_clearOf = sibling;
    if (sibling)
        sibling->installEventFilter(this);
    layOutAgain();
}

// The sibling kept clear of moved or changed size: the caption wraps anew.
bool ClickLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_clearOf && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        layOutAgain();
    return QAbstractButton::eventFilter(watched, event);
}

QRect ClickLabel::textRect(const QFontMetrics &metrics) const
{
    const int inset = (m_bordered ? 1 : 0) + m_margin;
    QRect room = rect().adjusted(inset, inset, -inset, -inset);
    const int indent = m_bordered ? metrics.horizontalAdvance(u'x') / 2 - m_margin : 0;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), m_alignment);
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    if (m_clearOf && m_clearOf->parentWidget() == parentWidget()) {
        const QRect over = m_clearOf->geometry().translated(-pos());
        if (over.intersects(rect()) && over.left() > room.left())
            room.setRight(std::min(room.right(), over.left() - 1 - metrics.horizontalAdvance(u'x') / 2));
    }
    return room;
}

// The text's width against the room's, and its height against the room's
// before any indent.
bool ClickLabel::fits(const QFont &font) const
{
    const QFontMetrics metrics(font);
    const int width = textRect(metrics).width();
    const QString shown = shownCaption(text());
    if (m_wordWrap) {
        const int inset = (m_bordered ? 1 : 0) + m_margin;
        const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, shown);
        return needed.width() <= width && needed.height() <= qMax(height() - 2 * inset, metrics.height());
    }
    for (const QString &line : shown.split(u'\n'))
        if (metrics.horizontalAdvance(line) > width)
            return false;
    return true;
}

void ClickLabel::applyFont(const QFont &font)
{
    m_fitting = true;
    setFont(font);
    m_fitting = false;
}

void ClickLabel::fitText()
{
    const QFont inherited = parentWidget() ? parentWidget()->font() : QApplication::font();
    const QFont natural = m_natural ? m_natural->resolve(inherited) : inherited;
    const int full = natural.pixelSize() > 0 ? natural.pixelSize() : QFontInfo(natural).pixelSize();
    int pixels = full;
    QFont candidate = natural;
    if (!text().isEmpty()) {
        while (pixels > kSmallestTextPixels && !fits(candidate))
            candidate.setPixelSize(--pixels);
    }
    const int shrunk = pixels == full ? 0 : pixels;
    if (shrunk == m_shrunk && (shrunk == 0 || candidate == m_shrunkFont))
        return;
    m_shrunk = shrunk;
    m_shrunkFont = candidate;
    applyFont(shrunk ? candidate : m_natural.value_or(QFont()));
}

void ClickLabel::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    fitText();
}

// A font set on the label is its natural font from now on; the parent's
// font reaching a shrunk label (a zoom) leaves the label's shrunk font as it
// was, and the label fits again from the parent's.
void ClickLabel::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() != QEvent::FontChange || m_fitting)
        return;
    if (m_shrunk == 0 || font() != m_shrunkFont) {
        m_natural = testAttribute(Qt::WA_SetFont) ? std::optional<QFont>(font()) : std::nullopt;
        m_shrunk = 0;
    }
    fitText();
}

void ClickLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    if (m_bordered)
        qDrawPlainRect(&painter, rect(), option.palette.color(QPalette::WindowText), 1);
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int flags = int(QStyle::visualAlignment(direction, m_alignment)) | Qt::TextExpandTabs | Qt::TextShowMnemonic
                | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    if (m_wordWrap)
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, textRect(), flags, option.palette, isEnabled(), text(), QPalette::WindowText);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    const int inset = m_bordered ? 2 : 1;
    focus.rect = rect().adjusted(inset, inset, -inset, -inset);
    focus.backgroundColor = option.palette.color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, &ListBox::clicked);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &ListBox::verticalScrollBarActionTriggered);
    connect(this, &QObject::objectNameChanged, this, &ListBox::nameArrows);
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
        setItemDelegate(new CounterDelegate(this));
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        nameArrows();
        fillWithItems();
    }
}

void ListBox::nameArrows()
{
    if (m_counter)
        verticalScrollBar()->setObjectName(objectName() + QStringLiteral(".arrows"));
}

// QScrollBar::actionTriggered comes with the slider already at its new
// position, which counts whole items (ScrollPerItem): that item is chosen.
void ListBox::verticalScrollBarActionTriggered(int action)
{
    const int row = verticalScrollBar()->sliderPosition();
    if (!m_counter || action == QAbstractSlider::SliderNoAction || row < 0 || row >= count())
        return;
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    emit clicked();
}

// Each item of a counter as high as the box shows.
void ListBox::fillWithItems()
{
    if (!m_counter)
        return;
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
    const int before = currentRow();
    const QString chosen = selectedText();
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (m_counter && arrow && chosen.isEmpty() && event->modifiers() == Qt::NoModifier && count() > 0) {
        setCurrentRow(qMax(before, 0), QItemSelectionModel::ClearAndSelect);
        emit clicked();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
    if (currentRow() >= 0 && (currentRow() != before || selectedText() != chosen)) {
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
    const QRect outer(0, top, width() - 2, height() - top - 2);
    const QString caption = title();
    const int textLeft = metrics.averageCharWidth();
    const int gap = caption.isEmpty() ? 0 : captionWidth() + 4;
    auto border = [&](const QRect &r, const QColor &colour) {
        painter.setPen(colour);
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
    border(outer.translated(1, 1), Qt::white);
    border(outer, QColor(64, 64, 64));
    if (!caption.isEmpty()) {
        QPalette colours = palette();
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
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void raisedBox(QWidget *parent, int left, int top, int right, int bottom, const QStringList &lineNames)
{
    const QColor dark = parent->palette().color(QPalette::WindowText);
    const int x1 = px(left), y1 = px(top), x2 = px(right), y2 = px(bottom);
    struct Edge { QRect rect; QColor colour; };
    const Edge edges[4] = {
        {QRect(x1, y1, x2 - x1, 1), Qt::white},        // top
        {QRect(x1, y1, 1, y2 - y1), Qt::white},        // left
        {QRect(x2 - 1, y1, 2, y2 - y1 + 1), dark},     // right
        {QRect(x1, y2 - 1, x2 - x1 + 1, 2), dark},     // bottom
    };
    for (int i = 0; i < 4; ++i) {
        auto *line = new ShapeBox(parent, edges[i].colour);
        line->setObjectName(lineNames.value(i));
        line->setGeometry(edges[i].rect);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->lower();
    }
}

} // namespace kalmora
