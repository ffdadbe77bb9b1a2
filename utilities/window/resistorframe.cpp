/*
 * Reads a resistor from clicks on colours. Choosing a ring count clears the first four boxes and
 * fits the strips and boxes to that count; ticking a box enables the colours allowed for its ring.
 * A click on a square then finds the ring from the colour and the ticks, paints its strip and
 * stores its value. A tolerance ring also fills Text18, whose change signal computes the
 * resistance and clears the ring count. The ring values are shared with the capacitors, except the
 * third digit, which is kept here.
 */
#include "utilities/window/resistorframe.h"
#include "utilities/window/controls.h"
#include "utilities/window/drawing.h"

#include "common/ui/fields.h"
#include "common/ui/formrows.h"
#include "common/ui/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace kalmora::utilities {

namespace {

// Colours serve as indices from 0 to 11, so this count must agree with the size of m_squares and
// with the values of RingColour.
constexpr int kColours = 12;
const QColor kBody(128, 128, 255);
const QColor kBorder(0, 128, 128);

RingColour colourAt(int i) { return static_cast<RingColour>(i); }

// The palette squares' names, black to white, then gold and silver.
QString squareName(RingColour colour)
{
    switch (colour) {
    case RingColour::Gold: return QStringLiteral("Picture18");
    case RingColour::Silver: return QStringLiteral("Picture17");
    // The number in the name is one more than the colour's value: the colour of value 2 is
    // Picture3. Gold and silver do not follow this rule, hence their own cases.
    default: return QStringLiteral("Picture%1").arg(static_cast<int>(colour) + 1);
    }
}

// The strip that a ring paints, Picture11 (0) to Picture15 (4).
int stripOf(ResistorRing ring)
{
    switch (ring) {
    case ResistorRing::FirstDigit: return 0;
    case ResistorRing::SecondDigit: return 1;
    case ResistorRing::ThirdRing: return 2;
    case ResistorRing::FiveRingMultiplier: return 3;
    case ResistorRing::FourRingTolerance:
    case ResistorRing::FiveRingTolerance: return 4;
    case ResistorRing::None: break;
    }
    // Not an index into m_strips: squareClick leaves on None before it asks for a strip.
    return -1;
}

// The instructions on top of the frame.
const QString kIntro = QStringLiteral(
    "Veuillez en premier choisir le nombre d'anneaux. Puis cliquer dans la case «1er» et dans "
    "le carré de couleur correspondant à la couleur de l'anneau de la résistance et ainsi de "
    "suite.");

} // namespace

ResistorFrame::ResistorFrame(Utilites &window, QWidget *page)
    : ColourRingsFrame(window, page,
                       {.name = "SSFrame7", .caption = QStringLiteral("Code de couleurs - Résistances -"),
                        .place = {120, 3300, 5040, 3915}, .introName = "Label26(0)", .intro = kIntro, .introWidth = 4800})
{
    QGroupBox *f = frame();
    Option5 = addChoice("Option5", QStringLiteral("4 anneaux"), 120, 1140, 1440);
    Option6 = addChoice("Option6", QStringLiteral("5 anneaux"), 1680, 1140, 1440);
    addRingBoxes(m_checks, 1, 120, 1470, [this](int i) { checkClick(i); });
    for (int i = 0; i < kColours; ++i) {
        const RingColour colour = colourAt(i);
        // Squares of 300 every 400 leave gaps of 100. The last one starts at 120 + 11 * 400 = 4520
        // and ends at 4820, inside the frame's width of 5040.
        m_squares[i] = addSquare(squareName(colour), colour, toColor(resistorColour(colour).rgb), 120 + i * 400, 1860,
                                 300);
    }

    // The drawn resistor: leads, body, and the rings on it (the last one a
    // little apart), in the body's colour until painted.
    auto *Line1 = new ShapeBox(f, Qt::black);
    place(Line1, "Line1", 360, 2505, 780, 60);
    auto *Line2 = new ShapeBox(f, Qt::black);
    place(Line2, "Line2", 3420, 2505, 780, 60);
    // Created before the strips, because Qt stacks later siblings on top. The body spans 1140 to
    // 3420, where the two leads end and begin; the strips start 15 below its top and stop 15 above
    // its bottom, which leaves the border visible.
    drawnShape(f, "Shape1", DrawnShape::RoundedRectangle, kBody, 1140, 2265, 2280, 540, kBorder);
    const int stripLeft[5] = {1380, 1740, 2100, 2460, 3000};
    for (int i = 0; i < 5; ++i) {
        m_strips[i] = new ShapeBox(f, kBody);
        place(m_strips[i], QStringLiteral("Picture%1").arg(11 + i), stripLeft[i], 2280, 180, 510);
    }

    label(f, "Label36", QStringLiteral("M"), 3300, 2955, 180, 225)->setAlignment(Qt::AlignCenter);
    label(f, "Label27", QStringLiteral("k"), 3690, 2955, 180, 225)->setAlignment(Qt::AlignCenter);
    const FormRows rows{.parent = f, .firstTop = 3180, .pitch = 360, .captions = {120, 2400, 255, 30},
                        .fields = {2520, 1920, 315, 0}, .units = {4500, 300, 255, 30}};
    rows.caption("Label29", QStringLiteral("Valeur de la résistance :"), 0);
    Text17 = rows.field("Text17", 0);
    rows.unit("Label23(1)", QStringLiteral("Ω"), 0);
    rows.caption("Label30", QStringLiteral("Tolérance de la résistance :"), 1);
    Text18 = rows.field("Text18", 1);

    connect(Option5, &QRadioButton::clicked, this, &ResistorFrame::option5Click);
    connect(Option6, &QRadioButton::clicked, this, &ResistorFrame::option6Click);
    connect(Text18, &TextBox::changed, this, &ResistorFrame::text18Change);
}

