// Resistor and capacitor colour codes read ring by ring, and the colour
// number of the mixer.
#include "utilities/calc/colourcode.h"
#include "utilities/calc/colourmixer.h"
#include "workingchecks.h"

#include <QTest>

using namespace kalmora::utilities;
using kalmora::utilities::tests::checkContainsInOrder;

// Checks the reading of resistor and capacitor colour rings and the number computed from a mixed
// colour's three components. ResistorReading and CapacitorReading replay a person's choices ring
// by ring: each colour is first tested against its ring and then stored, and the collected values
// go to resistanceOf() or capacitanceOf(). The test slots compare value texts, refusals and the
// steps of the working with their data rows. The metatype declarations let the enumerations and
// the colour list travel through test columns; they stand at global scope because the macro does
// not work inside a namespace.
Q_DECLARE_METATYPE(kalmora::utilities::RingColour)
Q_DECLARE_METATYPE(kalmora::utilities::ResistorRing)
Q_DECLARE_METATYPE(QList<kalmora::utilities::RingColour>)

namespace {

using C = RingColour;
using Colours = QList<RingColour>;

// A resistor read as a person does: each ring's box ticked in turn, then its
// colour clicked.
struct ResistorReading {
    RingValues rings;
    // The third digit exists only with five rings and is kept outside the values that resistors
    // and capacitors have in common.
    OwnRing digit3;
    QString tolerance;

    // The list order is the ring order, and a shorter list leaves the later rings unset, which is
    // how the row without a multiplier is made.
    void read(bool fiveRings, const Colours &colours)
    {
        // Exactly one of the two ring-count flags is set here; resistorRings() also covers the
        // case where neither is.
        ResistorTicks ticks{!fiveRings, fiveRings, {}};
        for (int i = 0; i < colours.size(); ++i) {
            // Boxes stay ticked, so the third colour is read with 1er to 3me ticked.
            // resistorRing() works out the ring from this pattern and the colour, not from an
            // index.
            ticks.ticked[std::size_t(i)] = true;
            const ResistorRing ring = resistorRing(colours[i], ticks);
            // A failed check marks the test as failed and leaves read() before anything is stored
            // for the refused colour.
            QVERIFY2(ring != ResistorRing::None, qPrintable(QStringLiteral("ring %1 refused").arg(i + 1)));
            storeResistorRing(colours[i], ring, rings, digit3);
        }
        // The text stays empty if no tolerance ring was read, so the optional value is looked at
        // before it is used.
        if (rings.tolerance)
            tolerance = toleranceText(*rings.tolerance);
    }
};

struct CapacitorReading {
    RingValues rings;
    // Handed to capacitanceOf() beside the common values, since a resistor has no voltage ring.
    OwnRing voltage;

    // The ring number is passed directly, counted from 1, because a capacitor ring depends on the
    // family and the position alone and needs no tick pattern.
    void read(CapacitorFamily family, const Colours &colours)
    {
        for (int i = 0; i < colours.size(); ++i) {
            // The fit is checked first because storeCapacitorRing() reports nothing to its caller
            // here: a refused colour would otherwise show up only as a wrong value later.
            QVERIFY2(capacitorRingFits(colours[i], family, i + 1),
                     qPrintable(QStringLiteral("ring %1 refused").arg(i + 1)));
            storeCapacitorRing(colours[i], family, i + 1, rings, voltage);
        }
    }
};

} // namespace

