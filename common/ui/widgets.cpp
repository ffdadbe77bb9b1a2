/*
 * Builds the controls of a window and puts them in their places. A builder constructs its widget
 * under the given parent, then passes it to place(), which names it and turns the twips into
 * pixels relative to that parent. Controls made from a caption and a parent alone share the
 * captioned template; the others are constructed directly. holdsPlacedControls() sorts the
 * finished widgets for code that walks the widget tree.
 */
#include "common/ui/widgets.h"
#include "common/ui/fields.h"
#include "common/ui/maskedbox.h"
#include "common/ui/twips.h"

#include <QCheckBox>
#include <QColor>
#include <QPalette>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kalmora {

void place(QWidget *widget, const QString &name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    // The four values are rounded to whole pixels separately: 112 twips give (112 + 7) / 15 = 7,
    // and 113 give 8.
    widget->setGeometry(twipsRect(left, top, width, height));
}

bool holdsPlacedControls(const QWidget *widget)
{
    // The cast accepts subclasses too, so a Frame made by frame() counts as a container.
    if (qobject_cast<const QGroupBox *>(widget))
        return true;
    // A panel with a caption of its own (a QLabel) that controls are placed
    // on: "Taux moyen pour cinq (5) placements" holds fifteen fields.
    if (qobject_cast<const QLabel *>(widget))
        return widget->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
    // The classes are compared exactly. A cast to QWidget would succeed for buttons and edit
    // fields as well, and their inner parts would then be taken for placed controls.
    const QMetaObject *kind = widget->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject;
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    // Works on a copy of the palette so that the other roles, such as the text colour, stay as
    // they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour unless this is set; without it the palette
    // change would not show.
    widget->setAutoFillBackground(true);
}

ClickLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                  int height, bool bordered)
{
    auto *widget = new ClickLabel(caption, parent, bordered);
    place(widget, name, left, top, width, height);
    return widget;
}

MaskEdBox *maskedBox(QWidget *parent, const QString &name, const QString &mask, int left, int top, int width,
                     int height)
{
    auto *widget = new MaskEdBox(mask, parent);
    place(widget, name, left, top, width, height);
    return widget;
}

TextBox *textBox(QWidget *parent, const QString &name, int left, int top, int width, int height,
                 bool rightAligned)
{
    auto *widget = new TextBox(parent, rightAligned ? Qt::AlignRight : Qt::AlignLeft);
    place(widget, name, left, top, width, height);
    return widget;
}

namespace {
// A control made from its caption, placed.
template <class Control>
Control *captioned(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                   int height)
{
    // Control needs a constructor taking the caption first and the parent second.
    auto *widget = new Control(caption, parent);
    place(widget, name, left, top, width, height);
    return widget;
}
} // namespace

QRadioButton *optionButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                           int width, int height)
{
    auto *widget = captioned<QRadioButton>(parent, name, caption, left, top, width, height);
    // Every option button goes into a QButtonGroup of its window: the groups
    // cross tabs and frames, which automatic exclusivity cannot do.
    widget->setAutoExclusive(false);
    return widget;
}

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                    int height)
{
    return captioned<QCheckBox>(parent, name, caption, left, top, width, height);
}

QPushButton *commandButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                           int width, int height)
{
    return captioned<QPushButton>(parent, name, caption, left, top, width, height);
}

ListBox *listBox(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *widget = new ListBox(parent);
    place(widget, name, left, top, width, height);
    return widget;
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                 int height)
{
    return captioned<Frame>(parent, name, caption, left, top, width, height);
}

} // namespace kalmora
