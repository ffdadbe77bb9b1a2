// A column of form rows, each a caption, its field and a unit after it,
// placed in twips: the frames and tabs that read one value per line.
#pragma once

#include <QString>

class QWidget;

namespace kalmora {

class ClickLabel;
class MaskEdBox;
class TextBox;

// Where one kind of control stands in every row: its left edge and size,
// and how far below the row's top it sits (negative: above).
struct FormColumn {
    int left = 0;
    int width = 0;
    int height = 285;
    int offset = 0;
};

struct FormRows {
    QWidget *parent = nullptr;
    int firstTop = 0;             // top of row 0
    int pitch = 0;                // from one row's top to the next
    FormColumn captions;
    FormColumn fields;
    FormColumn units;
    bool wrapCaptions = false;    // captions on two lines

    int top(int row) const { return firstTop + row * pitch; }

    ClickLabel *caption(const QString &name, const QString &text, int row) const;
    TextBox *field(const QString &name, int row) const;
    MaskEdBox *maskedField(const QString &name, const QString &mask, int row) const;
    ClickLabel *unit(const QString &name, const QString &text, int row) const;
};

} // namespace kalmora
