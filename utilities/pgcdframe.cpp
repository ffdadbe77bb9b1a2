/*
 * Lays out two input fields, a clickable label and a result field, and shows the greatest common
 * divisor of the two numbers. Nothing is computed while typing: a click on the label reads both
 * fields and rewrites the result, which otherwise stays as it was.
 */
#include "utilities/pgcdframe.h"
#include "utilities/controls.h"
#include "utilities/numberfunctions.h"

#include "common/fields.h"
#include "common/format.h"
#include "common/readers.h"
#include "common/widgets.h"

#include <QGroupBox>

namespace kalmora::utilities {

// The page is the QObject parent, so this object is destroyed along with it.
PgcdFrame::PgcdFrame(QWidget *page) : QObject(page)
{
    QGroupBox *f = utilityFrame(page, "SSFrame2", QStringLiteral(" Fonction PGCD "), 1200, 720, 8775, 2760);
    label(f, "Label2", QStringLiteral(" Veuillez entrer le premier nombre."), 360, 510, 4320, 255);
    Text4 = textBox(f, "Text4", 4920, 480, 2880, 315);
    label(f, "Label3", QStringLiteral(" Veuillez entrer le deuxième nombre."), 360, 1050, 4320, 255);
    Text5 = textBox(f, "Text5", 4920, 1020, 2880, 315);
    ClickLabel *Label4 = label(f, "Label4", QStringLiteral("Veuillez cliquez ici pour afficher le PGCD des deux nombres."),
                               360, 1620, 4320, 645, true);
    Label4->setCursor(Qt::PointingHandCursor);
    Text6 = textBox(f, "Text6", 4920, 1785, 2880, 315);

    connect(Label4, &ClickLabel::clicked, this, &PgcdFrame::label4Click);
}

// A pair with no 32-bit remainder leaves the result empty.
void PgcdFrame::label4Click()
{
    const auto gcd = greatestCommonDivisor(lenientRead(Text4->text()), lenientRead(Text5->text()));
    // The optional is tested for presence, not for zero, so a result of 0 is still written as a
    // number.
    Text6->write(gcd ? plainText(*gcd) : QString());
}

} // namespace kalmora::utilities