class TstColourCode : public QObject {
    Q_OBJECT
private slots:
    // Four rings give (10 × 1st + 2nd) × multiplier, five give (100 × 1st + 10 × 2nd + 3rd) ×
    // multiplier. Brown, black, red is therefore 10 × 100 = 1 000 ohms.
    void resistors_data()
    {
        QTest::addColumn<bool>("fiveRings");
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<QString>("tolerance");
        QTest::newRow("brown black red gold") << false << Colours{C::Brown, C::Black, C::Red, C::Gold} << "1 000"
                                              << "5 %";
        QTest::newRow("yellow violet black gold") << false << Colours{C::Yellow, C::Violet, C::Black, C::Gold}
                                                  << "47" << "5 %";
        QTest::newRow("yellow violet orange silver") << false << Colours{C::Yellow, C::Violet, C::Orange, C::Silver}
                                                     << "47 000" << "10 %";
        // White is a digit in the first two rings and a multiplier of 1 000 000 000 in the third:
        // 99 × 1 000 000 000. The result does not fit in 32 bits.
        QTest::newRow("white white white red: the grey and white multipliers")
            << false << Colours{C::White, C::White, C::White, C::Red} << "99 000 000 000" << "2 %";
        // Brown comes twice with different meanings: as fourth ring it multiplies 470 by 10, as
        // fifth it stands for 1 %.
        QTest::newRow("five rings yellow violet black brown brown")
            << true << Colours{C::Yellow, C::Violet, C::Black, C::Brown, C::Brown} << "4 700" << "1 %";
        QTest::newRow("five rings brown black black silver red")
            << true << Colours{C::Brown, C::Black, C::Black, C::Silver, C::Red} << "1" << "2 %";
        // 470 × 0.01 is 4.7, and the field shows ohms without decimals, hence 5.
        QTest::newRow("five rings 4.7 ohms shown whole")
            << true << Colours{C::Yellow, C::Violet, C::Black, C::Silver, C::Brown} << "5" << "1 %";
        QTest::newRow("five rings white white white violet")
            << true << Colours{C::White, C::White, C::White, C::Violet, C::Gold} << "9 990 000 000" << "5 %";
    }
    void resistors()
    {
        QFETCH(bool, fiveRings);
        QFETCH(Colours, colours);
        QFETCH(QString, resistance);
        QFETCH(QString, tolerance);
        ResistorReading reading;
        reading.read(fiveRings, colours);
        // The value is dereferenced below without a check, so each row of this table has to supply
        // the digits and a multiplier.
        const RingReading read = resistanceOf(fiveRings, reading.rings, reading.digit3);
        QCOMPARE(resistanceText(*read.value), resistance);
        QCOMPARE(reading.tolerance, tolerance);
        QCOMPARE(read.working.steps.last().value, resistance);
    }

    // Each ring's colour and meaning, then the value as the field shows it.
    void resistorWorking_data()
    {
        QTest::addColumn<bool>("fiveRings");
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("brown black red gold")
            << false << Colours{C::Brown, C::Black, C::Red, C::Gold}
            << QStringList{
                   "Résistance à 4 anneaux",
                   "1er chiffre (marron) = 1.",
                   "2e chiffre (noir) = 0.",
                   "Multiplicateur (rouge) = 100.",
                   "Tolérance (or) = 5 %.",
                   "Valeur en ohms = (10 × 1er chiffre + 2e chiffre) × multiplicateur = (10 × 1 + 0) × 100 = 1 000."};
        // The working has to admit the rounding, since 470 × 0.01 would otherwise seem to be
        // exactly 5.
        QTest::newRow("five rings, 4.7 ohms rounded")
            << true << Colours{C::Yellow, C::Violet, C::Black, C::Silver, C::Brown}
            << QStringList{"3e chiffre (noir) = 0.", "Multiplicateur (argent) = 0,01.",
                           "= (100 × 4 + 10 × 7 + 0) × 0,01 = 5, arrondi à l'unité."};
        // A multiplier that was not chosen counts as 0, so the product is 0 whatever the digits
        // are, and the working says that the field stays empty.
        QTest::newRow("no multiplier: 0 and an empty field")
            << false << Colours{C::Brown, C::Black}
            << QStringList{"Multiplicateur = 0, anneau non choisi, compte pour 0.",
                           "= (10 × 1 + 0) × 0 = 0, le champ reste vide."};
    }
    void resistorWorking()
    {
        QFETCH(bool, fiveRings);
        QFETCH(Colours, colours);
        QFETCH(QStringList, parts);
        ResistorReading reading;
        reading.read(fiveRings, colours);
        checkContainsInOrder(resistanceOf(fiveRings, reading.rings, reading.digit3).working, parts);
    }

