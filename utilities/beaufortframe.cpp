/*
 * Turns a speed in kilometres per hour into knots, metres per second, hectopascals and Beaufort
 * captions. Each change of Text13 runs the whole path again: the text is read, windOf() computes a
 * Wind, and its members fill the result fields and labels. Nothing is kept between two changes,
 * and only Text13 is connected, so editing a result field recomputes nothing.
 */
#include "utilities/beaufortframe.h"
#include "utilities/controls.h"
#include "utilities/beaufort.h"

#include "common/fields.h"
#include "common/format.h"
#include "common/readers.h"
#include "common/widgets.h"

#include <QGroupBox>
#include <cmath>

namespace kalmora::utilities {

namespace {

// A result too large for a number shows nothing.
QString resultText(double value) { return std::isfinite(value) ? plainText(value) : QString(); }

} // namespace

BeaufortFrame::BeaufortFrame(QWidget *page) : QObject(page)
{
    QGroupBox *f = utilityFrame(page, "SSFrame5", QStringLiteral(" km/h et noeuds et Beaufort et m/s et hPa "), 120, 4440,
                         5400, 2775);
    label(f, "Label11", QStringLiteral("Veuillez entrer un nombre en kilomètre par heure."), 120, 270, 3360, 450)
        ->setWordWrap(true);
    Text13 = textBox(f, "Text13", 3600, 330, 1680, 315);
    label(f, "Label12", QStringLiteral("Résultat en noeuds :"), 120, 840, 3360, 255);
    Text14 = textBox(f, "Text14", 3600, 810, 1680, 315);
    // The two captions share one row: Label13 ends at 120 + 1560 = 1680, where Label14 begins.
    Label13 = label(f, "Label13", QString(), 120, 1230, 1560, 285);
    Label14 = label(f, "Label14", QString(), 1680, 1230, 3600, 285);
    setTextColour(Label13, QColor(255, 255, 0));
    setTextColour(Label14, Qt::white);
    label(f, "Label16", QStringLiteral("Résultat en mètre par seconde :"), 120, 1680, 3360, 255);
    Text15 = textBox(f, "Text15", 3600, 1650, 1680, 315);
    label(f, "Label15", QStringLiteral("Résultat en hectopascal :"), 120, 2100, 3360, 255);
    Text16 = textBox(f, "Text16", 3600, 2070, 1680, 315);
    Label17 = label(f, "Label17", QString(), 120, 2460, 5160, 255);
    // Red reads on a white band, not on the blue.
    setTextColour(Label17, QColor(255, 0, 0));
    fillBackground(Label17, Qt::white);
    // Hidden until there is a remark, otherwise its white band would show empty.
    Label17->hide();

    connect(Text13, &TextBox::changed, this, &BeaufortFrame::text13Change);
}

void BeaufortFrame::text13Change()
{
    const Wind wind = windOf(lenientRead(Text13->text()));
    // The three numeric results go through resultText(), so one that is infinite or not a number
    // empties its field and does not leave the previous result standing.
    Text14->write(resultText(wind.knots));
    Label13->setText(forceCaption(wind));
    Label14->setText(termCaption(wind));
    Text15->write(resultText(wind.metresPerSecond));
    Text16->write(resultText(wind.hectopascals));
    Label17->setText(wind.remark);
    // Set at each change, so a remark from an earlier speed disappears together with its band.
    Label17->setVisible(!wind.remark.isEmpty());
}

} // namespace kalmora::utilities
