// The masked entry field: a row of digit slots ("#") among literal characters
// that the caret skips. Empty slots show "_"; only the digits 0 to 9 go into
// the slots.
//
// The field owns its text through a QValidator. QLineEdit does every edit
// the usual way - typed keys, Ctrl+V and Ctrl+X, a middle-click paste of
// the X11 selection, a drop, an input method's commit (compose key, dead
// key, on-screen keyboard) - and before it shows the result it asks the
// validator, the one point where the edit is reconciled against the mask,
// as if its characters were typed one at a time: the removed slots empty,
// then each ASCII digit fills the slot at or after the edit and moves on to
// the next slot; other characters are refused, and an edit with nothing to
// put in a slot is taken back by QLineEdit, selection included. A text
// shaped like the whole field (its literals in place, digits or "_" in the
// slots) fills the slots it shows. The keys of the field's own - the arrows,
// Home and End that skip literals, Backspace and Delete that empty a slot -
// and clearSlots(), pasteText() and undo are QLineEdit edits as well, so the
// text shown is always the mask with its slots, and digits() reads it. Each
// edit that changes the slots raises changed() once; one that leaves them
// as they were raises nothing.
//
// An amount mask is written with " F" for its money sign; the field shows
// the chosen currency's sign there, and shows the other one at once when the
// currency changes, its digits kept.
#pragma once

#include "common/core/money.h"
#include "common/ui/textedit.h"
#include "common/ui/textfit.h"

#include <QStringList>
#include <QVector>

namespace kalmora {

class MaskEdBox : public FittedLineEdit {
    Q_OBJECT
public:
    explicit MaskEdBox(const QString &mask, QWidget *parent = nullptr);

    // The mask as shown, the money sign the chosen currency's.
    QString mask() const { return m_mask; }
    // The typed digits, from left to right, empty slots skipped.
    QString digits() const;
    bool hasDigits() const { return !digits().isEmpty(); }
    // The masked amount reading: the digits as one whole number divided by
    // 100 for two-decimal masks, 1000 for three, 1 for masks without
    // decimals. An emptied field reads as zero.
    double amountReading() const;
    // The same reading as an exact money value, for the amount fields.
    // Throws Overflow if the mask holds more than a money value can.
    Money amount() const;
    int divisor() const { return m_divisor; }

    // Caret positions of the slots; the runner puts the caret after the last
    // filled slot (or on the first slot) before typing.
    int typingPosition() const { return typingPosition(m_content); }
    // Replaces the selection (or inserts at the caret) with `text`, in one
    // edit, as Ctrl+V does.
    void pasteText(const QString &text);
    // Empties every slot (one edit).
    void clearSlots();

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // A click past the last filled slot - on an empty slot, a trailing
    // literal or the blank right part of a field wider than its mask - puts
    // the caret just after that slot, where the next digit goes.
    void mousePressEvent(QMouseEvent *event) override;

private:
    class SlotValidator;

    std::optional<EditValidator::Result> reconciled(const QString &before, const TextEdit &edit) const;
    void textChange(const QString &text);
    void currencyChange();
    bool isShaped(const QString &text) const;
    QString contentOf(const QString &text) const;
    QString shown(const QString &content) const;
    int typingPosition(const QString &content) const;
    int slotAtOrAfter(int pos) const;   // index into m_slots, -1 if none
    int slotBefore(int pos) const;
    void emptySlot(int slot);
    void moveCaret(Qt::Key key);
    void restore(QStringList &from, QStringList &to);

    QString m_writtenMask;    // as the window wrote it, " F" for the money sign
    QString m_mask;
    QVector<int> m_slots;     // positions of the "#" in the mask
    QString m_content;        // one char per slot, '_' when empty
    int m_divisor = 1;
    // Contents before each change, for Ctrl+Z, and those undone, for redo.
    QStringList m_undo;
    QStringList m_redo;
    bool m_restoring = false;
};

} // namespace kalmora
