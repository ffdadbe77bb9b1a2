/*
 * Each method takes left, width and height from its own column and the top from the row number,
 * then passes them to a helper with the shared parent.
 */
#include "common/ui/formrows.h"
#include "common/ui/fields.h"
#include "common/ui/maskedbox.h"
#include "common/ui/widgets.h"

namespace kalmora {

ClickLabel *FormRows::caption(const QString &name, const QString &text, int row) const
{
    // With firstTop 240, pitch 360 and offset 30, row 2 lands at 240 + 720 + 30 = 990.
    ClickLabel *made = label(parent, name, text, captions.left, top(row) + captions.offset, captions.width,
                             captions.height);
    made->setWordWrap(wrapCaptions);
    return made;
}

TextBox *FormRows::field(const QString &name, int row) const
{
    return textBox(parent, name, fields.left, top(row) + fields.offset, fields.width, fields.height);
}

MaskEdBox *FormRows::maskedField(const QString &name, const QString &mask, int row) const
{
    return maskedBox(parent, name, mask, fields.left, top(row) + fields.offset, fields.width, fields.height);
}

ClickLabel *FormRows::unit(const QString &name, const QString &text, int row) const
{
    // units.left does not follow the field's right edge, so widening fields may call for moving
    // units too.
    return label(parent, name, text, units.left, top(row) + units.offset, units.width, units.height);
}

} // namespace kalmora
