// The plain controls of the calculator windows, with the events the
// calculators rely on.
#pragma once

#include "common/textfit.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <optional>

namespace kalmora {

// A text field whose change event runs on every edit by the user and every
// time the program writes into it, even the same text again, so that change
// cascades always run. A text wider than the field shrinks the font, so no
// figure is ever cut.
class TextBox : public FittedLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr, Qt::Alignment align = Qt::AlignRight);
    // The program writes a text into the field; runs its change event.
    void write(const QString &text);
signals:
    void changed();
};

// A label that can be clicked; bordered labels have a single-line box. A
// label whose click does something is also a stop of the Tab key, shows a
// focus mark and acts on Space or Enter. A text that does not fit the label
// (wider than it on one line, or higher than it once wrapped) shrinks the
// label's font until it does: no figure shown in a label is ever cut.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString &caption, QWidget *parent = nullptr, bool bordered = false);
    // Shrinks or restores the font for the text shown now.
    void fitText();
    // The font the label shows when its text fits, when it has one of its
    // own (none when it takes its parent's).
    std::optional<QFont> naturalFont() const;
    // The label fills its ground, in its palette's background colour, as it
    // paints. Filled by the toolkit, the ground would make the label a hole
    // in the part of its frame and tab control to be painted.
    void setFillsOwnGround(bool fills);
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
private:
    QRect textRoom(const QFontMetrics &metrics) const;
    bool fits(const QFont &font) const;
    bool drawsPlainText() const;
    void paintPlainText();
    // The font the label had before it shrank, and what it was fitted for.
    QFont m_ownFont;
    bool m_inherits = true;
    int m_shrunk = 0;
    bool m_fitting = false;
    QString m_fittedText;
    QSize m_fittedSize;
    int m_fittedNatural = 0;
    bool m_ownGround = false;
};

// A list box. Its click event runs when the user clicks an item (even the one
// already selected) and when the selection moves by keyboard. A counter is a
// list box one item high whose arrows step through the items: each item
// fills the box, and the chosen item shows as chosen only while the counter
// has the focus (no item is chosen until one is clicked).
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
    bool m_counter = false;
};

// A frame: its title and a thin etched border (a dark line and a white one),
// painted directly, that shows on every page colour. Its controls are placed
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

// Fits the text of every field and label below `root` to its width again
// (after the fonts or sizes changed).
void fitTexts(QWidget *root);

} // namespace kalmora
