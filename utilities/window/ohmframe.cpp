/*
 * Builds the frame where a voltage, a resistance and a current are typed, and computes the
 * quantity whose option is clicked. The change handler of each masked box keeps the value read in
 * a typed member, copies it to the matching field below and withdraws the published working. An
 * option click takes its inputs from those typed members, not from the fields, and hands the
 * outcome to showResult. A computed value shown in a field therefore never becomes an input of the
 * next computation.
 */
#include "utilities/window/ohmframe.h"
#include "utilities/window/controls.h"
#include "utilities/calc/ohmslaw.h"

#include "common/ui/fields.h"
#include "common/ui/formrows.h"
#include "common/core/format.h"
#include "common/ui/maskedbox.h"
#include "common/ui/widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace kalmora::utilities {

namespace {
// No value gives an empty text, while a result of 0 still goes through plainText, so the two stay
// distinct.
QString resultText(std::optional<double> value) { return value ? plainText(*value) : QString(); }
}

// The page owns this object as its QObject parent. The box and field pointers have no initial
// value, so the body must assign them all before a signal can reach a handler that uses them.
OhmFrame::OhmFrame(CalcWindow &window, QWidget *page)
    : QObject(page), m_quantities(new QButtonGroup(this)), m_working(window)
{
    QGroupBox *f = utilityFrame(page, "SSFrame6", QStringLiteral("Tension, résistance, intensité, puissance"), 120, 420,
                         5040, 2820);
    // The runs of blanks indent the first line and end it: the width is
    // that of the longer line.
    label(f, "Label21",
          QStringLiteral("              Veuillez entrer les nombres concernés              (il faut au moins deux "
                         "valeurs pour les calculs)."),
          420, 240, 4200, 450)
        ->setWordWrap(true);
    label(f, "Label18", QStringLiteral(" Volts"), 240, 780, 1260, 255);
    label(f, "Label19", QStringLiteral("Ohms"), 1620, 780, 1380, 255);
    label(f, "Label20", QStringLiteral("  Ampères"), 3120, 780, 1200, 255);
    MaskEdBox1 = maskedBox(f, "MaskEdBox1", QStringLiteral("## ###,###"), 240, 1020, 1260, 315);
    MaskEdBox2 = maskedBox(f, "MaskEdBox2", QStringLiteral("### ###,###"), 1620, 1020, 1380, 315);
    MaskEdBox3 = maskedBox(f, "MaskEdBox3", QStringLiteral("# ###,###"), 3120, 1020, 1200, 315);

    struct Row { const char *option, *caption, *field, *unit, *unitName; };
    // The order of the rows matters below: fields 0 to 3 become Text2, Text3, Text7 and Text9, and
    // options 0 to 3 are connected to the four option handlers. Captions and units are read as
    // UTF-8 because they hold characters such as é and Ω.
    const Row rows[4] = {{"Option1", "Tension", "Text2", "V", "Label22(0)"},
                         {"Option2", "Résistance", "Text3", "Ω", "Label23(0)"},
                         {"Option3", "Intensité", "Text7", "A", "Label24"},
                         {"Option4", "Puissance (VA)", "Text9", "W", "Label25"}};
    const FormRows form{.parent = f, .firstTop = 1470, .pitch = 330, .captions = {240, 1740, 285, 0},
                        .fields = {2040, 2280, 315, -15}, .units = {4440, 360, 255, 0}};
    QRadioButton *options[4];
    TextBox *fields[4];
    for (int i = 0; i < 4; ++i) {
        options[i] = optionButton(f, QString::fromLatin1(rows[i].option), QString::fromUtf8(rows[i].caption),
                                  form.captions.left, form.top(i), form.captions.width, form.captions.height);
        m_quantities->addButton(options[i]);
        fields[i] = form.field(QString::fromLatin1(rows[i].field), i);
        form.unit(QString::fromLatin1(rows[i].unitName), QString::fromUtf8(rows[i].unit), i);
    }
    m_quantities->setExclusive(true);
    Text2 = fields[0];
    Text3 = fields[1];
    Text7 = fields[2];
    Text9 = fields[3];

    connect(MaskEdBox1, &MaskEdBox::changed, this, &OhmFrame::maskEdBox1Change);
    connect(MaskEdBox2, &MaskEdBox::changed, this, &OhmFrame::maskEdBox2Change);
    connect(MaskEdBox3, &MaskEdBox::changed, this, &OhmFrame::maskEdBox3Change);
    // A click on the option already selected computes again.
    connect(options[0], &QRadioButton::clicked, this, &OhmFrame::option1Click);
    connect(options[1], &QRadioButton::clicked, this, &OhmFrame::option2Click);
    connect(options[2], &QRadioButton::clicked, this, &OhmFrame::option3Click);
    connect(options[3], &QRadioButton::clicked, this, &OhmFrame::option4Click);
}

// A value typed again: the working of a result computed from the old one no
// longer stands.
void OhmFrame::maskEdBox1Change()
{
    m_typedVoltage = MaskEdBox1->amountReading();
    Text2->write(plainText(m_typedVoltage));
    m_working.withdraw();
}

void OhmFrame::maskEdBox2Change()
{
    m_typedResistance = MaskEdBox2->amountReading();
    Text3->write(plainText(m_typedResistance));
    m_working.withdraw();
}

void OhmFrame::maskEdBox3Change()
{
    m_typedCurrent = MaskEdBox3->amountReading();
    Text7->write(plainText(m_typedCurrent));
    m_working.withdraw();
}

// A result without a value clears what the field held before, and its working is published all the
// same.
void OhmFrame::showResult(TextBox *field, const NumberResult &result)
{
    field->write(resultText(result.value));
    m_working.publish(result.working);
}

void OhmFrame::option1Click() { showResult(Text2, voltageOf(m_typedResistance, m_typedCurrent)); }

// A current or a resistance of 0 divides nothing: the result stays empty.
void OhmFrame::option2Click() { showResult(Text3, resistanceOf(m_typedVoltage, m_typedCurrent)); }

void OhmFrame::option3Click() { showResult(Text7, currentOf(m_typedVoltage, m_typedResistance)); }

// With 12 typed as the voltage and 2 as the current, the power is computed from 12 and 2 even if
// option1Click has since written another voltage into Text2. The typed resistance plays no part.
void OhmFrame::option4Click() { showResult(Text9, powerOf(m_typedVoltage, m_typedCurrent)); }

} // namespace kalmora::utilities
