// The distance between two dates picked in the counters.
#include "utilities/calc/datecounts.h"
#include "workingchecks.h"

#include <QTest>

using namespace kalmora::utilities;
using kalmora::utilities::tests::checkContainsInOrder;

// Checks how a picked year, month and day become a real date, and how the distance between two
// dates is counted in six units. composition() covers the first stage, counts() the second with
// ready-made dates, and working() both together, starting from raw picks. Apart from days and
// hours, the counts are calendar boundaries crossed and not elapsed spans, which explains results
// that look too large or too small.
class TstDateCounts : public QObject {
    Q_OBJECT
private slots:
    // Surplus days run on into the next month: February 1997 has 28 days, so the 31st is three
    // days past its end, 3 March. A pick is thus never rejected in these rows.
    void composition_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("date");
        QTest::newRow("an ordinary date") << 1997 << 3 << 5 << QDate(1997, 3, 5);
        QTest::newRow("31 February 1997 is 3 March") << 1997 << 2 << 31 << QDate(1997, 3, 3);
        QTest::newRow("30 February 1996 is 1 March") << 1996 << 2 << 30 << QDate(1996, 3, 1);
        // Century years are leap years only if 400 divides them, so February 1900 has 28 days and
        // the 29th rolls over.
        QTest::newRow("29 February 1900 is 1 March: 1900 is no leap year") << 1900 << 2 << 29 << QDate(1900, 3, 1);
        QTest::newRow("31 April is 1 May") << 1997 << 4 << 31 << QDate(1997, 5, 1);
        QTest::newRow("31 December 2099") << 2099 << 12 << 31 << QDate(2099, 12, 31);
    }
    void composition()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QDate, date);
        QCOMPARE(composedDate(year, month, day), date);
    }

    void counts_data()
    {
        QTest::addColumn<QDate>("earlier");
        QTest::addColumn<QDate>("later");
        QTest::addColumn<QList<qint64>>("counts");   // days, months, years, quarters, weeks, hours
        // A year less a day: no new year is reached, so years is 0, but eleven month starts and
        // three quarter starts are passed. Hours are 24 × 364 = 8736.
        QTest::newRow("the year 1997") << QDate(1997, 1, 1) << QDate(1997, 12, 31)
                                       << QList<qint64>{364, 11, 0, 3, 52, 8736};
        QTest::newRow("across 29 February 1996") << QDate(1996, 2, 28) << QDate(1996, 3, 1)
                                                 << QList<qint64>{2, 1, 0, 0, 0, 48};
        QTest::newRow("31 March to 1 April") << QDate(1997, 3, 31) << QDate(1997, 4, 1)
                                             << QList<qint64>{1, 1, 0, 1, 0, 24};
        QTest::newRow("the same date") << QDate(1997, 6, 15) << QDate(1997, 6, 15)
                                       << QList<qint64>{0, 0, 0, 0, 0, 0};
        // A single day can count as one month, one quarter and one year, as all three change at
        // midnight. Weeks stay 0, since both days share the week that begins on Monday 29
        // December.
        QTest::newRow("31 December to 1 January") << QDate(1997, 12, 31) << QDate(1998, 1, 1)
                                                  << QList<qint64>{1, 1, 1, 1, 0, 24};
        // Weeks compare the Mondays of the two dates, so this one day steps from the Monday 3
        // March to 10 March.
        QTest::newRow("Sunday to Monday is one week") << QDate(1997, 3, 9) << QDate(1997, 3, 10)
                                                     << QList<qint64>{1, 0, 0, 0, 1, 24};
        QTest::newRow("1900 to 2099") << QDate(1900, 1, 1) << QDate(2099, 12, 31)
                                      << QList<qint64>{73048, 2399, 199, 799, 10435, 1753152};
        // Dates in the wrong order are not swapped; the counts turn negative instead.
        QTest::newRow("a later date before the earlier one") << QDate(1997, 3, 10) << QDate(1997, 3, 9)
                                                             << QList<qint64>{-1, 0, 0, 0, -1, -24};
    }
    void counts()
    {
        QFETCH(QDate, earlier);
        QFETCH(QDate, later);
        QFETCH(QList<qint64>, counts);
        const DateCounts c = dateCounts(earlier, later);
        // The extra parentheses keep the commas of the braced list from being taken as separators
        // of macro arguments.
        QCOMPARE((QList<qint64>{c.days, c.months, c.years, c.quarters, c.weeks, c.hours}), counts);
        // Each count's step ends on its field's text, or on 0 for an empty field.
        const QList<kalmora::Step> &steps = c.working.steps;
        // A failed comparison leaves the slot, so the indexing below cannot run past the list. The
        // first two steps are the dates, which is why the counts start at index 2.
        QCOMPARE(steps.size(), 8);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(steps[2 + i].value,
                     c.texts[std::size_t(i)].isEmpty() ? QStringLiteral("0") : c.texts[std::size_t(i)]);
    }

    void working()
    {
        // Picks are passed instead of dates so that the working can still quote 31/2/1997 next to
        // the date it became.
        const DateCounts c = dateCounts(DatePick{1997, 2, 31}, DatePick{1997, 12, 31});
        QCOMPARE(c.earlier, QDate(1997, 3, 3));
        // From 3 March, 303 days remain to 31 December. The weeks use the Mondays 3 March and 29
        // December: 301 ÷ 7 = 43.
        checkContainsInOrder(
            c.working,
            {"Écart entre deux dates",
             "Date antérieure = jours en trop reportés sur le mois suivant = 31/2/1997 = lundi 3 mars 1997.",
             "Date postérieure = mercredi 31 décembre 1997.",
             "Nombre de jours = date postérieure − date antérieure = 31/12/1997 − 03/03/1997 = 303.",
             "Nombre de mois = (12 × année + mois) postérieurs − antérieurs = (12 × 1997 + 12) − (12 × 1997 + 3) = 9, "
             "les jours ne comptent pas.",
             "Nombre d'années = année postérieure − année antérieure = 1997 − 1997 = 0, le champ reste vide.",
             "Nombre de trimestres = (4 × année + trimestre) postérieurs − antérieurs = (4 × 1997 + 4) − (4 × 1997 + "
             "1) = 3.",
             "Nombre de semaines = (lundi de la semaine postérieure − lundi de la semaine antérieure) ÷ 7 = "
             "(29/12/1997 − 03/03/1997) ÷ 7 = 301 ÷ 7 = 43, les semaines commencent le lundi.",
             "Nombre d'heures = 24 × nombre de jours = 24 × 303 = 7 272."});
    }
};

QTEST_APPLESS_MAIN(TstDateCounts)
#include "tst_datecounts.moc"
