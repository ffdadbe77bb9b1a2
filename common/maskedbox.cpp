/*
 * Keeps one character per digit slot in m_content and derives the visible text from it. Typed
 * digits, erasures, pastes and clears change m_content and then go through edited(), which redraws
 * the mask and emits changed() if the content differs from what was last announced. Caret and
 * selection positions count characters of the mask while m_content is indexed by slot, so
 * slotAtOrAfter and slotBefore translate between the two. Amounts are read from the digits alone,
 * with a divisor fixed at construction.
 */
#include "common/maskedbox.h"
#include "common/readers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace kalmora {

namespace {
constexpr QChar kEmpty = u'_';
}

MaskEdBox::MaskEdBox(const QString &mask, QWidget *parent) : FittedLineEdit(parent), m_mask(mask)
{
    for (int i = 0; i < mask.size(); ++i)
        if (mask.at(i) == u'#')
            m_slots.append(i);
    m_content = QString(m_slots.size(), kEmpty);
    m_announced = m_content;
    // The divisor is ten to the power of the slots after the last comma: "# ###,###" has three, so
    // 1000. Without a comma it stays 1.
    const int comma = mask.lastIndexOf(u',');
    if (comma >= 0) {
        int decimals = 0;
        for (int i = comma + 1; i < mask.size(); ++i)
            decimals += mask.at(i) == u'#';
        for (int i = 0; i < decimals; ++i)
            m_divisor *= 10;
    }
    // QLineEdit's own menu would edit the text without updating m_content; drag and drop, turned
    // off below, would do the same.
    setContextMenuPolicy(Qt::NoContextMenu);
    setTextMargins(0, 0, 0, 0);
    QFont narrow = font();
    narrow.setPixelSize(10);
    setNaturalFont(narrow);
    setDragEnabled(false);
    setAcceptDrops(false);
    refresh(m_slots.isEmpty() ? 0 : m_slots.first());
}

QString MaskEdBox::digits() const
{
    // Empty slots are dropped, not read as zero: "12,_4" gives "124", which a divisor of 100 turns
    // into 1.24.
    QString result;
    for (QChar c : m_content)
        if (c != kEmpty)
            result += c;
    return result;
}

double MaskEdBox::amountReading() const { return maskedAmountReading(digits(), m_divisor); }

Money MaskEdBox::amount() const { return maskedMoneyReading(digits(), m_divisor); }

int MaskEdBox::typingPosition() const
{
    // Scans from the end, so gaps before the last filled slot are ignored. In "##,##" holding "12"
    // the last filled slot is at 1 and the result is 3, past the comma.
    for (int i = m_slots.size() - 1; i >= 0; --i)
        if (m_content.at(i) != kEmpty) {
            const int next = slotAtOrAfter(m_slots.at(i) + 1);
            return next >= 0 ? m_slots.at(next) : m_slots.at(i) + 1;
        }
    return m_slots.isEmpty() ? 0 : m_slots.first();
}

