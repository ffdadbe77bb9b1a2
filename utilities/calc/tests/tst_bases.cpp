// Whole numbers read and written in hexadecimal, octal and decimal, and the
// keys the entry field takes in each base.
#include "utilities/calc/bases.h"
#include "workingchecks.h"

#include <QTest>

using namespace kalmora::utilities;
using kalmora::utilities::tests::checkContainsInOrder;

// Makes Base a metatype, so that the data tables can hold it in a column.
Q_DECLARE_METATYPE(kalmora::utilities::Base)

class TstBases : public QObject {
    Q_OBJECT
private slots:
    // QTest runs reading once for each row here, pairing the two by the _data suffix. The values
    // of a row follow the order of the columns.
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Base>("base");
        QTest::addColumn<double>("number");
        QTest::newRow("ff in hexadecimal") << "ff" << Base::Hexadecimal << 255.0;
        // Four digits fill 16 bits only, so the sign bit of a 32-bit number is not reached.
        QTest::newRow("FFFF is not a 16-bit -1") << "FFFF" << Base::Hexadecimal << 65535.0;
        // All 32 bits are set: 4294967295 − 4294967296 = -1. The next two rows stand on either
        // side of the sign bit.
        QTest::newRow("FFFFFFFF is -1") << "FFFFFFFF" << Base::Hexadecimal << -1.0;
        QTest::newRow("80000000 is the smallest long") << "80000000" << Base::Hexadecimal << -2147483648.0;
        QTest::newRow("7FFFFFFF is the largest long") << "7FFFFFFF" << Base::Hexadecimal << 2147483647.0;
        QTest::newRow("a ninth digit ends the number") << "123456789" << Base::Hexadecimal << double(0x12345678);
        // Without a base, 10 is 1 × 16 + 0 = 16, and a character that is no hexadecimal digit ends
        // the number.
        QTest::newRow("no base: read as hexadecimal") << "10" << Base::None << 16.0;
        QTest::newRow("no base: 1G reads up to the G") << "1G" << Base::None << 1.0;
        QTest::newRow("no base: G1 reads as 0") << "G1" << Base::None << 0.0;
        QTest::newRow("leading blanks are skipped") << "  1F" << Base::Hexadecimal << 31.0;
        QTest::newRow("377 in octal") << "377" << Base::Octal << 255.0;
        // Ten digits of three bits and a leading 3 for the last two bits make 32 bits set, hence
        // -1 as in hexadecimal.
        QTest::newRow("37777777777 is -1") << "37777777777" << Base::Octal << -1.0;
        // 8 is no octal digit, which leaves 17, or 1 × 8 + 7 = 15.
        QTest::newRow("an octal reading stops at 8") << "178" << Base::Octal << 15.0;
        QTest::newRow("255 in decimal") << "255" << Base::Decimal << 255.0;
        // This is 2³², which would wrap to 0 in 32 bits; a decimal reading keeps it whole.
        QTest::newRow("a decimal beyond 32 bits") << "4294967296" << Base::Decimal << 4294967296.0;
        // The decimal comma and the exponent must both be understood, since a large number is
        // shown in this form.
        QTest::newRow("the decimal text written back with an exponent")
            << "1,23456789012346E+15" << Base::Decimal << 1.23456789012346e15;
        // The prefix prevails over the base chosen, and the digits are read as hexadecimal.
        QTest::newRow("a pasted hexadecimal prefix in decimal") << "&HFFFF" << Base::Decimal << 65535.0;
        QTest::newRow("empty hexadecimal") << "" << Base::Hexadecimal << 0.0;
        QTest::newRow("empty octal") << "" << Base::Octal << 0.0;
        QTest::newRow("empty decimal") << "" << Base::Decimal << 0.0;
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(Base, base);
        QFETCH(double, number);
        // QCOMPARE allows doubles a tiny relative difference, still fine enough to tell 2147483647
        // from 2147483648.
        QCOMPARE(readInBase(text, base), number);
    }

    void writing_data()
    {
        QTest::addColumn<double>("number");
        // When false, no number is passed at all and the number column is ignored.
        QTest::addColumn<bool>("set");
        QTest::addColumn<Base>("base");
        QTest::addColumn<QString>("text");   // "none" when it does not fit 32 bits
        QTest::newRow("255 in hexadecimal, upper case") << 255.0 << true << Base::Hexadecimal << "FF";
        QTest::newRow("255 in octal") << 255.0 << true << Base::Octal << "377";
        QTest::newRow("255 in decimal") << 255.0 << true << Base::Decimal << "255";
        QTest::newRow("-1 in hexadecimal, two's complement") << -1.0 << true << Base::Hexadecimal << "FFFFFFFF";
        QTest::newRow("-1 in octal, eleven digits") << -1.0 << true << Base::Octal << "37777777777";
        QTest::newRow("-1 in decimal") << -1.0 << true << Base::Decimal << "-1";
        QTest::newRow("zero in hexadecimal") << 0.0 << true << Base::Hexadecimal << "0";
        QTest::newRow("nothing typed yet: hexadecimal") << 0.0 << false << Base::Hexadecimal << "0";
        QTest::newRow("nothing typed yet: octal") << 0.0 << false << Base::Octal << "0";
        // An unset number differs from zero in decimal alone: the text stays empty, where
        // hexadecimal and octal show "0".
        QTest::newRow("nothing typed yet: decimal") << 0.0 << false << Base::Decimal << "";
        QTest::newRow("the largest long in hexadecimal") << 2147483647.0 << true << Base::Hexadecimal << "7FFFFFFF";
        // -2147483648 + 2³² = 2147483648, which is 2 × 8¹⁰: a 2 followed by ten zeros.
        QTest::newRow("the smallest long in octal") << -2147483648.0 << true << Base::Octal << "20000000000";
        // One above the largest signed value. Writing 80000000 would read back as -2147483648, so
        // there is no text.
        QTest::newRow("2147483648 has no 32-bit hexadecimal") << 2147483648.0 << true << Base::Hexadecimal << "none";
        QTest::newRow("-2147483649 has no 32-bit octal") << -2147483649.0 << true << Base::Octal << "none";
        QTest::newRow("2147483648 in decimal") << 2147483648.0 << true << Base::Decimal << "2147483648";
        QTest::newRow("a half rounds to even") << 2.5 << true << Base::Hexadecimal << "2";
    }
    void writing()
    {
        QFETCH(double, number);
        QFETCH(bool, set);
        QFETCH(Base, base);
        QFETCH(QString, text);
        kalmora::Working working;
        const auto written = textInBase(set ? std::optional<double>(number) : std::nullopt, base, &working);
        QCOMPARE(written.value_or(QStringLiteral("none")), text);
        // The working has to end on the very text returned, or on "impossible" when there is none.
        QCOMPARE(working.steps.last().value, written.value_or(QStringLiteral("impossible")));
    }

    // A conversion's working: the text read, digit by digit, then written
    // by successive divisions.
    void conversionWorking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Base>("from");
        QTest::addColumn<Base>("to");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("ff to octal")
            << "ff" << Base::Hexadecimal << Base::Octal
            << QStringList{"Conversion en octal", "Nombre écrit en hexadécimal = ff.",
                           "Valeur = somme des chiffres × puissances de 16 = 15 × 16¹ + 15 × 16⁰ = 255.",
                           "255 ÷ 8 = 31 reste 7.", "31 ÷ 8 = 3 reste 7.", "3 ÷ 8 = 0 reste 3.",
                           "Écriture en octal = les restes lus du dernier au premier = 377."};
        QTest::newRow("FFFFFFFF to decimal, signed")
            << "FFFFFFFF" << Base::Hexadecimal << Base::Decimal
            << QStringList{"Valeur sur 32 bits signés = valeur − 2³² = 4294967295 − 4294967296 = -1.",
                           "Écriture en décimal = -1."};
        // Eight divisions produce the eight digits; the first one stands for them here.
        QTest::newRow("-1 to hexadecimal, two's complement")
            << "-1" << Base::Decimal << Base::Hexadecimal
            << QStringList{"Nombre écrit en décimal = -1.",
                           "Complément à deux sur 32 bits = 2³² + nombre = 4294967296 − 1 = 4294967295.",
                           "4294967295 ÷ 16 = 268435455 reste 15, chiffre F.", "= FFFFFFFF."};
        // Powers are counted from the last digit read, not from the length of the text, so the 1
        // before the G has weight 16⁰. The working names the base hexadecimal although none was
        // chosen.
        QTest::newRow("no base: 1G read up to the G")
            << "1G" << Base::None << Base::Decimal
            << QStringList{"Nombre écrit en hexadécimal = 1G.",
                           "Valeur = somme des chiffres × puissances de 16 = 1 × 16⁰ = 1, lecture arrêtée à « G », qui "
                           "n'est pas un chiffre de la base 16."};
        // The sum has no terms, yet one division is still made, so that 0 is written "0" and not
        // as an empty text.
        QTest::newRow("an empty field") << "" << Base::None << Base::Hexadecimal
                                        << QStringList{
                                               "Valeur = somme des chiffres × puissances de 16 = aucun chiffre = 0.",
                                               "0 ÷ 16 = 0 reste 0.", "= 0."};
    }
    void conversionWorking()
    {
        QFETCH(QString, text);
        QFETCH(Base, from);
        QFETCH(Base, to);
        QFETCH(QStringList, parts);
        kalmora::Working working;
        const double number = readInBase(text, from, &working);
        // Asking for a working must not change the number read.
        QCOMPARE(number, readInBase(text, from));
        // Adds to the working that the reading began, so the expected parts run from the text read
        // to the text written.
        textInBase(number, to, &working);
        checkContainsInOrder(working, parts);
    }

    // Switching bases gives back the number shown.
    void roundTrip_data()
    {
        QTest::addColumn<double>("number");
        QTest::newRow("255") << 255.0;
        QTest::newRow("-1") << -1.0;
        QTest::newRow("the smallest long") << -2147483648.0;
        QTest::newRow("the largest long") << 2147483647.0;
    }
    void roundTrip()
    {
        QFETCH(double, number);
        // The text is dereferenced unchecked, which holds because the four numbers fit in signed
        // 32 bits. A number such as 2147483648 has no hexadecimal text and could not be added
        // here. -1 passes through FFFFFFFF, 37777777777 and -1.
        for (Base base : {Base::Hexadecimal, Base::Octal, Base::Decimal})
            QCOMPARE(readInBase(*textInBase(number, base), base), number);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Base>("base");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Backspace never passes") << "\b" << Base::Decimal << false;
        QTest::newRow("a blank") << " " << Base::None << false;
        // Refused as a key, although readInBase does read the text "-1".
        QTest::newRow("a minus sign") << "-" << Base::Decimal << false;
        QTest::newRow("a point") << "." << Base::Decimal << false;
        QTest::newRow("7 in octal") << "7" << Base::Octal << true;
        QTest::newRow("8 in octal") << "8" << Base::Octal << false;
        QTest::newRow("9 in decimal") << "9" << Base::Decimal << true;
        QTest::newRow("A in decimal") << "A" << Base::Decimal << false;
        QTest::newRow("F in hexadecimal") << "F" << Base::Hexadecimal << true;
        QTest::newRow("f in hexadecimal") << "f" << Base::Hexadecimal << true;
        QTest::newRow("G in hexadecimal") << "G" << Base::Hexadecimal << false;
        // The colon follows 9 in the character table, so it shows a digit range that is one too
        // wide.
        QTest::newRow("a colon in hexadecimal") << ":" << Base::Hexadecimal << false;
        // Without a base even letters that are not hexadecimal digits are taken; the reading then
        // stops at them.
        QTest::newRow("G with no base") << "G" << Base::None << true;
        QTest::newRow("é with no base") << "é" << Base::None << true;
    }
    void keys()
    {
        QFETCH(QString, typed);
        QFETCH(Base, base);
        QFETCH(bool, accepted);
        // The column holds a text for readable rows, but its first character alone is tested, so a
        // row must not be empty.
        QCOMPARE(keyAccepted(typed.at(0), base), accepted);
    }

    void typingLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Base>("base");
        QTest::addColumn<bool>("fits");
        QTest::newRow("eight hexadecimal digits") << "FFFFFFFF" << Base::Hexadecimal << true;
        QTest::newRow("nine hexadecimal digits") << "FFFFFFFF0" << Base::Hexadecimal << false;
        // Hexadecimal counts digits, leading zeros included: nine are too many even though the
        // value fits in 32 bits.
        QTest::newRow("nine digits, leading zero included") << "0FFFFFFFF" << Base::Hexadecimal << false;
        QTest::newRow("no base counts hexadecimal digits") << "123456789" << Base::None << false;
        // The number ends at the G, so one digit counts and those after it do not.
        QTest::newRow("no base, digits after a letter that ends the number") << "1G23456789" << Base::None << true;
        QTest::newRow("the largest octal") << "37777777777" << Base::Octal << true;
        // 4 × 8¹⁰ is 2³², one more than the largest octal above. Both have eleven digits, so
        // counting them would not tell them apart.
        QTest::newRow("octal above 32 bits") << "40000000000" << Base::Octal << false;
        QTest::newRow("twelve octal digits") << "377777777770" << Base::Octal << false;
        // Twelve digits pass here because the leading zero adds nothing, unlike in hexadecimal.
        QTest::newRow("a leading octal zero") << "037777777777" << Base::Octal << true;
        QTest::newRow("decimal is never too long") << "99999999999999999999" << Base::Decimal << true;
    }
    void typingLength()
    {
        QFETCH(QString, text);
        QFETCH(Base, base);
        QFETCH(bool, fits);
        QCOMPARE(fitsTyping(text, base), fits);
    }
};

// The cases call plain functions, so the test runs without an application object.
QTEST_APPLESS_MAIN(TstBases)
#include "tst_bases.moc"
