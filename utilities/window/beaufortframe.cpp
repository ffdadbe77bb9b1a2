/*
 * Converts a wind speed typed in kilometres per hour, refreshing all the results at every change
 * of the field. A single call to `windOf` supplies the figures, captions, remark and working, so
 * what is displayed comes from one reading of the input.
 */
#include "utilities/window/beaufortframe.h"
#include "utilities/window/controls.h"
#include "utilities/calc/beaufort.h"

#include "common/ui/fields.h"
#include "common/ui/formrows.h"
#include "common/core/format.h"
#include "common/core/readers.h"
#include "common/ui/widgets.h"

#include <QGroupBox>
#include <cmath>

namespace kalmora::utilities {

namespace {

// A result too large for a number shows nothing.
QString resultText(double value) { return std::isfinite(value) ? plainText(value) : QString(); }

} // namespace

BeaufortFrame::BeaufortFrame(CalcWindow &window, QWidget *page) : QObject(page), m_working(window)
{
    QGroupBox *f = utilityFrame(page, "SSFrame5", QStringLiteral(" km/h et noeuds et Beaufort et m/s et hPa "), 120, 4440,
                         5400, 2775);
    // Positions share one right edge: fields end at 3180 + 2100 = 5280, and so does the remark
    // band, 120 + 5160.
    const FormRows rows{.parent = f, .firstTop = 330, .pitch = 420, .captions = {120, 2940, 450, -68},
                        .fields = {3180, 2100, 315, 0}, .units = {}, .wrapCaptions = true};
    rows.caption("Label11", QStringLiteral("Veuillez entrer un nombre en kilomètre par heure."), 0);
    Text13 = rows.field("Text13", 0);
    rows.caption("Label12", QStringLiteral("Résultat en noeuds :"), 1);
    Text14 = rows.field("Text14", 1);
    // Starts where Label13 ends, 120 + 1560 = 1680, so force and term read as one line across row
    // 2.
    Label13 = label(f, "Label13", QString(), 120, rows.top(2) + 15, 1560, 285);
    Label14 = label(f, "Label14", QString(), 1680, rows.top(2) + 15, 3600, 285);
    setTextColour(Label13, QColor(255, 255, 0));
    setTextColour(Label14, Qt::white);
    rows.caption("Label16", QStringLiteral("Résultat en mètre par seconde :"), 3);
    Text15 = rows.field("Text15", 3);
    rows.caption("Label15", QStringLiteral("Résultat en hectopascal :"), 4);
    Text16 = rows.field("Text16", 4);
    Label17 = label(f, "Label17", QString(), 120, rows.top(5) + 30, 5160, 255);
    // Red reads on a white band, not on the blue.
    setTextColour(Label17, QColor(255, 0, 0));
    fillBackground(Label17, Qt::white);
    // There is no remark before the first input, and the white band would show even when empty.
    Label17->hide();

    // Only the input field is connected, so writing the results does not start another
    // calculation.
    connect(Text13, &TextBox::changed, this, &BeaufortFrame::text13Change);
}

void BeaufortFrame::text13Change()
{
    const Wind wind = windOf(lenientRead(Text13->text()));
    // An infinite or undefined figure empties its own field; the other results are still written.
    Text14->write(resultText(wind.knots));
    Label13->setText(forceCaption(wind));
    Label14->setText(termCaption(wind));
    Text15->write(resultText(wind.metresPerSecond));
    Text16->write(resultText(wind.hectopascals));
    Label17->setText(wind.remark);
    // Visibility is set at each change, so a remark from an earlier speed disappears once it no
    // longer applies.
    Label17->setVisible(!wind.remark.isEmpty());
    m_working.publish(wind.working);
}

} // namespace kalmora::utilities
