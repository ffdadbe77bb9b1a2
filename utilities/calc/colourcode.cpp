/*
 * Turns ring colours into resistor and capacitor values. Tables indexed by colour say what a
 * colour means in each place; the ticked boxes tell which ring is being set, a store function
 * writes the value together with its colour, and resistanceOf or capacitanceOf computes the result
 * with its working. Both kinds of component write to the same RingValues type, and the stored
 * colour tells whose tolerance it holds. The third digit of a resistor and the voltage of a
 * capacitor are kept apart, in an OwnRing.
 */
#include "utilities/calc/colourcode.h"

#include "common/core/format.h"

#include <cmath>

namespace kalmora::utilities {

namespace {

using C = RingColour;
constexpr std::nullopt_t none = std::nullopt;

// The number of a colour is its row in both tables and in the list of names, so all three must
// follow the order of RingColour.
int indexOf(RingColour colour) { return static_cast<int>(colour); }

// An empty entry means the colour cannot stand in that place: gold and silver have no digit, grey
// and white no multiplier for five rings.
const ResistorColour kResistorPalette[] = {
    {{0, 0, 0}, 0, 1, 1, none},                   // black
    {{64, 0, 0}, 1, 10, 10, 1},                   // brown
    {{192, 0, 0}, 2, 100, 100, 2},                // red
    {{255, 0, 0}, 3, 1e3, 1e3, none},             // orange
    {{192, 192, 0}, 4, 1e4, 1e4, none},           // yellow
    {{0, 128, 0}, 5, 1e5, 1e5, none},             // green
    {{0, 0, 192}, 6, 1e6, 1e6, none},             // blue
    {{192, 0, 192}, 7, 1e7, 1e7, none},           // violet
    {{128, 128, 128}, 8, 1e8, none, none},        // grey
    {{255, 255, 255}, 9, 1e9, none, none},        // white
    {{255, 255, 0}, none, none, 0.1, 5},          // gold
    {{192, 192, 192}, none, none, 0.01, 10},      // silver
};

// There are ten rows only, black to white. Gold and silver have none, so their indexes, 10 and 11,
// must never reach this table.
const CapacitorColour kCapacitorColours[] = {
    {{0, 0, 0}, {0, 0, 0}, none, 0, 1, 10, 1, 20, none},                         // black
    {{64, 0, 0}, {64, 0, 0}, 1, 1, none, 1.6, 10, none, 100},                    // brown
    {{192, 0, 0}, {192, 0, 0}, 2, 2, none, 4, 100, none, 250},                   // red
    {{255, 0, 0}, {255, 0, 0}, 3, 3, none, 40, 1e3, none, none},                 // orange
    {{192, 192, 0}, {192, 192, 0}, 4, 4, none, 6.3, 1e4, none, 400},             // yellow
    {{0, 192, 0}, {0, 128, 0}, 5, 5, none, 16, 1e5, none, none},                 // green
    {{0, 0, 192}, {0, 0, 192}, 6, 6, none, none, none, none, 630},               // blue
    {{192, 0, 192}, {192, 0, 192}, 7, 7, 0.001, none, none, none, none},         // violet
    {{128, 128, 128}, {128, 128, 128}, 8, 8, 0.01, 25, 0.01, none, none},        // grey
    {{255, 255, 255}, {255, 255, 255}, 9, 9, 0.1, 2.5, 0.1, 10, none},           // white
};

// Both ends are included; a first colour that comes after the last gives an empty list.
std::vector<RingColour> span(RingColour first, RingColour last)
{
    std::vector<RingColour> out;
    for (int i = indexOf(first); i <= indexOf(last); ++i)
        out.push_back(static_cast<RingColour>(i));
    return out;
}

// Boxes from count on are not looked at, so callers that need them unticked test that themselves.
bool firstTicked(const ResistorTicks &t, int count)
{
    for (int i = 0; i < count; ++i)
        if (!t.ticked[std::size_t(i)])
            return false;
    return true;
}

} // namespace

QString colourName(RingColour colour)
{
    static const char *const names[] = {"noir", "marron", "rouge", "orange", "jaune", "vert",
                                        "bleu", "violet", "gris", "blanc", "or", "argent"};
    return QString::fromUtf8(names[indexOf(colour)]);
}

const ResistorColour &resistorColour(RingColour colour) { return kResistorPalette[indexOf(colour)]; }

// Finds the ring a colour would set from the boxes ticked so far. The tests run in ring order and
// the first that fits wins; a gap in the ticks or a colour without a value for that ring gives
// None.
ResistorRing resistorRing(RingColour colour, const ResistorTicks &t)
{
    const ResistorColour &c = resistorColour(colour);
    const bool fourth = t.ticked[3];
    // The first three conditions each require the later boxes, up to the fourth, to be unticked,
    // so at most one of them holds.
    const bool ring1 = t.ticked[0] && !t.ticked[1] && !t.ticked[2] && !fourth;
    const bool ring2 = t.ticked[0] && t.ticked[1] && !t.ticked[2] && !fourth;
    const bool ring3 = firstTicked(t, 3) && !fourth;
    const bool allFour = firstTicked(t, 4);
    const bool fiveRingMultiplier = t.fiveRings && allFour && !t.ticked[4];
    const bool fiveRingTolerance = t.fiveRings && firstTicked(t, 5);

    // Black has the digit 0 but is refused as first digit, in line with resistorSquaresFor, which
    // starts at brown for the first box.
    if (ring1 && c.digit && colour != C::Black)
        return ResistorRing::FirstDigit;
    if (ring2 && c.digit)
        return ResistorRing::SecondDigit;
    if (ring3 && c.multiplier)
        return ResistorRing::ThirdRing;
    // Tested before the five-ring cases, so with four rings a colour that has a tolerance stops
    // here.
    if (t.fourRings && allFour && c.tolerance)
        return ResistorRing::FourRingTolerance;
    if (c.fiveRingMultiplier) {
        // The tolerance colours are a multiplier only while "5me" is
        // unticked; the others whenever "4me" is ticked.
        const bool toleranceColour = c.tolerance.has_value();
        // With five rings and all five boxes ticked, red has to get past this test to be stored as
        // a tolerance of 2 %. Orange has no tolerance and still sets the multiplier.
        if (toleranceColour ? fiveRingMultiplier : (t.fiveRings && fourth))
            return ResistorRing::FiveRingMultiplier;
    }
    if (fiveRingTolerance && c.tolerance)
        return ResistorRing::FiveRingTolerance;
    return ResistorRing::None;
}

// Copies the table entry without checking it, relying on a ring obtained from resistorRing for the
// same colour. Value and colour are written together because the readings use the colour to name
// the ring and to recognise its tolerance.
void storeResistorRing(RingColour colour, ResistorRing ring, RingValues &rings, OwnRing &digit3)
{
    const ResistorColour &c = resistorColour(colour);
    switch (ring) {
    case ResistorRing::None: break;
    case ResistorRing::FirstDigit:
        rings.digit1 = c.digit;
        rings.digit1Colour = colour;
        break;
    case ResistorRing::SecondDigit:
        rings.digit2 = c.digit;
        rings.digit2Colour = colour;
        break;
    case ResistorRing::ThirdRing:
        // The multiplier of four rings, the third digit of five: both kept,
        // the fourth ring of five replaces the multiplier.
        digit3 = {c.digit, colour};
        // Orange as third ring leaves 3 as the digit and 1000 as the multiplier, whichever number
        // of rings is read later.
        rings.multiplier = c.multiplier;
        rings.multiplierColour = colour;
        break;
    case ResistorRing::FourRingTolerance:
    case ResistorRing::FiveRingTolerance:
        rings.tolerance = c.tolerance;
        rings.toleranceColour = colour;
        break;
    case ResistorRing::FiveRingMultiplier:
        rings.multiplier = c.fiveRingMultiplier;
        rings.multiplierColour = colour;
        break;
    }
}

// The colours on offer once the boxes up to this index, counted from 0, are ticked. They match the
// filled table entries: digits for 0 and 1, the third ring for 2, the five-ring multiplier for 3,
// the tolerance for 4. Any other index gives an empty list.
std::vector<RingColour> resistorSquaresFor(int box)
{
    switch (box) {
    case 0: return span(C::Brown, C::White);
    case 1:
    case 2: return span(C::Black, C::White);
    case 3: {
        std::vector<RingColour> out = span(C::Black, C::Violet);
        out.push_back(C::Gold);
        out.push_back(C::Silver);
        return out;
    }
    case 4: return {C::Brown, C::Red, C::Gold, C::Silver};
    }
    return {};
}

namespace {

// 1 000 000 grouped, 0,01 as it stands.
QString multiplierText(double multiplier)
{
    // The grouped pattern has no decimals and would lose 0.1 or 0.01, so anything under 1,
    // including the 0 of an unset ring, is written plainly.
    return multiplier >= 1 ? formatNumber(multiplier, QStringLiteral("#,##0")) : plainText(multiplier);
}

// "1er chiffre (marron) = 1."; a ring never set says so.
void ringStep(Working &w, const QString &what, std::optional<RingColour> colour, const QString &value,
              const QString &unsetNote)
{
    if (colour)
        w.given(QStringLiteral("%1 (%2)").arg(what, colourName(*colour)), value);
    else
        w.add(what, {}, {}, value, unsetNote);
}

} // namespace

// Always sets a value, even with no ring chosen, because unset rings count as 0. The third digit
// is ignored for four rings.
RingReading resistanceOf(bool fiveRings, const RingValues &rings, const OwnRing &digit3)
{
    RingReading reading;
    Working &w = reading.working;
    w.title = fiveRings ? QStringLiteral("Résistance à 5 anneaux") : QStringLiteral("Résistance à 4 anneaux");
    const QString unset = QStringLiteral("anneau non choisi, compte pour 0");
    const double d1 = rings.digit1.value_or(0), d2 = rings.digit2.value_or(0), d3 = digit3.value.value_or(0);
    const double multiplier = rings.multiplier.value_or(0);
    // The colour is passed on only when the ring has a value; otherwise ringStep would name a
    // colour for a digit that was never set.
    ringStep(w, QStringLiteral("1er chiffre"), rings.digit1 ? rings.digit1Colour : std::nullopt, plainText(d1), unset);
    ringStep(w, QStringLiteral("2e chiffre"), rings.digit2 ? rings.digit2Colour : std::nullopt, plainText(d2), unset);
    if (fiveRings)
        ringStep(w, QStringLiteral("3e chiffre"), digit3.value ? digit3.colour : std::nullopt, plainText(d3), unset);
    ringStep(w, QStringLiteral("Multiplicateur"), rings.multiplier ? rings.multiplierColour : std::nullopt,
             multiplierText(multiplier), unset);
    // The tolerance a polyester capacitor reads shares the variable: only a
    // tolerance a resistor ring gave is this resistor's.
    if (rings.tolerance && rings.toleranceColour && resistorColour(*rings.toleranceColour).tolerance)
        ringStep(w, QStringLiteral("Tolérance"), rings.toleranceColour, toleranceText(*rings.tolerance), {});

    // Brown, black, red on four rings: (10 × 1 + 0) × 100 = 1000 ohms. Brown, black, black, red on
    // five: (100 × 1 + 10 × 0 + 0) × 100 = 10000 ohms.
    const double digits = fiveRings ? 100 * d1 + 10 * d2 + d3 : 10 * d1 + d2;
    reading.value = digits * multiplier;
    QString shown = resistanceText(*reading.value);
    // The shown text has no decimals, so a product such as 123 × 0.1 = 12.3 needs the note; the
    // value itself is not rounded.
    QString note = std::trunc(*reading.value) != *reading.value ? QStringLiteral("arrondi à l'unité") : QString();
    // The pattern of resistanceText writes nothing for zero. The working shows 0 instead and says
    // that the field stays empty.
    if (shown.isEmpty()) {
        shown = QStringLiteral("0");
        note += (note.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("le champ reste vide");
    }
    const QString figures =
        fiveRings ? QStringLiteral("(100 × %1 + 10 × %2 + %3) × %4")
                        .arg(plainText(d1), plainText(d2), plainText(d3), multiplierText(multiplier))
                  : QStringLiteral("(10 × %1 + %2) × %3").arg(plainText(d1), plainText(d2), multiplierText(multiplier));
    w.add(QStringLiteral("Valeur en ohms"),
          fiveRings ? QStringLiteral("(100 × 1er chiffre + 10 × 2e chiffre + 3e chiffre) × multiplicateur")
                    : QStringLiteral("(10 × 1er chiffre + 2e chiffre) × multiplicateur"),
          figures, shown, note);
    return reading;
}

const CapacitorColour &capacitorColour(RingColour colour)
{
    const int i = indexOf(colour);
    // Gold and silver fall back on the black row, which keeps the index in range but says nothing
    // about them. Code that needs a real entry checks for an index under 10 first.
    return kCapacitorColours[i < 10 ? i : 0];
}

namespace {

// The value of a capacitor colour for a ring; the optional is empty when the
// colour has none there.
std::optional<double> capacitorRingValue(RingColour colour, CapacitorFamily family, int ring)
{
    // Without this test, gold and silver would be given the values of black.
    if (static_cast<int>(colour) >= 10)
        return std::nullopt;
    const CapacitorColour &c = capacitorColour(colour);
    auto digit = [](std::optional<int> d) { return d ? std::optional<double>(*d) : std::nullopt; };
    const bool tantalum = family == CapacitorFamily::Tantalum;
    // Rings count from 1 here, while the box indexes of the square lists count from 0. Tantalum
    // has its voltage on the fourth ring and no fifth one.
    switch (ring) {
    case 1: return digit(c.firstDigit);
    case 2: return digit(c.secondDigit);
    case 3: return tantalum ? c.tantalumMultiplier : c.polyesterMultiplier;
    case 4: return tantalum ? c.tantalumVoltage : c.polyesterTolerance;
    case 5: return tantalum ? std::nullopt : c.polyesterVoltage;
    }
    return std::nullopt;
}

} // namespace

bool capacitorRingFits(RingColour colour, CapacitorFamily family, int ring)
{
    // Uses the same look-up as storeCapacitorRing, so a colour accepted here is one that the other
    // will store.
    return capacitorRingValue(colour, family, ring).has_value();
}

void storeCapacitorRing(RingColour colour, CapacitorFamily family, int ring, RingValues &rings, OwnRing &voltage)
{
    const std::optional<double> value = capacitorRingValue(colour, family, ring);
    // A colour with no value for the ring leaves everything stored so far untouched.
    if (!value)
        return;
    const bool tantalum = family == CapacitorFamily::Tantalum;
    switch (ring) {
    case 1:
        // Exact, since the value was an int digit before the look-up widened it to double.
        rings.digit1 = int(*value);
        rings.digit1Colour = colour;
        break;
    case 2:
        rings.digit2 = int(*value);
        rings.digit2Colour = colour;
        break;
    case 3:
        rings.multiplier = value;
        rings.multiplierColour = colour;
        break;
    case 4:
        // The fourth ring is the voltage of a tantalum capacitor but the tolerance of the other
        // family, whose voltage comes from the fifth. Only the tolerance goes into the shared
        // values.
        if (tantalum) {
            voltage = {value, colour};
        } else {
            rings.tolerance = value;
            rings.toleranceColour = colour;
        }
        break;
    case 5: voltage = {value, colour}; break;
    }
}

// The number of boxes ticked without a gap from the first, which is also the ring number counted
// from 1. Two ticks then none gives 2; first and third ticked without the second gives 0, as does
// no tick at all. The array must hold at least as many entries as boxes.
int ringBeingSet(const bool *ticked, int boxes)
{
    int n = 0;
    while (n < boxes && ticked[n])
        ++n;
    for (int later = n; later < boxes; ++later)
        if (ticked[later])
            return 0;
    return n;
}

// The changes build on those of the box before. The first list brings colours back, the second
// takes them away. Box 2 leaves black, violet, grey and white, the tantalum multipliers; box 3
// then brings back brown to green and removes violet, while black, grey and white simply stay.
// Applying a box without the earlier ones would leave a wrong set.
SquareChanges tantalumSquaresFor(int box)
{
    switch (box) {
    case 0: return {{}, {C::Black}};
    case 1: return {{C::Black}, {}};
    case 2: return {{}, span(C::Brown, C::Blue)};
    case 3: return {span(C::Brown, C::Green), {C::Blue, C::Violet}};
    }
    return {};
}

SquareChanges polyesterSquaresFor(int box)
{
    switch (box) {
    case 0: return {{}, {C::Black}};
    case 1: return {{C::Black}, {}};
    case 2: return {{C::Black}, {C::Blue, C::Violet}};
    case 3: return {{C::Black, C::Grey}, span(C::Brown, C::Violet)};
    // The last box lists all ten colours between its two lists, so its outcome does not depend on
    // the earlier boxes. The four brought back are those with a polyester voltage.
    case 4: return {{C::Brown, C::Red, C::Yellow, C::Blue},
                    {C::Black, C::Orange, C::Green, C::Violet, C::Grey, C::White}};
    }
    return {};
}

QString capacitanceUnit(CapacitorFamily family)
{
    return family == CapacitorFamily::Tantalum ? QStringLiteral("µF") : QStringLiteral("pF");
}

// Unlike a resistor, a capacitor with no digit chosen gets no value at all. The digits are joined
// as text rather than weighted by place, so a single digit stands for itself whichever ring it
// came from.
RingReading capacitanceOf(CapacitorFamily family, const RingValues &rings, const OwnRing &voltage)
{
    RingReading reading;
    Working &w = reading.working;
    const bool tantalum = family == CapacitorFamily::Tantalum;
    w.title = tantalum ? QStringLiteral("Condensateur tantale, électrolytique")
                       : QStringLiteral("Condensateur polyester, céramique, polycarbonate");
    const QString noDigit = QStringLiteral("anneau non choisi, n'ajoute aucun chiffre");
    ringStep(w, QStringLiteral("1er chiffre"), rings.digit1 ? rings.digit1Colour : std::nullopt,
             rings.digit1 ? QString::number(*rings.digit1) : QStringLiteral("aucun"), noDigit);
    ringStep(w, QStringLiteral("2e chiffre"), rings.digit2 ? rings.digit2Colour : std::nullopt,
             rings.digit2 ? QString::number(*rings.digit2) : QStringLiteral("aucun"), noDigit);
    const double multiplier = rings.multiplier.value_or(0);
    ringStep(w, QStringLiteral("Multiplicateur"), rings.multiplier ? rings.multiplierColour : std::nullopt,
             multiplierText(multiplier), QStringLiteral("anneau non choisi, compte pour 0"));
    // The tolerance the resistor reads shares the variable: only a tolerance
    // a polyester ring gave is this capacitor's.
    const bool polyesterTolerance = !tantalum && rings.tolerance && rings.toleranceColour
                                    && static_cast<int>(*rings.toleranceColour) < 10
                                    && capacitorColour(*rings.toleranceColour).polyesterTolerance;
    // The index test guards against the fallback to black, whose tolerance of 20 % would make a
    // gold ring from a resistor pass as polyester. Within the tables the two uses share no colour:
    // black and white for polyester; brown, red, gold and silver for resistors.
    if (polyesterTolerance)
        ringStep(w, QStringLiteral("Tolérance"), rings.toleranceColour, toleranceText(*rings.tolerance), {});
    // The voltage is only reported; it has no part in the capacitance.
    if (voltage.value)
        ringStep(w, QStringLiteral("Tension d'isolation"), voltage.colour, voltageText(*voltage.value), {});

    const QString what = QStringLiteral("Valeur en %1").arg(capacitanceUnit(family));
    // Returns before a value is assigned, so callers must be ready for a reading without one.
    if (!rings.digit1 && !rings.digit2) {
        w.add(what, {}, {}, QStringLiteral("aucune"), QStringLiteral("aucun chiffre choisi"));
        return reading;
    }
    QString joined;
    if (rings.digit1)
        joined += QString::number(*rings.digit1);
    if (rings.digit2)
        joined += QString::number(*rings.digit2);
    w.add(QStringLiteral("Chiffres accolés"), QStringLiteral("1er chiffre suivi du 2e"), {}, joined);
    // Yellow, violet, orange on polyester: 47 × 1000 = 47000 pF. With yellow alone as a digit the
    // joined text is 4, not 40. An unset multiplier makes the result 0.
    reading.value = joined.toDouble() * multiplier;
    w.add(what, QStringLiteral("chiffres accolés × multiplicateur"),
          QStringLiteral("%1 × %2").arg(joined, multiplierText(multiplier)),
          capacitanceText(*reading.value, capacitanceUnit(family)));
    return reading;
}

QString toleranceText(double percent) { return plainText(percent) + QStringLiteral(" %"); }

QString voltageText(double volts) { return plainText(volts) + QStringLiteral(" V"); }

// The pattern has no compulsory digit, so zero comes out as an empty text, which resistanceOf
// checks for.
QString resistanceText(double ohms) { return formatNumber(ohms, QStringLiteral("#,###")); }

QString capacitanceText(double value, const QString &unit)
{
    // Three decimals are always written, so that small tantalum values such as 0.47 µF stay
    // readable.
    return formatNumber(value, QStringLiteral("#,##0.000")) + u' ' + unit;
}

} // namespace kalmora::utilities
