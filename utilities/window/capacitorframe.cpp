/*
 * Builds the capacitor frame and turns colour clicks into a capacitance, for one of two families
 * chosen by a radio button. The family's check boxes say which ring a click sets; the click paints
 * that part of the drawing and stores the ring's value. The last ring, the voltage, closes the
 * reading through the fields' change signals: writing it makes showValue() compute and write the
 * capacitance, and that write unticks the family option. Digits, multiplier and tolerance sit in
 * the window's state, while the voltage belongs to this frame.
 */
#include "utilities/window/capacitorframe.h"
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

const QColor kUnpainted(192, 192, 192);
const QColor kPolyesterBody(255, 255, 128);

ShapeBox *lead(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *line = new ShapeBox(parent, Qt::black);
    place(line, QString::fromLatin1(name), left, top, width, height);
    return line;
}

// The instructions on top of the frame.
const QString kIntro = QStringLiteral(
    "Veuillez en premier choisir le type du condensateur. Puis cliquer dans la case «1er» et "
    "dans le carré de couleur correspondant à la couleur de l'anneau du condensateur et ainsi "
    "de suite.");

} // namespace

CapacitorFrame::CapacitorFrame(Utilites &window, QWidget *page)
    : ColourRingsFrame(window, page,
                       {.name = "SSFrame8", .caption = QStringLiteral("Code de couleurs - Condensateurs - "),
                        .place = {5280, 420, 5775, 6795}, .introName = "Label26(1)", .intro = kIntro, .introWidth = 5535})
{
    QGroupBox *f = frame();
    Option7 = addChoice("Option7", QStringLiteral("Tantale, électrolytique..."), 120, 1140, 5400);
    Option8 = addChoice("Option8", QStringLiteral("Polyester, céramique, polycarbonate..."), 120, 1800, 5400);
    // The length of each array decides how many boxes are made: four from Check11, five from
    // Check6. A box passes on its index from 0, not its ring number.
    addRingBoxes(m_tantalumChecks, 11, 480, 1440, [this](int i) { tantalumCheckClick(i); });
    addRingBoxes(m_polyesterChecks, 6, 480, 2100, [this](int i) { polyesterCheckClick(i); });
    for (int i = 0; i < 10; ++i) {
        const RingColour colour = kCapacitorPalette[i];
        // Square i must show the colour whose enum value is i, because changeSquares() uses that
        // value as the index; keep kCapacitorPalette in that order.
        m_squares[i] = addSquare(QStringLiteral("Picture%1").arg(27 + i), colour,
                                 toColor(capacitorColour(colour).square), 120 + i * 480, 2520, 360);
    }

    // The tantalum bead: its leads, the "+" mark, the oval body (first
    // digit), the band (second digit), the spot (multiplier) and the lower
    // disc (voltage), light grey until painted.
    lead(f, "Line3", 1500, 4140, 45, 360);
    lead(f, "Line4", 1860, 4140, 45, 360);
    label(f, "Label28", QStringLiteral("+"), 1200, 4200, 240, 255);
    // Parts are indexed by ring number less one. Later siblings are drawn over earlier ones, so
    // the body has to be made before the band, the spot and the disc that lie on it.
    m_tantalumParts[0] = drawnShape(f, "Shape2", DrawnShape::Oval, kUnpainted, 1200, 2980, 1020, 1080, Qt::black);
    m_tantalumParts[1] = drawnShape(f, "Shape5", DrawnShape::RoundedRectangle, kUnpainted, 1230, 3280, 960, 240,
                                    Qt::black);
    m_tantalumParts[2] = drawnShape(f, "Shape6", DrawnShape::Oval, kUnpainted, 1590, 3640, 240, 240, Qt::black);
    m_tantalumParts[3] = drawnShape(f, "Shape4", DrawnShape::Oval, kUnpainted, 1410, 3930, 600, 240, Qt::black);

    // The polyester block: leads, body, and five strips top to bottom in the
    // body's colour until painted.
    lead(f, "Line5", 3900, 4170, 45, 330);
    lead(f, "Line6", 4380, 4170, 45, 330);
    auto *Shape3 = drawnShape(f, "Shape3", DrawnShape::RoundedRectangle, kPolyesterBody, 3480, 2980, 1380, 1200,
                              Qt::black);
    // Sent beneath its siblings, so the leads made before it stay in front: the body ends at 2980
    // + 1200 = 4180 and they start at 4170.
    Shape3->lower();
    for (int i = 0; i < 5; ++i) {
        m_polyesterStrips[i] = new ShapeBox(f, kPolyesterBody);
        place(m_polyesterStrips[i], QStringLiteral("Picture%1").arg(22 + i), 3510, 3070 + i * 210, 1320, 135);
    }

    label(f, "Label37(1)", QStringLiteral("n"), 4440, 4560, 180, 225)->setAlignment(Qt::AlignCenter);
    FormRows rows{.parent = f, .firstTop = 4770, .pitch = 360, .captions = {120, 2640, 255, 30},
                  .fields = {2880, 2160, 315, 0}, .units = {}};
    rows.caption("Label31", QStringLiteral("Valeur du condensateur :"), 0);
    Text19 = rows.field("Text19", 0);
    rows.caption("Label32", QStringLiteral("Isolation du condensateur :"), 1);
    Text20 = rows.field("Text20", 1);
    label(f, "Label38", QStringLiteral("µ"), 3300, 5490, 180, 225)->setAlignment(Qt::AlignCenter);
    label(f, "Label37(0)", QStringLiteral("n"), 3690, 5490, 180, 225)->setAlignment(Qt::AlignCenter);
    rows.firstTop = 5700;   // the polyester rows, under their marks
    rows.caption("Label33", QStringLiteral("Valeur du condensateur :"), 0);
    Text21 = rows.field("Text21", 0);
    rows.caption("Label35", QStringLiteral("Tolérance du condensateur :"), 1);
    Text23 = rows.field("Text23", 1);
    rows.caption("Label34", QStringLiteral("Isolation du condensateur :"), 2);
    Text22 = rows.field("Text22", 2);

    connect(Option7, &QRadioButton::clicked, this, &CapacitorFrame::option7Click);
    connect(Option8, &QRadioButton::clicked, this, &CapacitorFrame::option8Click);
    // Writing Text20 or Text22 leads on to the value, and writing Text19 or Text21 ends the
    // reading. Text23 has no handler: the tolerance is ring 4 of 5 and closes nothing.
    connect(Text19, &TextBox::changed, this, &CapacitorFrame::text19Change);
    connect(Text20, &TextBox::changed, this, &CapacitorFrame::text20Change);
    connect(Text21, &TextBox::changed, this, &CapacitorFrame::text21Change);
    connect(Text22, &TextBox::changed, this, &CapacitorFrame::text22Change);
}

