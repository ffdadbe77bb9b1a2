/*
 * Shows one number in hexadecimal, octal or decimal, in a single field. Each change of the text is
 * read in the selected base into m_currentNumber, and a click on an option writes that number back
 * in the new base. Keys pass through the event filter first, which drops those that do not suit
 * the base. m_shownBase remembers the last base shown by a click, to return to when a conversion
 * fails.
 */
#include "utilities/basesframe.h"
#include "utilities/controls.h"

#include "common/fields.h"
#include "common/messages.h"
#include "common/widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace kalmora::utilities {

BasesFrame::BasesFrame(QWidget *page) : QObject(page), m_bases(new QButtonGroup(this))
{
    QGroupBox *f = utilityFrame(page, "SSFrame1", QStringLiteral(" Décimal et/ou hexadécimal et/ou octal "), 120, 420,
                         5400, 1500);
    ClickLabel *Label1 = label(f, "Label1", QStringLiteral(" Veuillez entrer un nombre."), 120, 300, 3180, 1020, true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text1 = textBox(f, "Text1", 240, 780, 2940, 315, false);
    SSOption1 = optionButton(f, "SSOption1", QStringLiteral("Hexadécimal."), 3540, 330, 1740, 285);
    SSOption2 = optionButton(f, "SSOption2", QStringLiteral("Octal."), 3540, 690, 1740, 285);
    SSOption3 = optionButton(f, "SSOption3", QStringLiteral("Décimal."), 3540, 1050, 1740, 285);
    m_bases->setExclusive(true);
    for (QRadioButton *option : {SSOption1, SSOption2, SSOption3})
        m_bases->addButton(option);

    Text1->installEventFilter(this);
    connect(Text1, &TextBox::changed, this, &BasesFrame::text1Change);
    connect(SSOption1, &QRadioButton::clicked, this, &BasesFrame::sSOption1Click);
    connect(SSOption2, &QRadioButton::clicked, this, &BasesFrame::sSOption2Click);
    connect(SSOption3, &QRadioButton::clicked, this, &BasesFrame::sSOption3Click);
}

Base BasesFrame::selectedBase() const
{
    if (SSOption1->isChecked())
        return Base::Hexadecimal;
    if (SSOption2->isChecked())
        return Base::Octal;
    if (SSOption3->isChecked())
        return Base::Decimal;
    return Base::None;
}

// Null for Base::None, so a caller that may pass it has to test the result.
QRadioButton *BasesFrame::optionOf(Base base) const
{
    switch (base) {
    case Base::Hexadecimal: return SSOption1;
    case Base::Octal: return SSOption2;
    case Base::Decimal: return SSOption3;
    case Base::None: break;
    }
    return nullptr;
}

// Returning true swallows the key before Text1 sees it. A key has to pass twice: each of its
// characters must suit the base, then the whole text it would produce must fit.
bool BasesFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Text1 || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Backspace is a character below the digit 0: it never reaches the field.
    if (key->key() == Qt::Key_Backspace)
        return true;
    // Tab moves the focus and shortcuts (Ctrl+V...) type no character.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QString typed = key->text();
    if (typed.isEmpty())
        return false;   // Delete, the arrows: no character
    const Base base = selectedBase();
    for (QChar c : typed)
        if (!keyAccepted(c, base))
            return true;
    // The text as it would be once the key is typed.
    QString after = Text1->text();
    // A typed key replaces the selection: in "12" with the "2" selected, a 7 gives "17"; with no
    // selection and the cursor after the "1", it gives "172".
    const int at = Text1->hasSelectedText() ? Text1->selectionStart() : Text1->cursorPosition();
    after.replace(at, Text1->hasSelectedText() ? Text1->selectedText().size() : 0, typed);
    return !fitsTyping(after, base);
}

// The base counts at the moment of the edit: "10" is eight under octal and sixteen under
// hexadecimal.
void BasesFrame::text1Change() { m_currentNumber = readInBase(Text1->text(), selectedBase()); }

void BasesFrame::showIn(Base base)
{
    // The clicked option is already checked here while the field still holds the old base's text,
    // so the conversion starts from m_currentNumber and does not read the field again.
    const std::optional<QString> text = textInBase(m_currentNumber, base);
    if (!text) {
        errorBox(QStringLiteral("Le nombre dépasse 32 bits."));
        // setChecked() does not emit clicked, so going back to the previous option does not run
        // showIn() again.
        if (QRadioButton *previous = optionOf(m_shownBase)) {
            previous->setChecked(true);
        } else {
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted while the option is cleared.
            m_bases->setExclusive(false);
            optionOf(base)->setChecked(false);
            m_bases->setExclusive(true);
        }
        return;
    }
    // Recorded only after a successful conversion, so a failed one leaves the base to return to
    // unchanged.
    m_shownBase = base;
    Text1->write(*text);
}

void BasesFrame::sSOption1Click() { showIn(Base::Hexadecimal); }

void BasesFrame::sSOption2Click() { showIn(Base::Octal); }

void BasesFrame::sSOption3Click() { showIn(Base::Decimal); }

} // namespace kalmora::utilities
