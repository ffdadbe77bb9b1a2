/*
 * Looks over the visible controls after a command and returns the first fault found: a garbled
 * number in a shown text, or a result that does not fit its control. To tell results from input,
 * it remembers what the user typed in each field and the caption each label had when first seen.
 * after() goes through the windows, look() through the controls of one window, and the helpers
 * above them read texts and build the names used in the report.
 */
#include "watch.h"
#include "garbage.h"

#include "app/frame/calcwindow.h"
#include "app/shell/kalmora.h"
#include "common/ui/fields.h"
#include "common/ui/maskedbox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace scenarios {

namespace {

// The name a scenario line gives the control, when its name leads to it alone.
QString targetOf(const QWidget *widget, QWidget *window, const QString &windowName)
{
    // Names beginning with qt_ belong to the inner parts of Qt's own widgets, which a scenario
    // does not address.
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")))
        return QString();
    // A name shared by two controls leads to neither, so it counts as no name and where()
    // describes the control instead.
    return window->findChildren<QWidget *>(name).size() == 1 ? windowName + u'.' + name : QString();
}

QString where(const QWidget *widget, QWidget *window, const QString &windowName)
{
    const QString target = targetOf(widget, window, windowName);
    return target.isEmpty() ? QStringLiteral("%1: %2").arg(windowName, describe(widget, window)) : target;
}

// The texts a control shows: its own, or every cell of a grid or list.
QStringList textsOf(const QWidget *widget)
{
    // Goes through the model, so cells scrolled out of view are read as well. Only top-level rows
    // are visited.
    if (auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        QStringList cells;
        const QAbstractItemModel *model = view->model();
        if (!model)
            return cells;
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
        return cells;
    }
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QLabel *>(widget)
        || qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QGroupBox *>(widget))
        return {shownText(widget)};
    return {};
}

// The text of a label shown on one line: a caption, or a result written
// into it. None for any other control, or a label that wraps its words.
std::optional<QString> oneLineLabelText(const QWidget *widget)
{
    // Rich text is left out here because its markup is not what the label shows. ClickLabel is
    // tried separately below.
    if (auto *label = qobject_cast<const QLabel *>(widget); label && !label->wordWrap()
                                                            && label->textFormat() != Qt::RichText)
        return label->text();
    if (auto *label = qobject_cast<const kalmora::ClickLabel *>(widget); label && !label->wordWrap())
        return label->text();
    return std::nullopt;
}

bool isInputField(const QWidget *widget) { return qobject_cast<const kalmora::MaskEdBox *>(widget) != nullptr; }

} // namespace

void Watch::follow(QLineEdit *edit)
{
    // A field of a window closed since may have left its address to this one.
    if (m_followed.value(edit))
        return;
    m_followed.insert(edit, edit);
    // Drops the text noted for an earlier field at the same address, which would otherwise pass
    // for this one's input.
    m_userText.remove(edit);
    // textEdited comes with edits by the user and not with setText(), so a text the program writes
    // is never noted as typed. Each stage of typing is kept: 12 leaves both 1 and 12 in m_typed.
    QObject::connect(edit, &QLineEdit::textEdited, &m_context, [this, edit](const QString &text) {
        m_userText.insert(edit, text);
        m_typed.insert(text);
    });
}

std::optional<Finding> Watch::after(const Command &)
{
    if (auto found = look(&m_main, QStringLiteral("Kalmora")))
        return found;
    // Windows without a name are passed over, as a report could not name them. The main window has
    // already been searched.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != &m_main && top->isVisible() && !top->objectName().isEmpty())
            if (auto found = look(top, top->objectName()))
                return found;
    return std::nullopt;
}

std::optional<Finding> Watch::look(QWidget *window, const QString &windowName)
{
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        // A control of a calculator window is named after that window.
        QWidget *owner = window;
        QString ownerName = windowName;
        // Climbs from the control, so the nearest calculator window gives the name. Without one,
        // the control belongs to the window being searched.
        for (QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
            if (qobject_cast<kalmora::CalcWindow *>(w)) {
                owner = w;
                ownerName = w->objectName();
                break;
            }
        for (const QString &text : textsOf(widget)) {
            // What the user typed is not the program's doing, even when another control repeats
            // it.
            if (text.isEmpty() || m_typed.contains(text))
                continue;
            const QString garbage = garbageIn(text);
            if (!garbage.isEmpty())
                return Finding{{QStringLiteral("no inf, nan, exponent in an amount or negative zero"),
                                QStringLiteral("%1 shows %2").arg(where(widget, owner, ownerName), garbage)},
                               QString()};
        }
        const std::optional<QString> labelText = oneLineLabelText(widget);
        auto *edit = qobject_cast<QLineEdit *>(widget);
        bool result = false;
        if (edit) {
            follow(edit);
            // If the user typed 12 and the field now reads 12,00, the program wrote it and it is a
            // result. A field nobody typed in counts as soon as it holds text.
            result = !isInputField(edit) && !edit->text().isEmpty() && m_userText.value(edit) != edit->text();
        } else if (labelText) {
            // The first caption seen becomes the reference, so a label is not a result on its
            // first look, only once its text has changed.
            Caption &first = m_firstCaption[widget];
            if (!first.label) {
                first = Caption{widget, *labelText};
            }
            result = *labelText != first.text && !labelText->isEmpty() && !Qt::mightBeRichText(*labelText);
        }
        if (!result)
            continue;
        const std::optional<TextRoom> room = textRoom(widget);
        // Needing exactly the room available still counts as whole.
        if (room && room->needed > room->available)
            return Finding{{QStringLiteral("every result whole"),
                            QStringLiteral("%1 \"%2\" needs %3 px, has %4 px")
                                .arg(where(widget, owner, ownerName), room->text)
                                .arg(room->needed)
                                .arg(room->available)},
                           targetOf(widget, owner, ownerName)};
    }
    return std::nullopt;
}

} // namespace scenarios