void CapacitorFrame::enableAllSquares()
{
    for (ColourSquare *square : m_squares)
        square->setEnabled(true);
}

void CapacitorFrame::changeSquares(const SquareChanges &changes)
{
    // Enabling goes first, so a colour in both lists ends up disabled. The colours listed must
    // have values from 0 to 9, the range of m_squares.
    for (RingColour colour : changes.enabled)
        m_squares[static_cast<int>(colour)]->setEnabled(true);
    for (RingColour colour : changes.disabled)
        m_squares[static_cast<int>(colour)]->setEnabled(false);
}

// The boxes that were ticked run their handlers as they are unticked.
void CapacitorFrame::option7Click()
{
    for (QCheckBox *box : m_tantalumChecks)
        box->setChecked(false);
    // Comes after the unticking, since the handlers that run there may disable squares and a new
    // reading has to start with the full palette.
    enableAllSquares();
}

void CapacitorFrame::option8Click()
{
    for (QCheckBox *box : m_polyesterChecks)
        box->setChecked(false);
    enableAllSquares();
}

void CapacitorFrame::tantalumCheckClick(int box) { changeSquares(tantalumSquaresFor(box)); }

void CapacitorFrame::polyesterCheckClick(int box) { changeSquares(polyesterSquaresFor(box)); }

void CapacitorFrame::squareClick(RingColour colour)
{
    const bool tantalum = Option7->isChecked();
    // A finished reading leaves its family option unticked, so further clicks change nothing until
    // a family is chosen.
    if (!tantalum && !Option8->isChecked())
        return;
    const CapacitorFamily family = tantalum ? CapacitorFamily::Tantalum : CapacitorFamily::Polyester;
    bool ticked[5] = {};
    int boxes = 0;
    if (tantalum)
        for (QCheckBox *box : m_tantalumChecks)
            ticked[boxes++] = box->isChecked();
    else
        for (QCheckBox *box : m_polyesterChecks)
            ticked[boxes++] = box->isChecked();
    const int ring = ringBeingSet(ticked, boxes);
    // Ring numbers start at 1, and 0 means that no ring is to be set. A colour that does not fit
    // the ring is dropped before anything is painted or stored.
    if (ring == 0 || !capacitorRingFits(colour, family, ring))
        return;

    const QColor paint = toColor(capacitorColour(colour).paint);
    if (tantalum)
        m_tantalumParts[ring - 1]->setColor(paint);
    else
        m_polyesterStrips[ring - 1]->setColor(paint);
    RingValues &rings = this->rings();
    // Must precede the writes below, whose change handlers compute the capacitance from these
    // stored values.
    storeCapacitorRing(colour, family, ring, rings, m_ringVoltage);
    // Ring 4 is the voltage for tantalum but the tolerance for polyester, whose voltage is ring 5.
    // Rings 1 to 3 write no field.
    if (tantalum && ring == 4)
        Text20->write(voltageText(m_ringVoltage.value.value_or(0)));
    else if (!tantalum && ring == 4)
        Text23->write(toleranceText(rings.tolerance.value_or(0)));
    else if (ring == 5)
        Text22->write(voltageText(m_ringVoltage.value.value_or(0)));
}

// A value with no digit ever set shows nothing.
void CapacitorFrame::showValue(TextBox *field, CapacitorFamily family)
{
    const RingReading reading = capacitanceOf(family, rings(), m_ringVoltage);
    // The number kept is 0 both for a missing value and for a real zero; only the field tells them
    // apart, as it stays empty when the value is missing.
    m_capacitorValue = reading.value.value_or(0);
    field->write(reading.value ? capacitanceText(*reading.value, capacitanceUnit(family)) : QString());
    working().publish(reading.working);
}

void CapacitorFrame::text20Change()
{
    if (Option7->isChecked())
        showValue(Text19, CapacitorFamily::Tantalum);
}

void CapacitorFrame::text22Change()
{
    if (Option8->isChecked())
        showValue(Text21, CapacitorFamily::Polyester);
}

// The value shown ends the reading: the family must be chosen again.
void CapacitorFrame::text19Change() { deselect({Option7}); }

// Unticking by code sends no clicked signal, so option8Click() does not run and the ring ticks and
// painted strips stay as they are.
void CapacitorFrame::text21Change() { deselect({Option8}); }

} // namespace kalmora::utilities
