// One-line fields that keep their text whole: when the text is wider than
// the field, the field's font shrinks a pixel at a time until the text fits,
// and grows back when a shorter text comes. A text the program wrote that is
// too long even in the smallest readable font widens the field to the left
// (never past its parent's left edge) until the next text; a text a person
// typed stays in the field's place and is shown whole in its tooltip.
#pragma once

#include <QFont>
#include <QLineEdit>

namespace kalmora {

// The smallest font a field or label shrinks to, in pixels: the smallest
// still read.
inline constexpr int kSmallestTextPixels = 7;

class FittedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FittedLineEdit(QWidget *parent = nullptr);

    // The font the field shows when its text fits. Without one, the field
    // takes its parent's.
    void setNaturalFont(const QFont &font);
    bool hasNaturalFont() const { return m_hasNatural; }
    QFont naturalFont() const { return m_natural; }
    // Shrinks or restores the font for the text shown now.
    void fitText();
    // The width the field leaves its text: its contents less its margins,
    // as the line edit lays its text out.
    int textRoom() const;

protected:
    // The program writes the text (the field may widen for it).
    void setWrittenText(const QString &text);
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyFont(const QFont &font, int shrunk);
    void setOwnGeometry(const QRect &geometry);
    void widenFor(int missing);

    QFont m_natural;
    bool m_hasNatural = false;
    int m_shrunk = 0;      // the pixel size the field shrank to, 0 when it shows its natural font
    bool m_fitting = false;
    bool m_tip = false;    // the tooltip is ours, the whole of a text too long
    bool m_written = false;   // the text shown is the program's, not typed
    QRect m_placed;        // where the field was placed, while it is widened
    bool m_widening = false;
};

// The width a line edit's text needs in `font`, as the line edit lays it
// out (the caret after it included).
int textWidth(const QFont &font, const QString &text);

} // namespace kalmora