ResistorTicks ResistorFrame::ticks() const
{
    ResistorTicks t{Option5->isChecked(), Option6->isChecked(), {}};
    for (int i = 0; i < 5; ++i)
        t.ticked[i] = m_checks[i]->isChecked();
    return t;
}

// Each box that was ticked runs its handler as it is unticked.
void ResistorFrame::untickFirstFour()
{
    for (int i = 0; i < 4; ++i)
        m_checks[i]->setChecked(false);
}

void ResistorFrame::option5Click()
{
    untickFirstFour();
    // The hidden strip and the hidden box have different indices: strip 4 shows the tolerance for
    // both ring counts, so the strip to drop is the five-ring multiplier's, while the box to drop
    // is the last.
    m_strips[3]->hide();
    m_checks[4]->hide();
}

void ResistorFrame::option6Click()
{
    untickFirstFour();
    m_strips[3]->show();
    m_checks[4]->show();
}

void ResistorFrame::checkClick(int box)
{
    // The set is worked out first so that each square gets its final state in one call. Disabling
    // them all and then enabling some would take the keyboard focus from a square that stays
    // allowed.
    bool enabled[kColours] = {};
    for (RingColour colour : resistorSquaresFor(box))
        enabled[static_cast<int>(colour)] = true;
    for (int i = 0; i < kColours; ++i)
        m_squares[i]->setEnabled(enabled[i]);
}

void ResistorFrame::squareClick(RingColour colour)
{
    const ResistorRing ring = resistorRing(colour, ticks());
    if (ring == ResistorRing::None)
        return;
    // A reference, so that storing a ring changes the shared values and not a copy.
    RingValues &rings = this->rings();
    m_strips[stripOf(ring)]->setColor(toColor(resistorColour(colour).rgb));
    // This must come before Text18 is written, since text18Change computes from the stored rings.
    storeResistorRing(colour, ring, rings, m_ringDigit3);
    if (ring == ResistorRing::FourRingTolerance || ring == ResistorRing::FiveRingTolerance)
        Text18->write(toleranceText(rings.tolerance.value_or(0)));
}

// The tolerance ends a reading: the value is computed from the rings as they
// stand, and the ring count must be chosen again for the next one.
void ResistorFrame::text18Change()
{
    // With no ring count chosen, a change of the tolerance text computes nothing. Inside the test,
    // Option6 unchecked means four rings.
    if (Option5->isChecked() || Option6->isChecked()) {
        const RingReading reading = resistanceOf(Option6->isChecked(), rings(), m_ringDigit3);
        // A reading without a value counts as 0 ohms, and the field shows the text for 0 instead
        // of staying empty.
        m_resistorValue = reading.value.value_or(0);
        Text17->write(resistanceText(m_resistorValue));
        working().publish(reading.working);
    }
    deselect({Option5, Option6});
}

} // namespace kalmora::utilities
