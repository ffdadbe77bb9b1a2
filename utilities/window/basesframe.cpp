#include "utilities/window/basesframe.h"
#include "utilities/window/controls.h"

#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/textedit.h"
#include "common/ui/widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

#include <functional>

namespace kalmora::utilities {

namespace {

// Every edit of the number field (a key, Ctrl+V, a middle-click paste, a
// drop, an input method's commit) is taken as its characters typed one at
// a time through the key filter: each character the selected base refuses,
// or that would carry the number past 32 bits, is dropped; an edit with no
// character left is taken back by QLineEdit, selection included. Removing
// text (Delete, Ctrl+X) types nothing and always passes.
class TypingValidator : public EditValidator {
public:
    TypingValidator(QLineEdit *field, std::function<Base()> base) : EditValidator(field), m_base(std::move(base)) {}
protected:
    std::optional<Result> reconciled(const QString &before, const TextEdit &edit) const override
    {
        QString text = before;
        int caret = edit.from;
        int selected = edit.removed;
        if (edit.inserted.isEmpty())
            return Result{text.remove(caret, selected), caret};
        const Base base = m_base();
        bool typed = false;
        for (QChar c : edit.inserted) {
            if (!keyAccepted(c, base))
                continue;
            const QString after = QString(text).replace(caret, selected, c);
            if (!fitsTyping(after, base))
                continue;
            text = after;
            ++caret;
            selected = 0;
            typed = true;
        }
        if (!typed)
            return std::nullopt;
        return Result{text, caret};
    }
private:
    std::function<Base()> m_base;
};

} // namespace

BasesFrame::BasesFrame(CalcWindow &window, QWidget *page)
    : QObject(page), m_bases(new QButtonGroup(this)), m_working(window)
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

    m_typing = new TypingValidator(Text1, [this] { return selectedBase(); });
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

bool BasesFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Text1 || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // Backspace types a character below the digit 0: it never reaches the
    // field. Every other character goes through the field's validator.
    return static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backspace;
}

// The conversion shown in the panel no longer stands once the number changes;
// a conversion publishes its own working after writing its text.
void BasesFrame::text1Change()
{
    m_reading = {};
    m_currentNumber = readInBase(Text1->text(), selectedBase(), &m_reading);
    m_working.withdraw();
}

void BasesFrame::showIn(Base base)
{
    Working working = m_reading;
    const std::optional<QString> text = textInBase(m_currentNumber, base, &working);
    if (!text) {
        errorBox(QStringLiteral("Le nombre dépasse 32 bits."));
        if (QRadioButton *previous = optionOf(m_shownBase)) {
            previous->setChecked(true);
        } else {
            m_bases->setExclusive(false);
            optionOf(base)->setChecked(false);
            m_bases->setExclusive(true);
        }
        return;
    }
    m_shownBase = base;
    // The program's own text (a sign, a decimal comma, an exponent) is not
    // typed: the validator does not see it.
    Text1->setValidator(nullptr);
    Text1->write(*text);
    Text1->setValidator(m_typing);
    m_working.publish(working);
}

void BasesFrame::sSOption1Click() { showIn(Base::Hexadecimal); }

void BasesFrame::sSOption2Click() { showIn(Base::Octal); }

void BasesFrame::sSOption3Click() { showIn(Base::Decimal); }

} // namespace kalmora::utilities