void MaskEdBox::refresh(int caret)
{
    QString shown = m_mask;
    for (int i = 0; i < m_slots.size(); ++i)
        shown[m_slots.at(i)] = m_content.at(i);
    setText(shown);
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

// Tells whether there was a selection, even one over empty slots. Only m_content changes here; the
// text is stale until the caller runs edited().
bool MaskEdBox::clearSelection()
{
    if (!hasSelectedText())
        return false;
    const int from = selectionStart();
    const int to = from + selectedText().size();
    for (int i = 0; i < m_slots.size(); ++i)
        if (m_slots.at(i) >= from && m_slots.at(i) < to)
            m_content[i] = kEmpty;
    deselect();
    setCursorPosition(from);
    return true;
}

void MaskEdBox::edited(int caret)
{
    // Done even when nothing changed, since a digit typed over itself still moves the caret.
    refresh(caret);
    if (m_content == m_announced)
        return;   // emptied slots that were empty, or a digit typed over itself
    // Stored before the signal, so that an edit made by a receiver is compared with the new
    // content.
    m_announced = m_content;
    emit changed();
}

void MaskEdBox::clearSlots()
{
    m_content.fill(kEmpty);
    edited(m_slots.isEmpty() ? 0 : m_slots.first());
}

void MaskEdBox::pasteText(const QString &text)
{
    int start = hasSelectedText() ? selectionStart() : cursorPosition();
    clearSelection();
    // A text counts as shaped like the field if it has the mask's length, the same literals, and a
    // digit or "_" at each slot.
    bool shaped = text.size() == m_mask.size();
    for (int i = 0; shaped && i < m_mask.size(); ++i)
        shaped = m_mask.at(i) == u'#' ? (text.at(i).isDigit() || text.at(i) == kEmpty)
                                      : text.at(i) == m_mask.at(i);
    int caret = start;
    if (shaped) {
        for (int i = 0; i < m_slots.size(); ++i)
            m_content[i] = text.at(m_slots.at(i));
        caret = typingPosition();
    } else {
        // Otherwise the digits fill successive slots from the start position; -1 means no slot is
        // left, and further digits are dropped.
        int slot = slotAtOrAfter(start);
        for (QChar c : text) {
            if (!c.isDigit() || slot < 0)
                continue;
            m_content[slot] = c;
            caret = m_slots.at(slot) + 1;
            slot = slot + 1 < m_slots.size() ? slot + 1 : -1;
        }
        if (slot >= 0)
            caret = m_slots.at(slot);
    }
    edited(caret);
}

// The caret rests on digit slots (or just after the last one), never on the
// mask's literal characters.
void MaskEdBox::moveCaret(Qt::Key key)
{
    deselect();
    const int pos = cursorPosition();
    // Needs at least one slot, which keyPressEvent checks before calling.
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
        // Searching from pos + 1 leaves the current slot: in "##,##" Right from 1 lands on 3.
        const int slot = slotAtOrAfter(pos + 1);
        to = slot >= 0 ? m_slots.at(slot) : end;
    }
    setCursorPosition(to);
}

void MaskEdBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QGuiApplication::clipboard()->text());
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (hasSelectedText()) {
            // Copied before clearSelection(), which drops the selection. The clipboard gets the
            // text as shown, literals and "_" included.
            QGuiApplication::clipboard()->setText(selectedText());
            clearSelection();
            edited(cursorPosition());
        }
        return;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace: {
        if (clearSelection()) {
            edited(cursorPosition());
            return;
        }
        const int slot = slotBefore(cursorPosition());
        if (slot >= 0) {
            m_content[slot] = kEmpty;
            edited(m_slots.at(slot));
        }
        return;
    }
    case Qt::Key_Delete: {
        if (clearSelection()) {
            edited(cursorPosition());
            return;
        }
        const int slot = slotAtOrAfter(cursorPosition());
        if (slot >= 0) {
            m_content[slot] = kEmpty;
            edited(m_slots.at(slot));
        }
        return;
    }
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Left: case Qt::Key_Right:
        if (event->modifiers() == Qt::NoModifier && !m_slots.isEmpty()) {
            moveCaret(Qt::Key(event->key()));
            return;
        }
        QLineEdit::keyPressEvent(event);   // selecting with Shift
        return;
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Return: case Qt::Key_Enter:
    case Qt::Key_Escape:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // isDigit() also accepts digits of other scripts; the bound of 127 leaves 0 to 9.
    if (typed.size() != 1 || !typed.at(0).isDigit() || typed.at(0).unicode() > 127) {
        event->accept();   // refused: only digits go into the slots
        return;
    }
    clearSelection();
    const int slot = slotAtOrAfter(cursorPosition());
    if (slot < 0)
        return;
    m_content[slot] = typed.at(0);
    // After the last slot the caret stops just behind it, where slotAtOrAfter finds nothing and
    // more digits are ignored.
    const int next = slot + 1 < m_slots.size() ? m_slots.at(slot + 1) : m_slots.at(slot) + 1;
    edited(next);
}

} // namespace kalmora
