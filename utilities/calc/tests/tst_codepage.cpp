// The 8-bit code page of the character counters.
#include "utilities/calc/codepage.h"

#include <QTest>

using namespace kalmora::utilities;

// Checks an 8-bit character table in both directions, from code to character and from character to
// code. characters() runs once per row and holds codePageCharacter() against what codePageEntry()
// gives for the same code, so that the plain and the explained look-up cannot drift apart.
// working() checks the wording of the explanation for a defined and an undefined code.
class TstCodePage : public QObject {
    Q_OBJECT
private slots:
    void characters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("character");
        QTest::newRow("33 is the exclamation mark") << 33 << "!";
        QTest::newRow("65 is A") << 65 << "A";
        // DEL has no visible glyph, so it is built from its number; the QString wrapper gives the
        // value the column's type.
        QTest::newRow("127 is DEL") << 127 << QString(QChar(0x7F));
        QTest::newRow("128 is the euro sign") << 128 << "€";
        QTest::newRow("130 is the low quotation mark") << 130 << "‚";
        QTest::newRow("140 is OE") << 140 << "Œ";
        QTest::newRow("146 is the right quotation mark") << 146 << "’";
        QTest::newRow("150 is the en dash") << 150 << "–";
        QTest::newRow("153 is the trade mark") << 153 << "™";
        QTest::newRow("156 is oe") << 156 << "œ";
        QTest::newRow("159 is Y with diaeresis") << 159 << "Ÿ";
        QTest::newRow("160 is the no-break space") << 160 << QString(QChar(0xA0));
        QTest::newRow("181 is micro") << 181 << "µ";
        QTest::newRow("233 is e acute") << 233 << "é";
        QTest::newRow("255 is y with diaeresis") << 255 << "ÿ";
        // The codes the page leaves undefined yield U+FFFD, the replacement character, not an
        // empty text.
        for (int undefined : {129, 141, 143, 144, 157})
            QTest::addRow("%d is undefined", undefined) << undefined << QString(QChar(0xFFFD));
    }
    void characters()
    {
        QFETCH(int, code);
        QFETCH(QString, character);
        QCOMPARE(QString(codePageCharacter(code)), character);
        // Both look-ups end on the field's text.
        const CodePageEntry ofCharacter = codePageEntry(code, LookUp::CodeOfCharacter);
        // The first step holds the answer: for 233 it is "233" here and "é" in the opposite
        // look-up below.
        QCOMPARE(ofCharacter.working.steps.first().value, QString::number(code));
        const CodePageEntry ofCode = codePageEntry(code, LookUp::CharacterOfCode);
        QCOMPARE(QString(ofCode.character), character);
        QCOMPARE(ofCode.working.steps.first().value, character);
    }

    void working()
    {
        // The hexadecimal line follows from 233 = 14 × 16 + 9, hence E9.
        QCOMPARE(codePageEntry(233, LookUp::CodeOfCharacter).working.text(),
                 QStringLiteral("Code du caractère « é »\n"
                                "Code = rang du caractère dans la page de codes Windows-1252 (8 bits) = 233.\n"
                                "Code en hexadécimal = E9."));
        QVERIFY(codePageEntry(129, LookUp::CharacterOfCode)
                    .working.text()
                    .contains(QStringLiteral("code que la page ne définit pas")));
    }
};

QTEST_APPLESS_MAIN(TstCodePage)
#include "tst_codepage.moc"
