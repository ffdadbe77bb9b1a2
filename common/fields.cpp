#include "common/fields.h"
#include "common/twips.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QMouseEvent>
#include <QPainter>

namespace kalmora {

TextBox::TextBox(QWidget *parent, Qt::Alignment align) : QLineEdit(parent)
{
    setAlignment(align | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
    connect(this, &QLineEdit::textEdited, this, &TextBox::takeOwnSize);
}

void TextBox::write(const QString &text)
{
    if (text == this->text()) {
        emit changed();
    } else {
        setText(text);
        showWhole();
    }
}

int TextBox::textWidth() const { return fontMetrics().horizontalAdvance(displayText()) + 1; }

// A line edit draws its text in the style's contents rectangle less its text
// margins and two pixels on each side.
int TextBox::roomForText() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).width() - 2 * 2;
}

void TextBox::takeOwnSize()
{
    if (!m_fitted)
        return;
    m_fitted = false;
    setFont(QFont());   // the parent's font again
    if (m_ownGeometry.isValid())
        setGeometry(m_ownGeometry);
    m_ownGeometry = QRect();
}

void TextBox::showWhole()
{
    takeOwnSize();
    if (textWidth() <= roomForText())
        return;
    m_fitted = true;
    QFont smaller = font();
    const qreal own = smaller.pointSizeF();   // -1 for a font sized in pixels: not shrunk
    for (qreal size = own * 0.95; own > 0 && size >= own * 0.7 && textWidth() > roomForText(); size -= own * 0.05) {
        smaller.setPointSizeF(size);
        setFont(smaller);
    }
    const int missing = textWidth() - roomForText();
    if (missing <= 0)
        return;
    m_ownGeometry = geometry();
    QRect grown = geometry();
    grown.setLeft(qMax(0, grown.left() - missing));
    setGeometry(grown);
    raise();
}

ClickLabel::ClickLabel(const QString &caption, QWidget *parent, bool bordered) : QLabel(caption, parent)
{
    if (bordered) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setWordWrap(true);
    }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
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

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0) {
        setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
        emit clicked();
    }
}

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
