// Keeping a one-line field's text whole: when the text is wider than the
// field, the field's font shrinks a pixel at a time until the text fits, and
// grows back when a shorter text comes.
#pragma once

#include <QFont>

class QLineEdit;

namespace kalmora {

class TextFit {
public:
    // The font the field shows when its text fits. Without one, the field
    // takes its parent's font.
    void setNaturalFont(QLineEdit *field, const QFont &font);
    bool hasNaturalFont() const { return m_hasNatural; }
    QFont naturalFont() const { return m_natural; }
    // Chooses the font for the field's text, given the width the field
    // leaves its text (its contents less the line edit's own margins). A
    // text too long for the field even in the smallest font is shown whole
    // in the field's tooltip.
    void fit(QLineEdit *field, int room);
    // True while the fit itself is changing the field's font.
    bool fitting() const { return m_fitting; }

    // The smallest font a field shrinks to, in pixels: the smallest still
    // read.
    static constexpr int kSmallest = 7;

private:
    void apply(QLineEdit *field, const QFont &font, int shrunk);

    QFont m_natural;
    bool m_hasNatural = false;
    int m_shrunk = 0;      // the pixel size the field shrank to, 0 when it shows its natural font
    bool m_fitting = false;
    bool m_tip = false;    // the tooltip is ours, the whole of a text too long
};

// The width a line edit's text needs in `font`, as the line edit lays it
// out (the caret after it included).
int textWidth(const QFont &font, const QString &text);

} // namespace kalmora
