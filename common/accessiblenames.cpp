/*
 * Gives input controls an accessible name drawn from the texts around them. nameFromCaptions()
 * walks everything below a root, passes over controls already named and the inner parts of other
 * controls, then takes a table's column headings or else the best caption among the siblings.
 * Captions are compared by geometry, so the controls must be in their places before the call.
 */
#include "common/accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <limits>

namespace kalmora {

namespace {

// Labels and buttons are left out: they carry their own text, and serve as captions for these.
bool needsName(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractSlider *>(widget);
}

QString captionOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

// The caption of a control among its siblings: on the same line to its
// left, nearest first, else above it, overlapping it, nearest first; among
// captions at the same place, the one made just before the control.
QString findCaption(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return QString();
    const QRect field = control->geometry();
    const QObjectList siblings = parent->children();
    const qsizetype at = siblings.indexOf(const_cast<QWidget *>(control));
    QString best;
    qint64 bestScore = std::numeric_limits<qint64>::max();
    for (qsizetype i = 0; i < siblings.size(); ++i) {
        auto *other = qobject_cast<QWidget *>(siblings.at(i));
        if (!other || other == control)
            continue;
        const QString text = spokenCaption(captionOf(other));
        if (text.isEmpty())
            continue;
        const QRect r = other->geometry();
        // A distance of -1 means that the widget is no candidate. A caption above starts at
        // 100000, so that one on the same line wins whatever the usual gaps.
        qint64 distance = -1;
        // Either centre within the other's height is enough, so a small label beside a tall list
        // counts as well as the reverse.
        const bool sameLine = (field.center().y() >= r.top() && field.center().y() <= r.bottom())
                              || (r.center().y() >= field.top() && r.center().y() <= field.bottom());
        // A label may run into the field by up to the field's height: with a field at 100 of
        // height 20, a label ending at 115 is accepted at distance 0.
        if (sameLine && r.left() < field.left() && r.right() <= field.left() + field.height())
            distance = qMax(0, field.left() - r.right());
        else if (r.bottom() <= field.top() + 2 && r.left() < field.right() && r.right() > field.left())
            distance = 100000 + (field.top() - r.bottom());
        if (distance < 0)
            continue;
        // Earlier captions made just before the control win ties.
        const qint64 made = i < at ? at - i : siblings.size() + i - at;
        // Distance outweighs order while `made` stays under 1000: 4 pixels away and 30 places back
        // (4030) beats 5 pixels away and 1 place back (5001).
        const qint64 score = distance * 1000 + made;
        if (score < bestScore) {
            bestScore = score;
            best = text;
        }
    }
    return best;
}

// A spin box's field, a list's scroll bar: parts of a control, named with it.
bool isPartOfControl(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *w = widget->parentWidget(); w && w != root; w = w->parentWidget())
        if (needsName(w))
            return true;
    return false;
}

QString headingWords(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return QString();
    QStringList words;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString heading = model->headerData(column, Qt::Horizontal).toString().simplified();
        if (!heading.isEmpty())
            words << heading;
    }
    return words.join(QStringLiteral(", "));
}

} // namespace

QString spokenCaption(const QString &caption)
{
    QString text;
    // The character after a "&" is taken as it is: "&Nom" gives "Nom" and "A && B" gives "A & B".
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        text += caption.at(i);
    }
    text = text.simplified();
    while (text.endsWith(u':'))
        text = text.chopped(1).trimmed();
    return text;
}

void nameFromCaptions(QWidget *root)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // A name already set is kept, so a second call changes only controls still without one.
        if (!needsName(widget) || !widget->accessibleName().isEmpty())
            continue;
        if (isPartOfControl(widget, root))
            continue;
        QString name;
        if (auto *table = qobject_cast<const QTableView *>(widget))
            name = headingWords(table);
        if (name.isEmpty())
            name = findCaption(widget);
        if (!name.isEmpty())
            widget->setAccessibleName(name);
    }
}

} // namespace kalmora
