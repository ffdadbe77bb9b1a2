// Wind speeds: knots, metres per second, hectopascals and the Beaufort force.
#include "utilities/calc/beaufort.h"
#include "workingchecks.h"

#include "common/core/format.h"

#include <QTest>

using namespace kalmora::utilities;
using kalmora::plainText;
using kalmora::utilities::tests::checkContainsInOrder;

// Checks how windOf() turns a speed in km/h into knots, metres per second, a pressure in
// hectopascals, a Beaufort class, a remark and a written-out working. Each test slot runs once per
// row of the slot that bears its name plus _data, and fetches the row's columns by name. The slots
// compare single fields, the captions that forceCaption() and termCaption() build from the result,
// and parts of the working, so a figure and its explanation have to agree. Each run makes its own
// Wind, so nothing carries over from row to row.
class TstBeaufort : public QObject {
    Q_OBJECT
private slots:
    // A class includes its lower limit and excludes its upper one: 5.5 is still force 1 while 6 is
    // force 2, and 117.9 is 11 while 118 is 12. The rows sit on these limits so that a shifted or
    // reversed comparison fails.
    void scale_data()
    {
        // The values below are written 0.0 or 12.0 because Qt Test insists that a streamed value
        // has exactly the column's type; a plain 12 would be an int.
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("force");
        QTest::addColumn<QString>("term");
        QTest::newRow("no wind") << 0.0 << "0 Beaufort." << "Terme : Calme";
        QTest::newRow("0.9 km/h") << 0.9 << "0 Beaufort." << "Terme : Calme";
        // The sign is not dropped before classing: -20 lands in the class below 1 km/h, whereas 20
        // is force 4.
        QTest::newRow("a negative speed is calm") << -20.0 << "0 Beaufort." << "Terme : Calme";
        QTest::newRow("1 km/h") << 1.0 << "1 Beaufort." << "Terme : Très légère brise";
        QTest::newRow("5.5 km/h") << 5.5 << "1 Beaufort." << "Terme : Très légère brise";
        QTest::newRow("6 km/h") << 6.0 << "2 Beaufort." << "Terme : Légère brise";
        QTest::newRow("12 km/h") << 12.0 << "3 Beaufort." << "Terme : Petite brise";
        QTest::newRow("20 km/h") << 20.0 << "4 Beaufort." << "Terme : Jolie brise";
        QTest::newRow("29 km/h") << 29.0 << "5 Beaufort." << "Terme : Bonne brise";
        QTest::newRow("39 km/h") << 39.0 << "6 Beaufort." << "Terme : Vent frais";
        QTest::newRow("50 km/h") << 50.0 << "7 Beaufort." << "Terme : Grand frais";
        QTest::newRow("62 km/h") << 62.0 << "8 Beaufort." << "Terme : Coup de vent";
        QTest::newRow("75 km/h") << 75.0 << "9 Beaufort." << "Terme : Fort coup de vent";
        QTest::newRow("89 km/h") << 89.0 << "10 Beaufort." << "Terme : Tempête";
        QTest::newRow("103 km/h") << 103.0 << "11 Beaufort." << "Terme : Violente tempête";
        QTest::newRow("117.9 km/h") << 117.9 << "11 Beaufort." << "Terme : Violente tempête";
        QTest::newRow("118 km/h") << 118.0 << "12 Beaufort." << "Terme : Ouragan";
        QTest::newRow("133.9 km/h") << 133.9 << "12 Beaufort." << "Terme : Ouragan";
        // From 134 the caption has no number, which leaves it starting with a space, but the term
        // still has a text. From 150 the term is empty as well.
        QTest::newRow("134 km/h, beyond the scale")
            << 134.0 << " Beaufort." << "Terme : Inconnu, 12 dernier normalisé.";
        QTest::newRow("149.9 km/h") << 149.9 << " Beaufort." << "Terme : Inconnu, 12 dernier normalisé.";
        QTest::newRow("150 km/h, no name") << 150.0 << " Beaufort." << "Terme : ";
    }
    void scale()
    {
        QFETCH(double, speed);
        QFETCH(QString, force);
        QFETCH(QString, term);
        const Wind wind = windOf(speed);
        QCOMPARE(forceCaption(wind), force);
        QCOMPARE(termCaption(wind), term);
    }

