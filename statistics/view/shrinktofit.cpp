/*
 * Steps the font down a pixel at a time until the caption's measured width fits between the
 * label's margins or the size reaches 8.
 */
#include "statistics/view/shrinktofit.h"
#include "common/ui/fields.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace kalmora::statistics {

void shrinkToFit(ClickLabel *label)
{
    QFont font = label->font();
    int size = QFontInfo(font).pixelSize();
    const int room = label->width() - 2 * label->margin() - 2;
    while (size > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPixelSize(--size);
    label->setFont(font);
}

} // namespace kalmora::statistics
