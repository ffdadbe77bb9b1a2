// What the person then sees: texts, states, the status text, message and
// input boxes, grids, lists, colours, the background, windows and tabs, the
// focus, the clipboard and texts cut short.
#include "driver.h"

#include "app/frame/calcwindow.h"
#include "app/shell/detailpanel.h"
#include "app/shell/kalmora.h"
#include "common/ui/tabcontrol.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

namespace scenarios {

namespace {

// The texts must be equal to the character, case and spaces included. The quotes in the failure
// make an empty text or a blank at the end visible.
std::optional<Failure> compare(const QString &expected, const QString &found)
{
    if (expected == found)
        return std::nullopt;
    return Failure{QStringLiteral("\"%1\"").arg(expected), QStringLiteral("\"%1\"").arg(found)};
}

QString quoted(const QString &text) { return QStringLiteral("\"%1\"").arg(text); }

// Red, green and blue in decimal, as in "255 0 0", with alpha left out. The colour checks join
// their arguments in the same form, so the two can be compared as texts.
QString colourText(const QColor &c) { return QStringLiteral("%1 %2 %3").arg(c.red()).arg(c.green()).arg(c.blue()); }

// `ok` tells an empty list, which is a valid result, from an object that has no list at all.
QStringList listItems(const QObject *object, bool &ok)
{
    QStringList items;
    ok = true;
    if (auto *list = qobject_cast<const QListWidget *>(object)) {
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
    } else if (auto *combo = qobject_cast<const QComboBox *>(object)) {
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    } else {
        ok = false;
    }
    return items;
}

// Works for controls and for menu actions: one of the casts is null, and each state is asked of
// the other. An object that lacks a property counts as not having it, so a plain label is
// "unchecked".
std::optional<Failure> checkState(const QObject *object, const QString &state)
{
    auto *widget = qobject_cast<const QWidget *>(object);
    auto *action = qobject_cast<const QAction *>(object);
    auto *button = qobject_cast<const QAbstractButton *>(object);
    bool holds = false;
    if (state == u"enabled" || state == u"disabled") {
        const bool enabled = widget ? widget->isEnabled() : action && action->isEnabled();
        // One comparison serves both words of a pair: for a disabled control and the state
        // "disabled" both sides are false, so the state holds.
        holds = enabled == (state == u"enabled");
    } else if (state == u"visible" || state == u"hidden") {
        // A widget is asked through shownOnItsTab() and not isVisible(); an action has only its
        // own flag.
        const bool visible = widget ? shownOnItsTab(widget) : action && action->isVisible();
        holds = visible == (state == u"visible");
    } else if (state == u"checked" || state == u"unchecked") {
        const bool checked = button ? button->isChecked() : action && action->isChecked();
        holds = checked == (state == u"checked");
    } else {
        return Failure{QStringLiteral("a known state"), state};
    }
    if (holds)
        return std::nullopt;
    return Failure{state, QStringLiteral("not %1").arg(state)};
}

// A text with its tabs and line breaks written as the scenario lines write them.
QString escaped(QString text)
{
    // The backslash goes first. Done later, it would double the backslashes the other replacements
    // add, and a tab would come out as two backslashes and a t.
    return text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'"', QStringLiteral("\\\""))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\r', QStringLiteral("\\r"));
}

// The control has the focus when the focus is in it or in a part of it (the
// field of a spin box, of a compound control), or in the control it hands
// its focus to.
bool holdsFocus(QWidget *control, const QWidget *focus)
{
    if (!focus)
        return false;
    // Follows the chain of focus proxies and at each link accepts the widget itself or anything
    // inside it. A control without a proxy is tested once.
    for (QWidget *c = control; c; c = c->focusProxy())
        if (c == focus || c->isAncestorOf(focus))
            return true;
    return false;
}

// The name of the control a widget is, or is a part of.
QString controlName(const QWidget *widget)
{
    // Qt names its inner widgets with "qt_", like the field inside a spin box, so such names are
    // passed over and the search goes on to the parent. The focus in that field is then reported
    // as "a part of" the spin box.
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
            return w == widget ? w->objectName() : QStringLiteral("a part of %1").arg(w->objectName());
    // Nothing up to the window has a usable name, so the class name has to do.
    return QString::fromLatin1(widget->metaObject()->className());
}

} // namespace

