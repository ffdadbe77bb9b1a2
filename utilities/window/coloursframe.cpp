/*
 * Mixes a colour from three scroll bars and shows it as a swatch, a hexadecimal text and a
 * working. Moving a thumb and completing a change are separate signals: both redraw the result
 * through refreshColour(), but only the completed change writes the component's own number. Data
 * runs from the bars to the fields; nothing here carries a field's text back to a bar.
 */
#include "utilities/window/coloursframe.h"
#include "utilities/window/controls.h"
#include "utilities/calc/colourmixer.h"

#include "common/ui/fields.h"
#include "common/ui/widgets.h"

#include <QGroupBox>
#include <QScrollBar>

namespace kalmora::utilities {

namespace {

// A bar from 0 to 255: 3 a click on an arrow, 16 a click in the track. The
// value changes when the thumb is let go, not while it is dragged.
QScrollBar *colourBar(QWidget *parent, const QString &name, int top)
{
    auto *bar = new QScrollBar(Qt::Horizontal, parent);
    place(bar, name, 1320, top, 4440, 285);
    bar->setRange(0, 255);
    // From 0, 85 arrow clicks reach the end exactly, since 85 * 3 = 255. Fifteen track clicks
    // reach 240 and the sixteenth is held at 255.
    bar->setSingleStep(3);
    bar->setPageStep(16);
    // Without tracking, value() keeps its old figure during a drag while sliderPosition() follows
    // the thumb.
    bar->setTracking(false);
    bar->setFocusPolicy(Qt::StrongFocus);   // a stop of the Tab key, stepped by the arrow keys
    setTextColour(bar, Qt::black);   // the arrows
    return bar;
}

} // namespace

ColoursFrame::ColoursFrame(CalcWindow &window, QWidget *page) : QObject(page), m_working(window)
{
    QGroupBox *f = utilityFrame(page, "SSFrame9", QStringLiteral("Couleurs"), 1200, 960, 8775, 4560);
    // The run of blanks sends "bouton" to the second line.
    label(f, "Label51",
          QStringLiteral(" Click dans la glissière, pas de 16 ; sur les flèches, pas de 3 ; sur le              "
                         "bouton, pas de 1 en moins."),
          360, 360, 6000, 510)
        ->setWordWrap(true);
    label(f, "Label41", QStringLiteral("RGB"), 6120, 1140, 1020, 255)->setAlignment(Qt::AlignCenter);
    label(f, "lblRed", QStringLiteral("Rouge"), 360, 1500, 900, 255);
    hsbRed = colourBar(f, "hsbRed", 1485);
    Text24 = textBox(f, "Text24", 6120, 1470, 1020, 315);
    label(f, "lblGreen", QStringLiteral("Vert"), 360, 1980, 900, 255);
    hsbGreen = colourBar(f, "hsbGreen", 1965);
    Text25 = textBox(f, "Text25", 6120, 1950, 1020, 315);
    label(f, "lblBlue", QStringLiteral("Bleu"), 360, 2460, 900, 255);
    hsbBlue = colourBar(f, "hsbBlue", 2445);
    Text26 = textBox(f, "Text26", 6120, 2430, 1020, 315);
    label(f, "Label39", QStringLiteral("Apparence"), 360, 3420, 900, 255);
    txtColor = textBox(f, "txtColor", 1320, 3120, 2880, 900, false);
    // The swatch is a text box used for its background alone, so it takes neither typing nor
    // focus.
    txtColor->setReadOnly(true);
    txtColor->setFocusPolicy(Qt::NoFocus);
    label(f, "Label40", QStringLiteral("Valeur Hexa :"), 4620, 3450, 1380, 255);
    Text27 = textBox(f, "Text27", 6120, 3420, 1020, 315);

    // Arrow, track and key steps send valueChanged without sliderMoved, and a drag sends
    // sliderMoved before its valueChanged, so both signals must be connected.
    connect(hsbRed, &QScrollBar::sliderMoved, this, &ColoursFrame::hsbRedScroll);
    connect(hsbGreen, &QScrollBar::sliderMoved, this, &ColoursFrame::hsbGreenScroll);
    connect(hsbBlue, &QScrollBar::sliderMoved, this, &ColoursFrame::hsbBlueScroll);
    connect(hsbRed, &QScrollBar::valueChanged, this, &ColoursFrame::hsbRedChange);
    connect(hsbGreen, &QScrollBar::valueChanged, this, &ColoursFrame::hsbGreenChange);
    connect(hsbBlue, &QScrollBar::valueChanged, this, &ColoursFrame::hsbBlueChange);
}

// The bars are read where their thumbs stand, dragged or not.
void ColoursFrame::refreshColour()
{
    // During a drag value() would still give the figure from before it; at rest the two agree. The
    // bars' range keeps all three within the 0 to 255 that QColor accepts.
    const int red = hsbRed->sliderPosition(), green = hsbGreen->sliderPosition(), blue = hsbBlue->sliderPosition();
    QPalette palette = txtColor->palette();
    // Base is the palette role that a text field paints its background with.
    palette.setColor(QPalette::Base, QColor(red, green, blue));
    txtColor->setPalette(palette);
    const MixedColour colour = mixedColour(red, green, blue);
    Text27->write(colour.hex);
    m_working.publish(colour.working);
}

void ColoursFrame::hsbRedScroll() { refreshColour(); }

void ColoursFrame::hsbGreenScroll() { refreshColour(); }

void ColoursFrame::hsbBlueScroll() { refreshColour(); }

void ColoursFrame::hsbRedChange()
{
    refreshColour();
    // By the time valueChanged arrives, value() has caught up with the thumb, so the field and the
    // swatch agree.
    Text24->write(QString::number(hsbRed->value()));
}

void ColoursFrame::hsbGreenChange()
{
    refreshColour();
    Text25->write(QString::number(hsbGreen->value()));
}

void ColoursFrame::hsbBlueChange()
{
    refreshColour();
    Text26->write(QString::number(hsbBlue->value()));
}

} // namespace kalmora::utilities
