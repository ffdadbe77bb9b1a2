// The contrast of a control's text with its ground, measured on its pixels
// as drawn in its window, in its current state (dimmed included): in the
// rectangle its text takes inside its frame and margins, the most frequent
// colour is the ground, and the drawn colour farthest from it in luminance
// is the text's. Ratios and luminance as WCAG 2 defines them.
#include "driver.h"
#include "styleoption.h"

#include "common/ui/fields.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

namespace scenarios {

namespace {

// The relative luminance of an sRGB colour, from 0 (black) to 1 (white).
double relativeLuminance(const QColor &colour)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// Where a control draws its text and how it aligns it, in its own coordinates.
struct TextArea {
    QString text;
    QRect rect;
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
};

template <class Button>
TextArea buttonArea(const Button *button, QStyle::SubElement contents, int flags)
{
    const QStyleOptionButton option = StyleOption<Button, QStyleOptionButton>::of(button);
    return {withoutMnemonics(button->text()), button->style()->subElementRect(contents, &option, button), flags};
}

std::optional<TextArea> textArea(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control)) {
        const QStyleOptionFrame option = StyleOption<QLineEdit, QStyleOptionFrame>::of(edit);
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(edit->textMargins());
        return TextArea{edit->displayText(), contents.adjusted(2, 0, -2, 0), int(edit->alignment())};
    }
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        const int margin = label->margin();
        return TextArea{label->text(), label->contentsRect().adjusted(margin, margin, -margin, -margin),
                        int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
    }
    if (auto *label = qobject_cast<const kalmora::ClickLabel *>(control))
        return TextArea{withoutMnemonics(label->text()), label->textRect(),
                        int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return buttonArea(button, QStyle::SE_PushButtonContents, Qt::AlignCenter);
    if (auto *option = qobject_cast<const QRadioButton *>(control))
        return buttonArea(option, QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter);
    if (auto *box = qobject_cast<const QCheckBox *>(control))
        return buttonArea(box, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter);
    return std::nullopt;
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<Contrast> textContrast(QWidget *control, QString &why)
{
    const std::optional<TextArea> area = textArea(control);
    if (!area) {
        why = QStringLiteral("a %1, no field, label or button").arg(QString::fromLatin1(control->metaObject()->className()));
        return std::nullopt;
    }
    if (area->text.trimmed().isEmpty()) {
        why = QStringLiteral("no text");
        return std::nullopt;
    }
    if (!control->isVisible()) {
        why = QStringLiteral("not shown");
        return std::nullopt;
    }
    // The box the text's lines take, less the blank sides of the area: a
    // focus mark or a border beside the text stays out of the count.
    const QRect textBox = control->style()->itemTextRect(control->fontMetrics(), area->rect, area->flags,
                                                         control->isEnabled(), area->text) & area->rect;
    const QRect measured = textBox.isEmpty() ? area->rect : textBox;
    // Drawn by the window, so that the parents' grounds show through.
    QWidget *window = control->window();
    const QImage image = window->grab(QRect(control->mapTo(window, measured.topLeft()), measured.size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    if (counts.isEmpty()) {
        why = QStringLiteral("no pixel drawn");
        return std::nullopt;
    }
    QRgb ground = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(ground))
            ground = it.key();
    const double groundLuminance = relativeLuminance(QColor(ground));
    QRgb text = ground;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (std::abs(relativeLuminance(QColor(it.key())) - groundLuminance)
            > std::abs(relativeLuminance(QColor(text)) - groundLuminance))
            text = it.key();
    return Contrast{contrastRatio(QColor(ground), QColor(text)), QColor(ground), QColor(text)};
}

} // namespace scenarios