// Tests one expectation and returns nothing when it holds. The checks above the target() call look
// at the main window, the recorder, or names they resolve themselves; those below share one lookup
// of the first argument. The message, input and document checks take the oldest entry off its
// queue, so their order in a scenario must follow the order in which the boxes and documents came.
std::optional<Failure> Driver::check(const Command &c)
{
    const QString &name = c.name;
    QString why;
    auto arg = [&c](int i) { return c.args.at(i).text; };
    // Gives 0 for a text that is no number.
    auto number = [&c](int i) { return c.args.at(i).text.toInt(); };

    if (name == u"expect-status")
        return compare(arg(0), m_main.statusText());
    if (name == u"expect-clipboard") {
        const QString found = QGuiApplication::clipboard()->text();
        if (found == arg(0))
            return std::nullopt;
        // The raw texts were compared; they are escaped only for the report, where tabs and line
        // breaks would otherwise not be seen.
        return Failure{quoted(escaped(arg(0))), quoted(escaped(found))};
    }
    if (name == u"expect-whole") {
        // The cut texts of all the controls are gathered before the check fails, so one run names
        // them all. A control that cannot be found or measured ends it at once.
        QStringList cut;
        for (const Argument &control : c.args) {
            QWidget *widget = widgetTarget(control.text, why);
            if (!widget)
                return Failure{control.text, why};
            const std::optional<QVector<TextRoom>> rooms = textRooms(widget);
            if (!rooms)
                return Failure{QStringLiteral("a one-line control, a grid or a list box"),
                               QStringLiteral("%1, a %2").arg(control.text, QString::fromLatin1(widget->metaObject()->className()))};
            // A text that needs exactly the room it has is whole; one that needs 42 px and has 40
            // px is listed.
            for (const TextRoom &room : *rooms)
                if (room.needed > room.available)
                    cut << QStringLiteral("%1 %2 needs %3 px, has %4 px")
                               .arg(room.where.isEmpty() ? control.text : control.text + u' ' + room.where, quoted(room.text))
                               .arg(room.needed)
                               .arg(room.available);
        }
        if (cut.isEmpty())
            return std::nullopt;
        return Failure{QStringLiteral("every text whole"), cut.join(QStringLiteral("; "))};
    }
    if (name == u"expect-file") {
        const QFileInfo file(m_recorder.casePath(arg(0)));
        if (!file.exists())
            return Failure{QStringLiteral("a file at %1").arg(arg(0)), QStringLiteral("none")};
        // A file that was created but never written to fails too, with its own wording.
        if (file.size() == 0)
            return Failure{QStringLiteral("a file at %1 with something in it").arg(arg(0)), QStringLiteral("an empty file")};
        return std::nullopt;
    }
    if (name == u"expect-detail") {
        QStringList parts;
        for (const Argument &part : c.args)
            parts << quoted(part.text);
        const QString expected = QStringLiteral("the panel shown with %1").arg(parts.join(QStringLiteral(" then ")));
        // hasDetailPanel() is asked first, so detailPanel() is called only when there is a panel.
        if (!m_main.hasDetailPanel() || !m_main.detailPanel()->isVisible())
            return Failure{expected, QStringLiteral("the panel hidden")};
        const QString text = m_main.detailPanel()->text();
        // Each part is looked for after the one before it.
        qsizetype from = 0;
        for (const Argument &part : c.args) {
            const qsizetype at = text.indexOf(part.text, from);
            if (at < 0)
                return Failure{expected, quoted(escaped(text))};
            // Goes on behind the part just found, so parts cannot overlap: "ab" and "ab" are found
            // in "abab" at 0 and 2, but not in "aba".
            from = at + part.text.size();
        }
        return std::nullopt;
    }
    if (name == u"expect-message-with") {
        QStringList parts;
        // The icon and the title come first; the parts of the prompt start at the third argument.
        for (int i = 2; i < c.args.size(); ++i)
            parts << quoted(escaped(arg(i)));
        const QString expected = QStringLiteral("%1 \"%2\" with %3").arg(arg(0), arg(1), parts.join(QStringLiteral(" then ")));
        if (m_recorder.messages.isEmpty())
            return Failure{expected, QStringLiteral("no message box")};
        // The box leaves the queue whether it matches or not, so the next message check always
        // meets the next box.
        const Recorded box = m_recorder.messages.dequeue();
        // Each part is looked for after the one before it.
        qsizetype from = 0;
        bool inOrder = true;
        for (int i = 2; i < c.args.size() && inOrder; ++i) {
            const qsizetype at = box.prompt.indexOf(arg(i), from);
            // A missing part ends the loop, so the `from` worked out from -1 on the next line is
            // never used.
            inOrder = at >= 0;
            from = at + arg(i).size();
        }
        if (box.icon == number(0) && box.title == arg(1) && inOrder)
            return std::nullopt;
        // A CR LF pair is reported as a single \n, which keeps the prompt short; the comparison
        // above used the prompt as it was.
        return Failure{expected, QStringLiteral("%1 \"%2\" \"%3\"")
                                     .arg(box.icon)
                                     .arg(box.title, escaped(box.prompt).replace(QStringLiteral("\\r\\n"), QStringLiteral("\\n")))};
    }
    if (name == u"expect-message" || name == u"expect-input") {
        const bool isMessage = name == u"expect-message";
        // A reference, because dequeue() must take the box from the recorder's own queue and not
        // from a copy.
        QQueue<Recorded> &queue = isMessage ? m_recorder.messages : m_recorder.inputs;
        const QString expected = isMessage ? QStringLiteral("%1 \"%2\" \"%3\"").arg(arg(0), arg(1), arg(2))
                                           : QStringLiteral("\"%1\" \"%2\"").arg(arg(0), arg(1));
        if (queue.isEmpty())
            return Failure{expected, isMessage ? QStringLiteral("no message box") : QStringLiteral("no input box")};
        const Recorded box = queue.dequeue();
        // A third argument written without quotes accepts any prompt, and only the icon and the
        // title count. An input box has no icon, so its title and prompt are arguments 0 and 1 and
        // both must match.
        const bool anyPrompt = isMessage && !c.args.at(2).quoted;
        const bool same = isMessage ? box.icon == number(0) && box.title == arg(1) && (anyPrompt || box.prompt == arg(2))
                                    : box.title == arg(0) && box.prompt == arg(1);
        if (same)
            return std::nullopt;
        return Failure{expected, isMessage ? QStringLiteral("%1 \"%2\" \"%3\"").arg(box.icon).arg(box.title, box.prompt)
                                           : QStringLiteral("\"%1\" \"%2\"").arg(box.title, box.prompt)};
    }
    if (name == u"expect-document") {
        if (m_recorder.documents.isEmpty())
            return Failure{quoted(arg(0)), QStringLiteral("no document")};
        QString path = m_recorder.documents.dequeue();
        // Keeps what follows the last slash of either kind: in "docs/help.pdf" it is at 4, so the
        // name starts at 5. Without a slash lastIndexOf() gives -1, and mid(0) keeps the whole
        // text.
        path = path.mid(qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
        return compare(arg(0), path);
    }
    if (name == u"expect-open" || name == u"expect-closed") {
        // Only whether the window is found matters here, so `why` is not reported.
        const bool open = window(arg(0), why) != nullptr;
        if (open == (name == u"expect-open"))
            return std::nullopt;
        // Reached only on a mismatch, so what was expected is the opposite of what was found.
        return Failure{open ? QStringLiteral("closed") : QStringLiteral("open"), open ? QStringLiteral("open") : QStringLiteral("closed")};
    }
    if (name == u"expect-active" || name == u"expect-tab" || name == u"expect-pixel") {
        // These three checks need the calculator to be open, so a closed one fails here before its
        // tab control or background is used.
        kalmora::CalcWindow *calc = calcWindow(arg(0));
        if (!calc)
            return Failure{QStringLiteral("window %1 open").arg(arg(0)), QStringLiteral("closed")};
        if (name == u"expect-active") {
            QMdiSubWindow *active = m_main.mdiArea()->activeSubWindow();
            // No active sub-window, or one that holds no calculator, is reported as "none".
            const kalmora::CalcWindow *shown = active ? kalmora::calcWindowOf(active) : nullptr;
            const QString found = shown ? shown->objectName() : QStringLiteral("none");
            return compare(arg(0), found);
        }
        if (name == u"expect-tab")
            return compare(arg(1), withoutMnemonics(calc->tabControl()->tabCaption(calc->tabControl()->currentIndex())));
        // The background is painted into an image of its own and not grabbed from the screen, so
        // the controls lying on it do not cover the tested point.
        QImage image(calc->size(), QImage::Format_RGB32);
        // A new QImage has undefined content; the fill gives a known colour wherever
        // paintBackground() draws nothing.
        image.fill(Qt::white);
        QPainter painter(&image);
        calc->paintBackground(painter);
        painter.end();
        // The arguments are divided by 15 to get pixels, and whole-number division drops the rest:
        // 300 and 310 both give 20.
        const QPoint at(number(1) / 15, number(2) / 15);
        if (!image.rect().contains(at))
            return Failure{QStringLiteral("a point inside the window"), QStringLiteral("%1, %2 pixels").arg(at.x()).arg(at.y())};
        return compare(QStringLiteral("%1 %2 %3").arg(arg(3), arg(4), arg(5)), colourText(image.pixelColor(at)));
    }

    if (name == u"expect-reachable") {
        for (const Argument &control : c.args) {
            QWidget *widget = widgetTarget(control.text, why);
            if (!widget)
                return Failure{control.text, why};
            if (std::optional<Failure> failure = bringIntoView(widget)) {
                // One command can list several controls, so the name of the one that failed is put
                // before what was found.
                failure->found = QStringLiteral("%1 %2").arg(control.text, failure->found);
                return failure;
            }
        }
        return std::nullopt;
    }

    // From here on the first argument may also name something that is no widget, such as a menu
    // action. `widget` is then null, and each check that needs a control tests it.
    QObject *object = target(arg(0), why);
    if (!object)
        return Failure{arg(0), why};
    auto *widget = qobject_cast<QWidget *>(object);

    if (name == u"expect-contrast") {
        if (!widget)
            return Failure{QStringLiteral("a control"), arg(0)};
        const double least = arg(1).toDouble();
        const QString expected = QStringLiteral("a contrast of at least %1:1").arg(arg(1));
        // When nothing can be measured, for instance with an empty text or a hidden control, `why`
        // gives the reason and the check fails.
        const std::optional<Contrast> contrast = textContrast(widget, why);
        if (!contrast)
            return Failure{expected, why};
        if (contrast->ratio >= least)
            return std::nullopt;
        // The comparison uses the unrounded ratio, so 4.496 fails against 4.5 although the report
        // shows it as 4.50:1.
        return Failure{expected, QStringLiteral("%1:1, text %2 on ground %3")
                                     .arg(QString::number(contrast->ratio, 'f', 2), colourText(contrast->text),
                                          colourText(contrast->ground))};
    }

    if (name == u"expect")
        return compare(arg(1), shownText(object));
    if (name == u"expect-focus") {
        if (!widget)
            return Failure{QStringLiteral("a control"), arg(0)};
        // Null when no widget of the application has the focus; holdsFocus() takes that as a
        // failure.
        QWidget *focus = QApplication::focusWidget();
        if (holdsFocus(widget, focus))
            return std::nullopt;
        return Failure{QStringLiteral("the focus in %1").arg(arg(0)),
                       focus ? QStringLiteral("the focus in %1").arg(controlName(focus)) : QStringLiteral("no control has it")};
    }
    if (name == u"expect-state") {
        // All the listed states must hold, and the first that does not is the one reported.
        for (int i = 1; i < c.args.size(); ++i)
            if (auto failure = checkState(object, arg(i)))
                return failure;
        return std::nullopt;
    }
    if (name == u"expect-list" || name == u"expect-count") {
        bool ok = false;
        const QStringList items = listItems(object, ok);
        if (!ok)
            return Failure{QStringLiteral("a list box"), arg(0)};
        // The count is compared as text, so "3" matches three items and "03" does not.
        if (name == u"expect-count")
            return compare(arg(1), QString::number(items.size()));
        QStringList expected;
        // Each item is quoted before the joining, which keeps the borders between items: "a b" and
        // "c" differ from "a" and "b c". With no items listed, the check holds for an empty list.
        for (int i = 1; i < c.args.size(); ++i)
            expected << quoted(arg(i));
        QStringList found;
        for (const QString &item : items)
            found << quoted(item);
        return compare(expected.join(u' '), found.join(u' '));
    }
    if (name == u"expect-cell" || name == u"expect-rows") {
        // qobject_cast of a null `widget` gives null, so a menu action ends in the same failure as
        // a control that is no grid.
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        if (!view || !view->model())
            return Failure{QStringLiteral("a grid"), arg(0)};
        QAbstractItemModel *model = view->model();
        if (name == u"expect-rows")
            return compare(arg(1), QString::number(model->rowCount()));
        const int row = number(1), column = number(2);
        // An index outside the model has no data and reads as an empty text, which would match an
        // expected "". The bounds are therefore tested first.
        if (row < 0 || column < 0 || row >= model->rowCount() || column >= model->columnCount())
            return Failure{QStringLiteral("cell %1, %2").arg(row).arg(column), QStringLiteral("outside the grid")};
        // This is the model's display text, so a cell scrolled out of view can be checked as well.
        return compare(arg(3), model->index(row, column).data().toString());
    }
    if (name == u"expect-color") {
        if (!widget)
            return Failure{QStringLiteral("a control"), arg(0)};
        // A valid "color" property goes before the palette. Without one the QVariant is invalid,
        // canConvert() is false, and the colour the palette gives for the widget's background role
        // is used.
        const QVariant property = widget->property("color");
        const QColor colour = property.canConvert<QColor>() && property.value<QColor>().isValid()
                                  ? property.value<QColor>()
                                  : widget->palette().color(widget->backgroundRole());
        return compare(QStringLiteral("%1 %2 %3").arg(arg(1), arg(2), arg(3)), colourText(colour));
    }
    // As with the actions, an unknown name gets this far only when its first argument names
    // something that exists.
    return Failure{QStringLiteral("a known check"), name};
}

} // namespace scenarios
