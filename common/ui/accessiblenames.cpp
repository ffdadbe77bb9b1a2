/*
 * Gives fields without an accessible name one taken from what stands around them: a table's column
 * headings, else the best placed label or button among the field's siblings. Places are compared
 * as they are at the time of the call, so the window should be laid out by then. When no assistive
 * technology is active, the windows are held in a list and named once accessibility is switched
 * on.
 */
#include "common/ui/accessiblenames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <limits>
#include <utility>

namespace kalmora {

namespace {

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

// The place is in the parent's coordinates, so it compares only with siblings of the caption.
struct Caption {
    QString text;
    QRect place;
    qsizetype made;   // its place among its parent's children
};

// The captions among the children of `parent`, once for all its fields.
QList<Caption> captionsIn(const QWidget *parent)
{
    QList<Caption> captions;
    const QObjectList children = parent->children();
    for (qsizetype i = 0; i < children.size(); ++i) {
        auto *widget = qobject_cast<QWidget *>(children.at(i));
        if (!widget)
            continue;
        const QString raw = captionOf(widget);
        if (raw.isEmpty())
            continue;
        const QString text = spokenCaption(raw);
        if (!text.isEmpty())
            captions.append({text, widget->geometry(), i});
    }
    return captions;
}

// The caption of a control among its siblings: on the same line to its
// left, nearest first, else above it, overlapping it, nearest first, else
// a caption around it; among
// captions at the same place, the one made just before the control.
QString findCaption(const QWidget *control, const QList<Caption> &captions, qsizetype at, qsizetype count)
{
    const QRect field = control->geometry();
    QString best;
    qint64 bestScore = std::numeric_limits<qint64>::max();
    for (const Caption &caption : captions) {
        if (caption.made == at)
            continue;
        const QRect &r = caption.place;
        qint64 distance = -1;
        // One centre within the other's height is enough, so a tall label still matches a short
        // field.
        const bool sameLine = (field.center().y() >= r.top() && field.center().y() <= r.bottom())
                              || (r.center().y() >= field.top() && r.center().y() <= field.bottom());
        // A caption may run into the field by up to the field's height; its distance is then 0.
        // The bases 100000 and 200000 below keep captions above, then those around, behind nearer
        // kinds.
        if (sameLine && r.left() < field.left() && r.right() <= field.left() + field.height())
            distance = qMax(0, field.left() - r.right());
        else if (r.bottom() <= field.top() + 2 && r.left() < field.right() && r.right() > field.left())
            distance = 100000 + (field.top() - r.bottom());
        else if (r.contains(field))
            distance = 200000;   // a bordered caption that holds its field
        if (distance < 0)
            continue;
        // Captions made after the control rank behind all those made before it: with the control
        // at 5 of 10 children, one at 3 gives 2 and one at 6 gives 11.
        const qint64 made = caption.made < at ? at - caption.made : count + caption.made - at;
        // The order made settles equal distances: 5 pixels away, those two score 5002 and 5011. It
        // stays a mere tie-break while it is under 1000.
        const qint64 score = distance * 1000 + made;
        if (score < bestScore) {
            bestScore = score;
            best = caption.text;
        }
    }
    return best;
}

// A spin box's field, a list's scroll bar: parts of a control, named with it.
bool isPartOfControl(const QWidget *widget, const QWidget *root)
{
    // The walk stops short of the root, so a root that is itself a control doesn't keep its
    // children from being named.
    for (const QWidget *w = widget->parentWidget(); w && w != root; w = w->parentWidget())
        if (needsName(w))
            return true;
    return false;
}

// Blank headings are skipped; with no model or no headings the result is empty, and the table
// falls back on captions.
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

// Drops the mnemonic marks: "&Calculs" gives "Calculs", "A && B" gives "A & B", and a lone "&" at
// the end stays.
QString shownCaption(const QString &caption)
{
    QString text;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        text += caption.at(i);
    }
    return text;
}

// "Taux :" gives "Taux"; a caption of colons alone comes out empty, and captionsIn() leaves it
// out.
QString spokenCaption(const QString &caption)
{
    QString text = shownCaption(caption).simplified();
    while (text.endsWith(u':'))
        text = text.chopped(1).trimmed();
    return text;
}

void nameFromCaptions(QWidget *root)
{
    QHash<const QWidget *, QList<Caption>> captionsByParent;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // Names already set are kept, so a second call only fills those still empty.
        if (!needsName(widget) || !widget->accessibleName().isEmpty() || isPartOfControl(widget, root))
            continue;
        QString name;
        if (auto *table = qobject_cast<const QTableView *>(widget))
            name = headingWords(table);
        const QWidget *parent = widget->parentWidget();
        if (name.isEmpty() && parent) {
            auto found = captionsByParent.find(parent);
            if (found == captionsByParent.end())
                found = captionsByParent.insert(parent, captionsIn(parent));
            // Positions count all children, widgets or not, as captionsIn() counted them.
            const QObjectList &siblings = parent->children();
            name = findCaption(widget, *found, siblings.indexOf(widget), siblings.size());
        }
        if (!name.isEmpty())
            widget->setAccessibleName(name);
    }
}

namespace {

// The windows waiting for a screen reader to be named.
class NamesOnHearing : public QAccessible::ActivationObserver {
public:
    NamesOnHearing() { QAccessible::installActivationObserver(this); }
    void wait(QWidget *root)
    {
        // Windows destroyed while waiting have become null pointers; they are dropped here so the
        // list doesn't grow with them.
        m_roots.removeAll(nullptr);
        m_roots.append(root);
    }
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        // The list is emptied before the naming starts, so a later activation doesn't go through
        // the same windows again.
        for (const QPointer<QWidget> &root : std::exchange(m_roots, {}))
            if (root)
                nameFromCaptions(root);
    }
private:
    QList<QPointer<QWidget>> m_roots;
};

} // namespace

void nameFromCaptionsWhenHeard(QWidget *root)
{
    if (QAccessible::isActive()) {
        nameFromCaptions(root);
        return;
    }
    // Made at the first window that has to wait, which is when the observer is installed; it then
    // serves all later ones.
    static NamesOnHearing waiting;
    waiting.wait(root);
}

} // namespace kalmora