    // Each row gives a tick pattern and a clicked colour, and names the ring that the click sets.
    // None means that the click has no effect, either because the colour is not valid for that
    // ring or because the pattern points to no ring.
    void resistorRings_data()
    {
        QTest::addColumn<int>("ringCount");   // 0 when none is chosen
        QTest::addColumn<QString>("ticks");   // "1er" to "5me", x when ticked
        QTest::addColumn<RingColour>("colour");
        QTest::addColumn<ResistorRing>("ring");
        using R = ResistorRing;
        QTest::newRow("black is no first digit") << 4 << "x----" << C::Black << R::None;
        QTest::newRow("brown as first digit") << 4 << "x----" << C::Brown << R::FirstDigit;
        // The ring count matters from the tolerance on: the second digit is found without it,
        // whereas gold with four boxes ticked and no count is refused.
        QTest::newRow("the first rings need no ring count") << 0 << "xx---" << C::Black << R::SecondDigit;
        // A stray 5me tick does not disturb the first three rings. ThirdRing serves both counts:
        // it is the multiplier of four rings and the third digit of five.
        QTest::newRow("5me is not looked at for the first rings") << 4 << "xxx-x" << C::Grey << R::ThirdRing;
        QTest::newRow("gold is no digit") << 4 << "xx---" << C::Gold << R::None;
        QTest::newRow("gold is no third ring") << 5 << "xxx--" << C::Gold << R::None;
        QTest::newRow("orange is no tolerance of four") << 4 << "xxxx-" << C::Orange << R::None;
        QTest::newRow("silver as tolerance of four") << 4 << "xxxx-" << C::Silver << R::FourRingTolerance;
        QTest::newRow("no ring count: no tolerance") << 0 << "xxxx-" << C::Gold << R::None;
        QTest::newRow("red as the fourth of five") << 5 << "xxxx-" << C::Red << R::FiveRingMultiplier;
        QTest::newRow("grey is no fourth of five") << 5 << "xxxx-" << C::Grey << R::None;
        // With all five boxes ticked, the tolerance is preferred for a colour that fits both
        // rings. Red is a valid fourth ring too, as the row with 5me unticked shows.
        QTest::newRow("red with 5me ticked: tolerance") << 5 << "xxxxx" << C::Red << R::FiveRingTolerance;
        // Violet is not taken as a tolerance in this table, so the click falls back to the
        // multiplier although 5me is ticked.
        QTest::newRow("violet with 5me ticked still sets ring 4")
            << 5 << "xxxxx" << C::Violet << R::FiveRingMultiplier;
        // Black reaches the fourth ring even with the boxes before it unticked; brown under the
        // same pattern does not. The pair pins down that the colours differ here.
        QTest::newRow("black with only 4me ticked sets ring 4") << 5 << "---x-" << C::Black << R::FiveRingMultiplier;
        QTest::newRow("brown with only 4me ticked does nothing") << 5 << "---x-" << C::Brown << R::None;
        QTest::newRow("nothing ticked") << 5 << "-----" << C::Brown << R::None;
    }
    void resistorRings()
    {
        QFETCH(int, ringCount);
        QFETCH(QString, ticks);
        QFETCH(RingColour, colour);
        QFETCH(ResistorRing, ring);
        // A ring count of 0 sets neither flag, which stands for no choice made yet.
        ResistorTicks t{ringCount == 4, ringCount == 5, {}};
        for (int i = 0; i < 5; ++i)
            t.ticked[std::size_t(i)] = ticks.at(i) == u'x';
        QCOMPARE(resistorRing(colour, t), ring);
    }

