// Dates typed the French way, day first, and the calendar-month steps of a
// loan's periods.
#include "finance/calc/entrydate.h"

#include <QTest>

using namespace kalmora::finance;

class TstEntryDate : public QObject {
    Q_OBJECT
private slots:
    // Day, month and year may be parted by slashes, dashes, dots or blanks, and the month may be a
    // number or a French name. An expected QDate() means that the text is refused.
    void readDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");   // invalid: no value
        // One or two digits of year are added to 1900, with no sliding window: 96 gives 1996, and
        // 5 gives 1905 further down. A year from 2000 on has to be typed with four digits.
        QTest::newRow("1/1/96: the 1900s") << "1/1/96" << QDate(1996, 1, 1);
        QTest::newRow("01/01/1996") << "01/01/1996" << QDate(1996, 1, 1);
        QTest::newRow("01 janvier 1996") << "01 janvier 1996" << QDate(1996, 1, 1);
        QTest::newRow("15 MARS 1997: any case") << "15 MARS 1997" << QDate(1997, 3, 15);
        QTest::newRow("1er août 1996") << "1er août 1996" << QDate(1996, 8, 1);
        QTest::newRow("accents left out: 3 fevrier 97") << "3 fevrier 97" << QDate(1997, 2, 3);
        QTest::newRow("Décembre with its capital") << "24 Décembre 1999" << QDate(1999, 12, 24);
        // The start of a month's name is enough, with or without a dot, provided that it fits one
        // month only. "jui" is refused because it begins both juin and juillet.
        QTest::newRow("the short name: 15 sept. 1997") << "15 sept. 1997" << QDate(1997, 9, 15);
        QTest::newRow("dashes: 15-3-97") << "15-3-97" << QDate(1997, 3, 15);
        QTest::newRow("dots: 15.03.1997") << "15.03.1997" << QDate(1997, 3, 15);
        QTest::newRow("blanks around") << "  15/03/97 " << QDate(1997, 3, 15);
        QTest::newRow("a one-digit year: 1905") << "1/1/5" << QDate(1905, 1, 1);
        QTest::newRow("year 2000 written in full") << "29/02/2000" << QDate(2000, 2, 29);
        // 1997 is not a leap year. The date is refused, not moved to 28 February or 1 March.
        QTest::newRow("29 February of a common year") << "29/02/97" << QDate();
        QTest::newRow("31 April") << "31/04/1997" << QDate();
        QTest::newRow("month 13") << "1/13/97" << QDate();
        QTest::newRow("day 0") << "0/1/97" << QDate();
        QTest::newRow("ju names two months") << "1 jui 1997" << QDate();
        QTest::newRow("an unknown month") << "1 brumaire 1997" << QDate();
        QTest::newRow("no year") << "15/03" << QDate();
        QTest::newRow("a three-digit year") << "15/03/997" << QDate();
        QTest::newRow("empty (Cancel)") << "" << QDate();
        QTest::newRow("not a date") << "demain" << QDate();
        QTest::newRow("other signs") << "15/03/97!" << QDate();
        QTest::newRow("four parts") << "15/03/97/1" << QDate();
    }
    void readDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const auto found = kalmora::finance::readDate(text);
        // No value becomes a null QDate, equal to the one in the refusal rows, so one comparison
        // covers both outcomes.
        QCOMPARE(found.value_or(QDate()), date);
    }

    // The day of the month is kept where the target month has it, and otherwise becomes the last
    // day of that month.
    void addCalendarMonths_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("months");
        QTest::addColumn<QDate>("to");
        QTest::newRow("15 March plus one month") << QDate(1997, 3, 15) << 1 << QDate(1997, 4, 15);
        QTest::newRow("31 January plus one: 28 February") << QDate(1997, 1, 31) << 1 << QDate(1997, 2, 28);
        QTest::newRow("31 January 1996 plus one: 29 February") << QDate(1996, 1, 31) << 1 << QDate(1996, 2, 29);
        // The day comes back to 31 because both months are added at once to the starting date.
        // Adding one month twice would pass through 28 February and end on 28 March, so periods
        // must be counted from the first date.
        QTest::newRow("31 January plus two: 31 March") << QDate(1997, 1, 31) << 2 << QDate(1997, 3, 31);
        QTest::newRow("over the year end") << QDate(1997, 11, 30) << 3 << QDate(1998, 2, 28);
        // 119 months are 9 years and 11 months, from March 1997 to February 2007.
        QTest::newRow("119 months") << QDate(1997, 3, 15) << 119 << QDate(2007, 2, 15);
        QTest::newRow("no month") << QDate(1997, 3, 15) << 0 << QDate(1997, 3, 15);
    }
    void addCalendarMonths()
    {
        QFETCH(QDate, from);
        QFETCH(int, months);
        QFETCH(QDate, to);
        QCOMPARE(kalmora::finance::addCalendarMonths(from, months), to);
    }
};

QTEST_APPLESS_MAIN(TstEntryDate)
#include "tst_entrydate.moc"
