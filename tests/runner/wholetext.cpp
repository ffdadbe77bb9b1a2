// Whether a one-line control shows its whole text: the width the text needs
// in the control's own font, against the width the control leaves it inside
// its frame and margins, both as the control itself paints them.
#include "driver.h"

#include "common/ui/fields.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace scenarios {

namespace {

// The style option a control paints itself with (its own filling of it is
// protected; a pointer to the member taken through a subclass reaches it).
template <class Control, class Option>
struct StyleOption : Control {
    static Option of(const Control *control)
    {
        Option option;
        (control->*(&StyleOption::initStyleOption))(&option);
        return option;
    }
};

// A line edit draws its text in the style's contents rectangle less its text
// margins and two pixels on each side, and scrolls it as soon as the text and
// the caret after it are wider than that.
TextRoom lineEditRoom(const QLineEdit *edit)
{
    const QStyleOptionFrame option = StyleOption<QLineEdit, QStyleOptionFrame>::of(edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    const QString text = edit->displayText();
    return {text, QFontMetrics(edit->font()).horizontalAdvance(text) + 1, contents.width() - 2 * 2};
}

// A label draws its text inside its frame less its margin, and less its
// indent on an aligned side (half an "x" when framed and no indent is set).
TextRoom labelRoom(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QString text = label->buddy() ? withoutMnemonics(label->text()) : label->text();
    int needed = 0;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        needed = qMax(needed, metrics.horizontalAdvance(line));
    }
    int available = label->contentsRect().width() - 2 * label->margin();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(u'x') / 2 - label->margin();
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (indent > 0)
        available -= indent * ((align & Qt::AlignLeft ? 1 : 0) + (align & Qt::AlignRight ? 1 : 0));
    return {text, needed, available};
}

// A calculator's label draws its caption in its text rectangle, each line
// (or each wrapped line) as wide as the caption needs.
TextRoom clickLabelRoom(const kalmora::ClickLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QString text = withoutMnemonics(label->text());
    int needed = 0;
    for (const QString &line : text.split(u'\n'))
        needed = qMax(needed, metrics.horizontalAdvance(line));
    return {text, needed, label->textRect().width()};
}

// Buttons, option buttons and check boxes draw their caption in the text
// rectangle their style gives them.
template <class Button>
TextRoom buttonRoom(const Button *button, QStyle::SubElement textArea)
{
    const QStyleOptionButton option = StyleOption<Button, QStyleOptionButton>::of(button);
    const QString text = withoutMnemonics(button->text());
    const QRect area = button->style()->subElementRect(textArea, &option, button);
    return {text, QFontMetrics(button->font()).horizontalAdvance(text), area.width()};
}

} // namespace

std::optional<TextRoom> textRoom(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return lineEditRoom(edit);
    if (auto *label = qobject_cast<const QLabel *>(control))
        return labelRoom(label);
    if (auto *label = qobject_cast<const kalmora::ClickLabel *>(control))
        return clickLabelRoom(label);
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return buttonRoom(button, QStyle::SE_PushButtonContents);
    if (auto *option = qobject_cast<const QRadioButton *>(control))
        return buttonRoom(option, QStyle::SE_RadioButtonContents);
    if (auto *box = qobject_cast<const QCheckBox *>(control))
        return buttonRoom(box, QStyle::SE_CheckBoxContents);
    return std::nullopt;
}

} // namespace scenarios
