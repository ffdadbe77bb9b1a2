// The plain controls of the calculator windows, with the events the
// calculators rely on.
#pragma once

#include "common/ui/textfit.h"

#include <QAbstractButton>
#include <QColor>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include <optional>

class QKeyEvent;

namespace kalmora {

// A text field whose change event runs on every edit by the user and every
// time the program writes into it, even the same text again, so that change
// cascades always run. A text wider than the field shrinks the font, so no
// figure is ever cut. When the currency changes, the amounts it shows take
// the new sign, with no change event: their values are the same.
class TextBox : public FittedLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr, Qt::Alignment align = Qt::AlignRight);
    // The program writes a text into the field; runs its change event.
    void write(const QString &text);
signals:
    void changed();
private:
    void currencyChange();
    bool m_restating = false;
};

// A caption or a value on a page, drawn as a label: through the style, in
// the palette's WindowText colour, greyed by the palette when disabled, with
// an optional single-line box ("bordered"). It is a QAbstractButton, so a
// label made clickable gets Qt's own clicks, Space, shortcut (a caption's
// "&x"; "&&" shows an ampersand) and focus, plus Enter, and screen readers
// see a button with a press action. A label that is not clickable takes no
// focus, lets mouse presses through to what lies under it, and is static
// text to screen readers. A text that does not fit the label (wider than it
// on one line, or higher than it once wrapped) shrinks the label's font
// until it does, whenever the text, the font or the size changes: no figure
// shown in a label is ever cut. A background colour is filled by the
// widget's autoFillBackground, from the palette's Window colour. When the
// currency changes, the amounts in the caption take the new sign.
class ClickLabel : public QAbstractButton {
    Q_OBJECT
public:
    explicit ClickLabel(const QString &caption, QWidget *parent = nullptr, bool bordered = false);

    // A label whose click does something: a Tab stop with a focus mark, a
    // button to screen readers.
    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }

    // Sets the caption and fits the font to it.
    void setText(const QString &text);
    void clear() { setText(QString()); }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    void setBordered(bool bordered);
    // Blank pixels inside the box on every side, as QLabel::margin().
    int margin() const { return m_margin; }
    void setMargin(int margin);
    // Where the caption is drawn: inside the box, less the margin, and less
    // half an "x" on the aligned sides of a bordered label, as QLabel lays
    // out a framed text; and left of a control kept clear of.
    QRect textRect() const;
    // A sibling placed over the right end of the label (a field standing in
    // its box): the caption wraps before the sibling's left edge, wherever
    // the sibling is moved to (a zoom).
    void keepClearOf(QWidget *sibling);

    // Shrinks or restores the font for the text shown now.
    void fitText();
    // The font the label shows when its text fits, when it has one of its
    // own (none when it takes its parent's).
    std::optional<QFont> naturalFont() const { return m_natural; }

protected:
    bool hitButton(const QPoint &pos) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect textRect(const QFontMetrics &metrics) const;
    bool fits(const QFont &font) const;
    void layOutAgain();
    void currencyChange();
    void applyFont(const QFont &font);

    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wordWrap = false;
    bool m_bordered = false;
    int m_margin = 0;
    bool m_clickable = false;
    QPointer<QWidget> m_clearOf;
    std::optional<QFont> m_natural;   // the label's own font, none when it takes its parent's
    int m_shrunk = 0;                 // the pixel size it shrank to, 0 when it shows its natural font
    QFont m_shrunkFont;
    bool m_fitting = false;
};

// A list box. Its click event runs when the user clicks an item (even the one
// already selected) and when the selection moves by keyboard. A counter is a
// list box one item high whose arrows step through the items: each item
// fills the box, and the chosen item shows as chosen only while the counter
// has the focus (no item is chosen until one is clicked). Stepping a counter
// with its scroll bar - arrows, track, thumb or wheel - chooses the item it
// comes to and clicks it, as the keyboard's arrows do. The counter's scroll
// bar is named after it, "List1.arrows" for the counter "List1".
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);
    QString selectedText() const;   // the empty text when nothing is selected
    void setCounter(bool counter);
    bool isCounter() const { return m_counter; }
signals:
    void clicked();
protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
private:
    void fillWithItems();
    void verticalScrollBarActionTriggered(int action);
    void nameArrows();
    bool m_counter = false;
};

// A frame: a QGroupBox with its title and a thin etched border (a dark line
// and a white one) painted in its paintEvent, the title through the style's
// drawItemText, so that the border shows on every page colour. Its controls are placed
// in twips from its top-left corner.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString &title, QWidget *parent = nullptr);
protected:
    void paintEvent(QPaintEvent *event) override;
private:
    int captionWidth() const;
};

// A filled or outlined rectangle (also used for lines): its colour is the
// "color" property, which the acceptance runner reads.
class ShapeBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    explicit ShapeBox(QWidget *parent = nullptr, const QColor &color = Qt::white, bool filled = true);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
protected:
    void paintEvent(QPaintEvent *event) override;
private:
    QColor m_color;
    bool m_filled;
};

// A raised box drawn with four lines: white top and left edges, right and
// bottom edges in the window-text colour, two pixels wide. Coordinates in
// twips on `parent`; the lines get the four given object names.
void raisedBox(QWidget *parent, int left, int top, int right, int bottom,
               const QStringList &lineNames);

// Return or Enter, as a push button takes them to be clicked.
bool clicksPushButton(const QKeyEvent *event);

// Fits the text of every field and label below `root` to its width again
// (after the fonts or sizes changed).
void fitTexts(QWidget *root);

} // namespace kalmora
