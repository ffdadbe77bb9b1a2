// The background gradient of the calculator windows: band size, band
// colours with their halves-to-even rounding, and where each band falls.
#include "app/frame/windowdesigns.h"

#include <QTest>

using namespace kalmora;

// Lets Qt's metatype system carry a CalcKind, as the `kind` column and its QFETCH need.
Q_DECLARE_METATYPE(kalmora::CalcKind)

class TstGradient : public QObject {
    Q_OBJECT
private slots:
    // The half cases are chosen to go both ways: 3.5 must rise to 4 and 10.5 must fall to 10, so
    // rounding every half up, or every half down, fails a row. Other rows sit on either side of
    // the 255 limit: Statistique red is 5 x 50 = 250, then 5 x 51 = 255, and 5 x 64 = 320 is cut
    // to 255.
    void bandColours_data()
    {
        QTest::addColumn<CalcKind>("kind");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("Bancaire band 0 is black") << CalcKind::Bancaire << 0 << 0 << 0 << 0;
        QTest::newRow("Bancaire band 1: red 3.5 goes to 4") << CalcKind::Bancaire << 1 << 4 << 3 << 1;
        QTest::newRow("Bancaire band 3: red 10.5 goes to 10") << CalcKind::Bancaire << 3 << 10 << 9 << 3;
        QTest::newRow("Bancaire band 64") << CalcKind::Bancaire << 64 << 224 << 192 << 64;
        QTest::newRow("Commercial band 1: green 2.5 goes to 2") << CalcKind::Commercial << 1 << 1 << 2 << 1;
        QTest::newRow("Commercial band 2: red 2.5 goes to 2") << CalcKind::Commercial << 2 << 2 << 5 << 2;
        QTest::newRow("Commercial band 64") << CalcKind::Commercial << 64 << 80 << 160 << 64;
        QTest::newRow("Financier band 64") << CalcKind::Financier << 64 << 208 << 96 << 208;
        QTest::newRow("Statistique red reaches 255 at band 51") << CalcKind::Statistique << 51 << 255 << 102 << 102;
        QTest::newRow("Statistique band 50 still below") << CalcKind::Statistique << 50 << 250 << 100 << 100;
        QTest::newRow("Statistique band 64") << CalcKind::Statistique << 64 << 255 << 128 << 128;
        // 8 x 32 = 256 is one too many for a component and is cut to 255; band 31, at 248, is
        // still below the limit.
        QTest::newRow("Utilités blue 255 from band 32") << CalcKind::Utilites << 32 << 64 << 128 << 255;
        QTest::newRow("Utilités band 31") << CalcKind::Utilites << 31 << 62 << 124 << 248;
        QTest::newRow("Utilités band 64") << CalcKind::Utilites << 64 << 128 << 255 << 255;
    }
    void bandColours()
    {
        QFETCH(CalcKind, kind);
        QFETCH(int, k);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(bandColour(kind, k), (Rgb{red, green, blue}));
    }

    // With 12 800 twips a band is 200 wide, so 2199 / 200 still gives 10 and 2200 gives 11. The
    // larger of the two coordinates decides, whichever side it is on.
    void bands_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("band");
        QTest::newRow("12 800 twips: corner is band 0") << 12800 << 0 << 0 << 0;
        QTest::newRow("12 800 twips: band 10 starts at 2000 from the top") << 12800 << 100 << 2000 << 10;
        QTest::newRow("12 800 twips: band 10 ends before 2200 on the left") << 12800 << 2199 << 500 << 10;
        QTest::newRow("12 800 twips: 2200 is band 11") << 12800 << 2200 << 2200 << 11;
        // Band 64 covers 12 800 to 12 999, so 13 000 is the first twip beyond it.
        QTest::newRow("12 800 twips: below band 64 stays white") << 12800 << 100 << 13000 << -1;
        QTest::newRow("12 000 twips: 187.5 rounds to 188") << 12000 << 188 << 0 << 1;
    }
    // The width goes through bandSize first, so a row exercises the rounding of the size and the
    // lookup together.
    void bands()
    {
        QFETCH(int, width);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, band);
        QCOMPARE(bandAt(x, y, bandSize(width)), band);
    }

    void bandSizeOfTheExample() { QCOMPARE(bandSize(12800), 200); }
};

// The functions tested only compute, so no application object is created and no display is needed.
QTEST_APPLESS_MAIN(TstGradient)
#include "tst_gradient.moc"
