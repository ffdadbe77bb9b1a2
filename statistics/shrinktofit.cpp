/*
 * Lowers a label's font one pixel at a time until its text fits the width inside the margins, or
 * the size is down to 8.
 */
#include "statistics/shrinktofit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace kalmora::statistics {

void shrinkToFit(QLabel *label)
{
    QFont font = label->font();
    int size = QFontInfo(font).pixelSize();
    const int room = label->contentsRect().width() - 2 * label->margin() - 2;
    while (size > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPixelSize(--size);
    label->setFont(font);
}

} // namespace kalmora::statistics
