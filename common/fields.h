// The plain controls of the calculator windows, with the events the
// calculators rely on.
#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace kalmora {

// A text field whose change event runs on every edit by the user and every
// time the program writes into it, even the same text again, so that change
// cascades always run.
//
// A result the program writes is always shown whole: when it is wider than
// the field, the field's font shrinks (down to seven tenths of its size) and,
// if that is not enough, the field grows to the left over what stands beside
// it. The field takes its own size and font back as soon as a text fits
// again or the user edits it.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr, Qt::Alignment align = Qt::AlignRight);
    // The program writes a text into the field; runs its change event.
    void write(const QString &text);
signals:
    void changed();
private:
    void showWhole();
    void takeOwnSize();
    int textWidth() const;
    int roomForText() const;
    QRect m_ownGeometry;   // valid while the field is grown
    bool m_fitted = false;
};

// A label that can be clicked; bordered labels have a single-line box.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString &caption, QWidget *parent = nullptr, bool bordered = false);
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A list box. Its click event runs when the user clicks an item (even the one
// already selected) and when the selection moves by keyboard.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);
    QString selectedText() const;   // the empty text when nothing is selected
signals:
    void clicked();
protected:
    void keyPressEvent(QKeyEvent *event) override;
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

} // namespace kalmora