    // Tantalum has four rings and ends with the voltage; polyester has a tolerance as fourth ring
    // and the voltage as fifth. The tantalum rows therefore expect an empty tolerance.
    void capacitors_data()
    {
        QTest::addColumn<bool>("polyester");
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("voltage");
        QTest::newRow("tantalum yellow violet white grey")
            << false << Colours{C::Yellow, C::Violet, C::White, C::Grey} << "4,700 µF" << "" << "25 V";
        QTest::newRow("tantalum brown black black brown")
            << false << Colours{C::Brown, C::Black, C::Black, C::Brown} << "10,000 µF" << "" << "1,6 V";
        // Violet multiplies by 0.001 in the tantalum family: 22 × 0.001 = 0.022. Values are shown
        // with three decimals, in µF for tantalum and pF for polyester.
        QTest::newRow("tantalum violet spot: thousandths")
            << false << Colours{C::Red, C::Red, C::Violet, C::Yellow} << "0,022 µF" << "" << "6,3 V";
        QTest::newRow("polyester yellow violet orange black red")
            << true << Colours{C::Yellow, C::Violet, C::Orange, C::Black, C::Red} << "47 000,000 pF" << "20 %"
            << "250 V";
        QTest::newRow("polyester brown black yellow white blue")
            << true << Colours{C::Brown, C::Black, C::Yellow, C::White, C::Blue} << "100 000,000 pF" << "10 %"
            << "630 V";
    }
    void capacitors()
    {
        QFETCH(bool, polyester);
        QFETCH(Colours, colours);
        QFETCH(QString, value);
        QFETCH(QString, tolerance);
        QFETCH(QString, voltage);
        CapacitorReading reading;
        reading.read(polyester ? CapacitorFamily::Polyester : CapacitorFamily::Tantalum, colours);
        const CapacitorFamily family = polyester ? CapacitorFamily::Polyester : CapacitorFamily::Tantalum;
        const RingReading read = capacitanceOf(family, reading.rings, reading.voltage);
        // The -1 stands in for an unset value, so that a missing result ends in a failed
        // comparison and not in reading an empty optional.
        QCOMPARE(capacitanceText(read.value.value_or(-1), polyester ? "pF" : "µF"), value);
        QCOMPARE(reading.rings.tolerance ? toleranceText(*reading.rings.tolerance) : QString(), tolerance);
        QCOMPARE(voltageText(reading.voltage.value.value_or(-1)), voltage);
        QCOMPARE(read.working.steps.last().value, value);
        // The voltage is the last ring in both families, so the last colour is the one the working
        // has to name.
        checkContainsInOrder(read.working, {QStringLiteral("Tension d'isolation (%1) = %2.")
                                                .arg(colourName(colours.last()), voltage)});
        // Only the polyester rows have a tolerance text, and there it comes from the fourth
        // colour, index 3.
        if (!tolerance.isEmpty())
            checkContainsInOrder(read.working, {QStringLiteral("Tolérance (%1) = %2.")
                                                    .arg(colourName(colours[3]), tolerance)});
    }

