// The colour codes of resistors and capacitors: what each ring colour means,
// which ring a colour click sets, and the values read from the rings.
#pragma once

#include "common/core/working.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kalmora::utilities {

struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

enum class RingColour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver };

// The French name of the colour ("marron"), as a screen reader says it.
QString colourName(RingColour colour);

// The values that the resistor and capacitor readings share: a colour set in
// either drawing is seen by the other.
struct RingValues {
    std::optional<int> digit1, digit2;
    std::optional<double> multiplier;
    std::optional<double> tolerance;
    // The colour each value was read from, which the working names.
    std::optional<RingColour> digit1Colour, digit2Colour, multiplierColour, toleranceColour;
};

// A ring that one drawing reads alone (the resistor's third digit, the
// capacitor's working voltage), and its colour.
struct OwnRing {
    std::optional<double> value;
    std::optional<RingColour> colour;
};

// A value read from the rings, none when it cannot be read, and its working:
// each ring's colour and meaning, then the value.
struct RingReading {
    std::optional<double> value;
    Working working;
};

// ---- resistors --------------------------------------------------------------

struct ResistorColour {
    Rgb rgb;
    std::optional<int> digit;
    std::optional<double> multiplier;          // as the third ring
    std::optional<double> fiveRingMultiplier;  // as the fourth ring of five
    std::optional<double> tolerance;           // in percent
};

const ResistorColour &resistorColour(RingColour colour);

// The ring count chosen and the ticks of the five ring boxes, "1er" first.
struct ResistorTicks {
    bool fourRings = false;
    bool fiveRings = false;
    std::array<bool, 5> ticked{};
};

enum class ResistorRing { None, FirstDigit, SecondDigit, ThirdRing, FourRingTolerance, FiveRingMultiplier,
                          FiveRingTolerance };

// The ring that a click on `colour` sets with these ticks; None when the
// ticks fit no ring or the colour has no value for that ring. Black, orange,
// yellow, green, blue and violet set the fourth ring of five whenever five
// rings are chosen and "4me" is ticked, whatever the other boxes.
ResistorRing resistorRing(RingColour colour, const ResistorTicks &ticks);

// Stores what `colour` gives for `ring` (one that resistorRing returned):
// a digit, the third ring's digit and multiplier, a multiplier or a tolerance,
// with the colour that gave it.
void storeResistorRing(RingColour colour, ResistorRing ring, RingValues &rings, OwnRing &digit3);

// The colours that a ring box enables when it is ticked or unticked (box 0
// is "1er"); every other square of the palette is disabled.
std::vector<RingColour> resistorSquaresFor(int box);

// (10 d1 + d2) x multiplier for four rings, (100 d1 + 10 d2 + d3) x
// multiplier for five; a ring never set counts as 0. Always a value, in ohms.
RingReading resistanceOf(bool fiveRings, const RingValues &rings, const OwnRing &digit3);

// ---- capacitors ---------------------------------------------------------------

struct CapacitorColour {
    Rgb square;     // the colour of its palette square
    Rgb paint;      // the colour it paints on the drawing
    std::optional<int> firstDigit, secondDigit;
    std::optional<double> tantalumMultiplier, tantalumVoltage;
    std::optional<double> polyesterMultiplier, polyesterTolerance, polyesterVoltage;
};

// Black to white only: the capacitor palette has no gold or silver.
const CapacitorColour &capacitorColour(RingColour colour);
inline constexpr std::array<RingColour, 10> kCapacitorPalette = {
    RingColour::Black, RingColour::Brown, RingColour::Red, RingColour::Orange, RingColour::Yellow,
    RingColour::Green, RingColour::Blue, RingColour::Violet, RingColour::Grey, RingColour::White};

enum class CapacitorFamily { Tantalum, Polyester };

// Whether `colour` has a value for ring `ring` (1 to 4 for tantalum, 1 to 5
// for polyester) of the family.
bool capacitorRingFits(RingColour colour, CapacitorFamily family, int ring);
// Stores that value: a digit, the multiplier, the tolerance or the voltage,
// with the colour that gave it.
void storeCapacitorRing(RingColour colour, CapacitorFamily family, int ring, RingValues &rings, OwnRing &voltage);

// The ring being set: n when the first n boxes are ticked and the later ones
// are not, else 0.
int ringBeingSet(const bool *ticked, int boxes);

// What a capacitor ring box changes on the palette when it is ticked or
// unticked; the squares not named keep their state.
struct SquareChanges {
    std::vector<RingColour> enabled, disabled;
};
SquareChanges tantalumSquaresFor(int box);    // box 0 is "1er", up to 3
SquareChanges polyesterSquaresFor(int box);   // up to 4

// The two digits joined as text (a digit never set adds nothing) times the
// multiplier (0 when never set); nothing when no digit was ever set. In µF
// for tantalum, in pF for polyester.
RingReading capacitanceOf(CapacitorFamily family, const RingValues &rings, const OwnRing &voltage);
QString capacitanceUnit(CapacitorFamily family);   // "µF", "pF"

// ---- texts --------------------------------------------------------------------

QString toleranceText(double percent);    // "5 %"
QString voltageText(double volts);        // "1,6 V"
QString resistanceText(double ohms);      // whole ohms with thousands separators
QString capacitanceText(double value, const QString &unit);   // "4,700 µF"

} // namespace kalmora::utilities
