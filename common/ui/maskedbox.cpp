/*
 * Keeps a line edit's text in the form of its mask by letting each edit run through QLineEdit and
 * correcting the outcome. An edit goes to the validator, where reconciled() works out the new text
 * and caret without changing the field; QLineEdit then shows it, and textChange() stores the slots
 * in m_content, records the undo step and raises changed(). After construction m_content is
 * written in textChange() alone, so keys, paste, clearing and undo have to be made as real edits
 * to be noticed. Positions in the text and indexes into m_slots are different numbers, and the
 * slot helpers convert between them.
 */
#include "common/ui/maskedbox.h"
#include "common/core/currency.h"
#include "common/core/readers.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace kalmora {

namespace {
constexpr QChar kEmpty = u'_';

bool isSlotDigit(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

// Passes the validator's question on to the box, whose private reconciled() it can call as a
// nested class. The pointer is const: an edit is only judged here, and state changes later, in
// textChange().
class MaskEdBox::SlotValidator : public EditValidator {
public:
    explicit SlotValidator(MaskEdBox *box) : EditValidator(box), m_box(box) {}
protected:
    std::optional<Result> reconciled(const QString &before, const TextEdit &edit) const override
    {
        return m_box->reconciled(before, edit);
    }
private:
    const MaskEdBox *m_box;
};

// Slot positions are taken from the written mask but used on m_mask, which works because the money
// sign takes the same room in both.
MaskEdBox::MaskEdBox(const QString &mask, QWidget *parent)
    : FittedLineEdit(parent), m_writtenMask(mask), m_mask(withPatternSign(mask))
{
    for (int i = 0; i < mask.size(); ++i)
        if (mask.at(i) == u'#')
            m_slots.append(i);
    m_content = QString(m_slots.size(), kEmpty);
    // The digits after the last comma set the divisor: "###,##" has two, so m_divisor becomes 10 *
    // 10 = 100. Without a comma it stays 1.
    const int comma = mask.lastIndexOf(u',');
    if (comma >= 0) {
        int decimals = 0;
        for (int i = comma + 1; i < mask.size(); ++i)
            decimals += mask.at(i) == u'#';
        for (int i = 0; i < decimals; ++i)
            m_divisor *= 10;
    }
    // The standard menu's Undo would walk QLineEdit's own history instead of m_undo.
    setContextMenuPolicy(Qt::NoContextMenu);
    setTextMargins(0, 0, 0, 0);
    setDragEnabled(false);
    setInputMethodHints(Qt::ImhDigitsOnly);
    new SlotValidator(this);
    connect(this, &QLineEdit::textChanged, this, &MaskEdBox::textChange);
    connect(&currencyNotifier(), &CurrencyNotifier::changed, this, &MaskEdBox::currencyChange);
    // This already reaches textChange(), which finds the content equal to m_content and returns,
    // so a new field has no undo step and raises nothing. m_content must therefore be filled
    // first.
    setText(shown(m_content));
    setCursorPosition(m_slots.isEmpty() ? 0 : m_slots.first());
}

// Gaps close up: slots holding "1_50" read as "150".
QString MaskEdBox::digits() const
{
    QString result;
    for (QChar c : m_content)
        if (c != kEmpty)
            result += c;
    return result;
}

double MaskEdBox::amountReading() const { return maskedAmountReading(digits(), m_divisor); }

Money MaskEdBox::amount() const { return maskedMoneyReading(digits(), m_divisor); }

// Looks for the last filled slot, not the first gap. In "##/##/####" with "12" typed, the last
// filled slot is at 1 and the next one at 3, so the caret skips the slash; with all slots filled
// it goes to 10, after the last.
int MaskEdBox::typingPosition(const QString &content) const
{
    for (int i = m_slots.size() - 1; i >= 0; --i)
        if (content.at(i) != kEmpty) {
            const int next = slotAtOrAfter(m_slots.at(i) + 1);
            return next >= 0 ? m_slots.at(next) : m_slots.at(i) + 1;
        }
    return m_slots.isEmpty() ? 0 : m_slots.first();
}

bool MaskEdBox::isShaped(const QString &text) const
{
    if (text.size() != m_mask.size())
        return false;
    for (int i = 0; i < m_mask.size(); ++i) {
        const bool fits = m_mask.at(i) == u'#' ? (isSlotDigit(text.at(i)) || text.at(i) == kEmpty)
                                               : text.at(i) == m_mask.at(i);
        if (!fits)
            return false;
    }
    return true;
}

// The result has one character per slot even for a text that does not fit, because shown() and
// typingPosition() index it by slot without checking its length.
QString MaskEdBox::contentOf(const QString &text) const
{
    if (!isShaped(text))
        return QString(m_slots.size(), kEmpty);
    QString content;
    for (int slot : m_slots)
        content += text.at(slot);
    return content;
}

QString MaskEdBox::shown(const QString &content) const
{
    QString text = m_mask;
    for (int i = 0; i < m_slots.size(); ++i)
        text[m_slots.at(i)] = content.at(i);
    return text;
}

// Returns the text and caret to show instead of the raw edit, or nullopt to refuse it. The order
// of the tests matters: whole-field texts come first, then undo, then partial texts of the right
// shape, and last the filling digit by digit.
std::optional<EditValidator::Result> MaskEdBox::reconciled(const QString &before, const TextEdit &edit) const
{
    if (isShaped(edit.inserted)) {
        const QString content = contentOf(edit.inserted);
        return EditValidator::Result{shown(content), typingPosition(content)};
    }
    const QString after = QString(before).replace(edit.from, edit.removed, edit.inserted);
    const bool typesDigits = std::any_of(edit.inserted.begin(), edit.inserted.end(), isSlotDigit);
    // Must come before the refusal of texts without digits: undoing back to an empty slot may
    // insert nothing but "_".
    if (m_restoring)
        return EditValidator::Result{after, typingPosition(contentOf(after))};   // an undone change
    if (typesDigits && isShaped(after)) {
        // A text shaped like the field that differs from it in part only:
        // a digit typed over a selected one, a pasted text that begins as
        // the field does.
        const int next = slotAtOrAfter(edit.from + int(edit.inserted.size()));
        return EditValidator::Result{after, next >= 0 ? m_slots.at(next) : m_slots.last() + 1};
    }
    if (!edit.inserted.isEmpty() && !typesDigits)
        return std::nullopt;   // no key of it would have been taken
    // Removed slots become empty in place and nothing moves up: taking three characters from
    // position 1 of "12/34/5678" gives "1_/_4/5678", the slash kept.
    QString content = contentOf(before);
    for (int i = 0; i < m_slots.size(); ++i)
        if (m_slots.at(i) >= edit.from && m_slots.at(i) < edit.from + edit.removed)
            content[i] = kEmpty;
    int slot = slotAtOrAfter(edit.from);
    if (typesDigits && slot < 0)
        return std::nullopt;   // typed past the last slot
    int caret = slot >= 0 ? m_slots.at(slot) : edit.from;
    // Typing 3 at position 2 of "12/__/____" finds the slot at 3, gives "12/3_/____" and leaves
    // the caret at 4. Digits left over once the slots run out are dropped.
    for (QChar c : edit.inserted) {
        if (!isSlotDigit(c) || slot < 0)
            continue;
        content[slot] = c;
        caret = m_slots.at(slot) + 1;
        slot = slot + 1 < m_slots.size() ? slot + 1 : -1;
        if (slot >= 0)
            caret = m_slots.at(slot);
    }
    return EditValidator::Result{shown(content), caret};
}

// Runs after each change of the text, by the user or by setText().
void MaskEdBox::textChange(const QString &text)
{
    if (!isShaped(text)) {
        // Calls this method again through textChanged; that second pass finds the same content and
        // stops.
        setText(shown(m_content));   // a text given to setText() that fills no slot
        return;
    }
    const QString content = contentOf(text);
    if (content == m_content)
        return;   // emptied slots that were empty, or a digit typed over itself
    // A new edit makes the undone ones unreachable. During restore() both lists are left alone, as
    // restore() moves the entries itself.
    if (!m_restoring) {
        m_undo.append(m_content);
        m_redo.clear();
    }
    m_content = content;
    emit changed();
}

// The money sign is one literal of the mask, at the same place in either
// currency: the slots and the caret stay where they are. setText() does not
// go through the validator, and the slots' content is the same, so nothing
// is raised.
void MaskEdBox::currencyChange()
{
    // m_mask has to change before setText(), since textChange() checks the new text against it.
    // setText() also moves the caret, hence the saved position.
    const QString mask = withPatternSign(m_writtenMask);
    if (mask == m_mask)
        return;
    const int caret = cursorPosition();
    m_mask = mask;
    setText(shown(m_content));
    setCursorPosition(caret);
}

int MaskEdBox::slotAtOrAfter(int pos) const
{
    for (int i = 0; i < m_slots.size(); ++i)
        if (m_slots.at(i) >= pos)
            return i;
    return -1;
}

int MaskEdBox::slotBefore(int pos) const
{
    for (int i = m_slots.size() - 1; i >= 0; --i)
        if (m_slots.at(i) < pos)
            return i;
    return -1;
}

// A slot of -1 means there is nothing on that side of the caret, and the key does nothing.
void MaskEdBox::emptySlot(int slot)
{
    if (slot < 0)
        return;
    setSelection(m_slots.at(slot), 1);
    del();
}

void MaskEdBox::clearSlots()
{
    selectAll();
    del();
}

void MaskEdBox::pasteText(const QString &text) { insert(text); }

// Undo and redo are the same move with the lists swapped. The current content is saved before
// insert(), which overwrites m_content through textChange().
void MaskEdBox::restore(QStringList &from, QStringList &to)
{
    if (from.isEmpty())
        return;
    const QString content = from.takeLast();
    to.append(m_content);
    m_restoring = true;
    selectAll();
    insert(shown(content));
    m_restoring = false;
}

// The caret rests on digit slots (or just after the last one), never on the
// mask's literal characters.
void MaskEdBox::moveCaret(Qt::Key key)
{
    deselect();
    const int pos = cursorPosition();
    const int end = m_slots.last() + 1;
    int to = pos;
    if (key == Qt::Key_Home) {
        to = m_slots.first();
    } else if (key == Qt::Key_End) {
        to = end;
    } else if (key == Qt::Key_Left) {
        const int slot = slotBefore(pos);
        to = slot >= 0 ? m_slots.at(slot) : m_slots.first();
    } else {
        const int slot = slotAtOrAfter(pos + 1);
        to = slot >= 0 ? m_slots.at(slot) : end;
    }
    setCursorPosition(to);
}

// The base class places the caret first, then it is pulled back if too far right. A click on a
// filled slot stays there, so that digit can be typed over.
void MaskEdBox::mousePressEvent(QMouseEvent *event)
{
    FittedLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && !hasSelectedText() && cursorPosition() > typingPosition())
        setCursorPosition(typingPosition());
}

void MaskEdBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        // QLineEdit's own history holds the raw edits the validator replaced.
        if (event->matches(QKeySequence::Undo))
            restore(m_undo, m_redo);
        else
            restore(m_redo, m_undo);
        return;
    }
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)
        || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    // Modifiers are not looked at, so Ctrl+Backspace empties one slot too, not a word.
    case Qt::Key_Backspace:
        if (hasSelectedText())
            del();
        else
            emptySlot(slotBefore(cursorPosition()));
        return;
    case Qt::Key_Delete:
        if (hasSelectedText())
            del();
        else
            emptySlot(slotAtOrAfter(cursorPosition()));
        return;
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Left: case Qt::Key_Right:
        if (event->modifiers() == Qt::NoModifier && !m_slots.isEmpty()) {
            moveCaret(Qt::Key(event->key()));
            return;
        }
        QLineEdit::keyPressEvent(event);   // selecting with Shift
        return;
    // These carry no printable character, so the default branch would swallow them and Tab or
    // Enter would stop working in the field.
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Return: case Qt::Key_Enter:
    case Qt::Key_Escape:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    // A character goes in as QLineEdit types it, for the validator to take
    // or refuse; other keys (Ctrl+Z aside) do nothing here.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint())
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

} // namespace kalmora