    void capacitorWorking()
    {
        CapacitorReading reading;
        reading.read(CapacitorFamily::Tantalum, {C::Yellow, C::Violet, C::White, C::Grey});
        // The digits are joined, not added up: 4 followed by 7 is 47, and 47 × 0.1 is 4.700 µF.
        checkContainsInOrder(capacitanceOf(CapacitorFamily::Tantalum, reading.rings, reading.voltage).working,
                             {"Condensateur tantale, électrolytique", "1er chiffre (jaune) = 4.",
                              "2e chiffre (violet) = 7.", "Multiplicateur (blanc) = 0,1.",
                              "Tension d'isolation (gris) = 25 V.", "Chiffres accolés = 1er chiffre suivi du 2e = 47.",
                              "Valeur en µF = chiffres accolés × multiplicateur = 47 × 0,1 = 4,700 µF."});

        // The two drawings share the tolerance: each names only one its own
        // rings gave, the one its field shows.
        reading.rings.tolerance = 5;
        // Gold is a resistor tolerance and no capacitor colour, so the polyester working must pass
        // over this stored value.
        reading.rings.toleranceColour = C::Gold;
        QVERIFY(!capacitanceOf(CapacitorFamily::Polyester, reading.rings, reading.voltage)
                     .working.text().contains(QStringLiteral("Tolérance")));
        reading.rings.tolerance = 20;
        // The reverse case: black for 20 % is what a polyester fourth ring stores, and the
        // resistor working has to leave it out.
        reading.rings.toleranceColour = C::Black;
        QVERIFY(!resistanceOf(false, reading.rings, {}).working.text().contains(QStringLiteral("Tolérance")));

        RingValues none;
        // Without any digit there is no value at all, which differs from a value of 0.
        checkContainsInOrder(capacitanceOf(CapacitorFamily::Polyester, none, {}).working,
                             {"1er chiffre = aucun, anneau non choisi, n'ajoute aucun chiffre.",
                              "Valeur en pF = aucune, aucun chiffre choisi."});
    }

    // Several of these colours are valid elsewhere: red is refused as polyester tolerance but
    // stands for 250 V as the fifth ring. The family, the ring and the colour decide together.
    void capacitorRingsRefused_data()
    {
        QTest::addColumn<bool>("polyester");
        QTest::addColumn<int>("ring");
        QTest::addColumn<RingColour>("colour");
        QTest::newRow("black is no first digit") << false << 1 << C::Black;
        QTest::newRow("brown is no tantalum multiplier") << false << 3 << C::Brown;
        QTest::newRow("blue is no tantalum voltage") << false << 4 << C::Blue;
        QTest::newRow("tantalum has no fifth ring") << false << 5 << C::Red;
        QTest::newRow("blue is no polyester multiplier") << true << 3 << C::Blue;
        QTest::newRow("red is no polyester tolerance") << true << 4 << C::Red;
        QTest::newRow("green is no polyester voltage") << true << 5 << C::Green;
        QTest::newRow("gold is no capacitor colour") << true << 4 << C::Gold;
    }
    void capacitorRingsRefused()
    {
        QFETCH(bool, polyester);
        QFETCH(int, ring);
        QFETCH(RingColour, colour);
        const CapacitorFamily family = polyester ? CapacitorFamily::Polyester : CapacitorFamily::Tantalum;
        QVERIFY(!capacitorRingFits(colour, family, ring));
        RingValues rings;
        OwnRing voltage;
        // Storing is tried in spite of the refusal: storeCapacitorRing() has to turn the colour
        // down by itself and leave all the values unset.
        storeCapacitorRing(colour, family, ring, rings, voltage);
        QVERIFY(!rings.digit1 && !rings.digit2 && !rings.multiplier && !rings.tolerance && !voltage.value);
    }