    // The expected texts use a decimal comma and at most 15 significant digits. For 36 km/h, 36 ÷
    // 3.6 gives 10 m/s, and 0.013 × 10² gives 1.3 hPa.
    void conversions_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("knots");
        QTest::addColumn<QString>("metresPerSecond");
        QTest::addColumn<QString>("hectopascals");
        QTest::newRow("10 km/h") << 10.0 << "5,39956803455724" << "2,77777777777778" << "0,100308641975309";
        QTest::newRow("36 km/h") << 36.0 << "19,438444924406" << "10" << "1,3";
        QTest::newRow("12.5 km/h") << 12.5 << "6,74946004319654" << "3,47222222222222" << "0,15673225308642";
        QTest::newRow("no wind") << 0.0 << "0" << "0" << "0";
        // Knots and metres per second keep the sign; the pressure loses it because the speed is
        // squared.
        QTest::newRow("a negative speed, a positive pressure") << -36.0 << "-19,438444924406" << "-10" << "1,3";
    }
    void conversions()
    {
        QFETCH(double, speed);
        QFETCH(QString, knots);
        QFETCH(QString, metresPerSecond);
        QFETCH(QString, hectopascals);
        const Wind wind = windOf(speed);
        QCOMPARE(plainText(wind.knots), knots);
        QCOMPARE(plainText(wind.metresPerSecond), metresPerSecond);
        QCOMPARE(plainText(wind.hectopascals), hectopascals);
        // The working has to quote the very digits of the fields, in the order knots, metres per
        // second, hectopascals.
        checkContainsInOrder(wind.working,
                             {QStringLiteral("= %1").arg(knots), QStringLiteral("= %1").arg(metresPerSecond),
                              QStringLiteral("= %1").arg(hectopascals)});
    }

    void working_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<QStringList>("parts");
        // The row follows the whole chain: the rounded knots carry a note about the 15 digits, and
        // the force is explained by the limits of its class, here 6 to below 12 km/h.
        QTest::newRow("10 km/h")
            << 10.0
            << QStringList{"Vent de 10 km/h",
                           "Vitesse en nœuds = km/h × 1 000 ÷ 1 852 mètres au mille marin = 10 × 1 000 ÷ 1 852 = "
                           "5,39956803455724, arrondi à 15 chiffres significatifs.",
                           "Force Beaufort = classe de la vitesse = de 6 à moins de 12 km/h = 2 Beaufort.",
                           "Terme = Légère brise.", "Vitesse en m/s = km/h ÷ 3,6 = 10 ÷ 3,6 = 2,77777777777778",
                           "Pression en hectopascals = 0,013 × (m/s)² = 0,013 × 2,77777777777778² = 0,100308641975309"};
        QTest::newRow("36 km/h, exact figures")
            << 36.0 << QStringList{"= 36 ÷ 3,6 = 10.", "= 0,013 × 10² = 1,3."};
        QTest::newRow("below 1 km/h") << 0.5 << QStringList{"= moins de 1 km/h = 0 Beaufort.", "Terme = Calme."};
        QTest::newRow("beyond the scale")
            << 140.0 << QStringList{"= de 134 à moins de 150 km/h = aucune, au-delà de l'échelle, qui s'arrête à 12.",
                                    "Terme = Inconnu, 12 dernier normalisé."};
        // At 1224 km/h there is no force left to name, yet the remark still closes the working,
        // there with a small initial letter.
        QTest::newRow("the speed of sound")
            << 1224.0 << QStringList{"= 150 km/h ou plus = aucune", "Remarque = c'est la vitesse du son."};
    }
    void working()
    {
        QFETCH(double, speed);
        QFETCH(QStringList, parts);
        checkContainsInOrder(windOf(speed).working, parts);
    }

    // A remark belongs to one precise speed: 1224.5 already has none. For light, 299 792 458 m/s ×
    // 3.6 is 1 079 252 848.8, hence the whole number 1079252849.
    void remarks_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("remark");
        QTest::newRow("the speed of sound") << 1224.0 << "C'est la vitesse du son.";
        QTest::newRow("just above the speed of sound") << 1224.5 << "";
        QTest::newRow("the speed of light") << 1079252849.0 << "C'est la vitesse de la lumière.";
        QTest::newRow("an ordinary speed") << 100.0 << "";
    }
    void remarks()
    {
        QFETCH(double, speed);
        QFETCH(QString, remark);
        QCOMPARE(windOf(speed).remark, remark);
    }
};

// Runs the slots without creating an application object. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TstBeaufort)
#include "tst_beaufort.moc"
