// The masked entry field: a row of digit slots ("#") among literal characters
// that the caret skips. Empty slots show "_"; only digits can be typed; every
// edit that changes the content raises the change event (a Backspace on an
// empty slot or a Delete over empty slots changes nothing and raises nothing).
#pragma once

#include "common/money.h"
#include "common/textfit.h"

#include <QVector>

namespace kalmora {

class MaskEdBox : public FittedLineEdit {
    Q_OBJECT
public:
    explicit MaskEdBox(const QString &mask, QWidget *parent = nullptr);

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
    int typingPosition() const;
    // Replaces the selected slots (or, without a selection, fills from the
    // caret) with the digits of `text`, in one edit; a text shaped like the
    // whole field fills the slots it shows.
    void pasteText(const QString &text);
    // Empties every slot (one edit).
    void clearSlots();

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh(int caret);
    int slotAtOrAfter(int pos) const;   // index into m_slots, -1 if none
    int slotBefore(int pos) const;
    bool clearSelection();
    void edited(int caret);
    void moveCaret(Qt::Key key);

    QString m_mask;
    QVector<int> m_slots;     // positions of the "#" in the mask
    QString m_content;        // one char per slot, '_' when empty
    QString m_announced;      // the content the last change event told of
    int m_divisor = 1;
};

} // namespace kalmora