    // The capacitor value joins the digits as text.
    void joinedDigits_data()
    {
        QTest::addColumn<int>("digit1");   // -1 when never set
        QTest::addColumn<int>("digit2");
        QTest::addColumn<double>("multiplier");
        QTest::addColumn<QString>("value");
        QTest::newRow("both digits") << 4 << 7 << 1.0 << "47,000";
        // A missing digit adds no character, so 4 alone gives 4 and not 40; the sum used for
        // resistors would give 40.
        QTest::newRow("only the first digit") << 4 << -1 << 1.0 << "4,000";
        QTest::newRow("only the second digit") << -1 << 7 << 10.0 << "70,000";
        QTest::newRow("no digit: no value") << -1 << -1 << 10.0 << "(empty)";
        // Digits without a multiplier still make a value, 47 × 0 = 0, whereas a multiplier without
        // digits makes none.
        QTest::newRow("no multiplier counts as 0") << 4 << 7 << -1.0 << "0,000";
    }
    void joinedDigits()
    {
        QFETCH(int, digit1);
        QFETCH(int, digit2);
        QFETCH(double, multiplier);
        QFETCH(QString, value);
        RingValues rings;
        // Negative numbers in the table mean that the ring was never set, so the optional is left
        // empty; 0 would be a real digit.
        if (digit1 >= 0)
            rings.digit1 = digit1;
        if (digit2 >= 0)
            rings.digit2 = digit2;
        if (multiplier >= 0)
            rings.multiplier = multiplier;
        const auto c = capacitanceOf(CapacitorFamily::Tantalum, rings, {}).value;
        // The last three characters, a space and the two of the unit, are cut off so that the rows
        // can give the bare number. A missing value gets its own word, which keeps it apart from
        // 0,000.
        QCOMPARE(c ? kalmora::utilities::capacitanceText(*c, "µF").chopped(3) : QStringLiteral("(empty)"), value);
    }

    // The ring being set is the last box of an unbroken run of ticks that starts at the first one,
    // counted from 1. A gap or a missing first tick gives 0, no ring.
    void ringBeingSet_data()
    {
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<int>("ring");
        QTest::newRow("nothing ticked") << "-----" << 0;
        QTest::newRow("1er") << "x----" << 1;
        QTest::newRow("1er to 3me") << "xxx--" << 3;
        QTest::newRow("all five") << "xxxxx" << 5;
        QTest::newRow("a gap") << "x-x--" << 0;
        QTest::newRow("a later box alone") << "----x" << 0;
    }
    void ringBeingSet()
    {
        QFETCH(QString, ticks);
        QFETCH(int, ring);
        bool ticked[5];
        for (int i = 0; i < 5; ++i)
            ticked[i] = ticks.at(i) == u'x';
        QCOMPARE(kalmora::utilities::ringBeingSet(ticked, 5), ring);
    }

    // Red is the lowest byte and blue the highest, the reverse of the usual RRGGBB notation: pure
    // red is FF and pure blue FF0000. Leading zeros are dropped, so black is a single 0.
    void colourNumber_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("hex");
        QTest::newRow("black") << 0 << 0 << 0 << "0";
        QTest::newRow("red 3") << 3 << 0 << 0 << "3";
        QTest::newRow("red 16") << 16 << 0 << 0 << "10";
        QTest::newRow("pure red") << 255 << 0 << 0 << "FF";
        QTest::newRow("pure green") << 0 << 255 << 0 << "FF00";
        QTest::newRow("pure blue") << 0 << 0 << 255 << "FF0000";
        QTest::newRow("blue 16") << 0 << 0 << 16 << "100000";
        QTest::newRow("white") << 255 << 255 << 255 << "FFFFFF";
        // 255 + 256 × 128 = 33 023, which is 80FF in base 16.
        QTest::newRow("red 255, green 128") << 255 << 128 << 0 << "80FF";
    }
    void colourNumber()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, hex);
        const MixedColour colour = mixedColour(red, green, blue);
        QCOMPARE(colour.hex, hex);
        QCOMPARE(colour.working.steps.last().value, hex);
    }

    void colourWorking()
    {
        // The components appear in the order blue, green, red, because that is how the number's
        // digits read from left to right; the blue 00 then vanishes with the leading zeros.
        checkContainsInOrder(
            mixedColour(255, 128, 0).working,
            {"Couleur RGB (255, 128, 0)",
             "Numéro de la couleur = rouge + 256 × vert + 65 536 × bleu = 255 + 256 × 128 + 65 536 × 0 = 33 023.",
             "Valeur hexa = numéro en base 16, deux chiffres par composante = bleu 00, vert 80, rouge FF "
             "= 80FF, sans les zéros de tête."});
    }
};

QTEST_APPLESS_MAIN(TstColourCode)
#include "tst_colourcode.moc"
