/*
 * Builds the PGCD frame and computes on demand: a click on the third caption reads both number
 * fields, writes the divisor and publishes its working, while typing alone computes nothing.
 */
#include "utilities/window/pgcdframe.h"
#include "utilities/window/controls.h"
#include "utilities/calc/numberfunctions.h"

#include "common/ui/fields.h"
#include "common/ui/formrows.h"
#include "common/core/format.h"
#include "common/core/readers.h"
#include "common/ui/widgets.h"

#include <QGroupBox>

namespace kalmora::utilities {

PgcdFrame::PgcdFrame(CalcWindow &window, QWidget *page) : QObject(page), m_working(window)
{
    QGroupBox *f = utilityFrame(page, "SSFrame2", QStringLiteral(" Fonction PGCD "), 1200, 720, 8775, 2760);
    const FormRows rows{.parent = f, .firstTop = 510, .pitch = 690, .captions = {360, 4320, 645, -165},
                        .fields = {4920, 2880, 315, 0}, .units = {}, .wrapCaptions = true};
    rows.caption("Label2", QStringLiteral(" Veuillez entrer le premier nombre."), 0);
    Text4 = rows.field("Text4", 0);
    rows.caption("Label3", QStringLiteral(" Veuillez entrer le deuxième nombre."), 1);
    Text5 = rows.field("Text5", 1);
    // The instruction is the button: a box one clicks.
    ClickLabel *Label4 =
        rows.caption("Label4", QStringLiteral("Veuillez cliquez ici pour afficher le PGCD des deux nombres."), 2);
    Label4->setBordered(true);
    Label4->setCursor(Qt::PointingHandCursor);
    // A caption is not clickable by itself: without this call it would take no click or Tab stop,
    // and label4Click would not run.
    Label4->setClickable(true);
    Text6 = rows.field("Text6", 2);

    connect(Label4, &ClickLabel::clicked, this, &PgcdFrame::label4Click);
}

// A pair with no 32-bit remainder leaves the result empty.
void PgcdFrame::label4Click()
{
    // Both texts are read afresh at the click, so no copy of the numbers has to be kept in step
    // with the fields.
    const NumberResult gcd = greatestCommonDivisor(lenientRead(Text4->text()), lenientRead(Text5->text()));
    Text6->write(gcd.value ? plainText(*gcd.value) : QString());
    m_working.publish(gcd.working);
}

} // namespace kalmora::utilities
