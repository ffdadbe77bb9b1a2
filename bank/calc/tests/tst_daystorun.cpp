// Days to run between two day/month pairs, within a year and across its end.
#include "bank/calc/daystorun.h"

#include <QTest>

using namespace kalmora::bank;

// The same function is tested twice, first for the bare count and then for the sentence that
// explains it. The dates carry no year, so the leap flag alone decides whether a February that is
// crossed has 28 or 29 days.
class TstDaysToRun : public QObject {
    Q_OBJECT
private slots:
    void daysToRun_data()
    {
        QTest::addColumn<int>("billDay");
        QTest::addColumn<int>("billMonth");
        QTest::addColumn<int>("dueDay");
        QTest::addColumn<int>("dueMonth");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<int>("days");
        // 16 days are left in March after the 15th, then come 30 for April, 31 for May and 10 in
        // June: 87. The starting day is not counted, the due day is.
        QTest::newRow("15/3 to 10/6") << 15 << 3 << 10 << 6 << false << 87;
        // A due month before the bill's month belongs to the next year: 11 + 31 + 28 + 10 = 80.
        // The leap year below adds one day.
        QTest::newRow("20/12 to 10/3, common year") << 20 << 12 << 10 << 3 << false << 80;
        QTest::newRow("20/12 to 10/3, leap year") << 20 << 12 << 10 << 3 << true << 81;
        QTest::newRow("30/11 to 1/3, leap year") << 30 << 11 << 1 << 3 << true << 92;
        QTest::newRow("31/1 to 1/2") << 31 << 1 << 1 << 2 << false << 1;
        // The flag also sets the days left in the starting month: 29 − 28 = 1, plus 1 in March,
        // makes 2.
        QTest::newRow("28/2 to 1/3, leap year") << 28 << 2 << 1 << 3 << true << 2;
        QTest::newRow("28/2 to 1/3, common year") << 28 << 2 << 1 << 3 << false << 1;
        QTest::newRow("31/12 to 1/1") << 31 << 12 << 1 << 1 << false << 1;
        QTest::newRow("9/9 to 9/1, across the year's end") << 9 << 9 << 9 << 1 << false << 122;
        QTest::newRow("5/4 to 25/4") << 5 << 4 << 25 << 4 << false << 20;
        // Within one month the days are simply subtracted, 5 − 25 = -20; an earlier day is not
        // carried over to the next year.
        QTest::newRow("25/4 to 5/4: negative") << 25 << 4 << 5 << 4 << false << -20;
        QTest::newRow("10/4 to 10/4: none") << 10 << 4 << 10 << 4 << false << 0;
        QTest::newRow("1/1 to 1/12, eleven months later") << 1 << 1 << 1 << 12 << false << 334;
        QTest::newRow("1/1 to 1/12, leap year") << 1 << 1 << 1 << 12 << true << 335;
        QTest::newRow("15/6 to 15/1, seven months later") << 15 << 6 << 15 << 1 << false << 214;
        // Days are not checked against the length of the month: 30 − 31 = -1 left in April, plus 5
        // in May, gives 4.
        QTest::newRow("31/4 is taken as it is") << 31 << 4 << 5 << 5 << false << 4;
    }
    void daysToRun()
    {
        QFETCH(int, billDay);
        QFETCH(int, billMonth);
        QFETCH(int, dueDay);
        QFETCH(int, dueMonth);
        QFETCH(bool, leap);
        QFETCH(int, days);
        // The qualified name avoids the slot of the same name, which would otherwise hide the
        // function.
        QCOMPARE(kalmora::bank::daysToRun(billDay, billMonth, dueDay, dueMonth, leap).days, days);
    }

    // The last line of the working: the parts added, the months named, and
    // the count as its field shows it.
    void working_data()
    {
        QTest::addColumn<int>("billDay");
        QTest::addColumn<int>("billMonth");
        QTest::addColumn<int>("dueDay");
        QTest::addColumn<int>("dueMonth");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<QString>("count");
        // Month names are in the expected text, so these rows also catch a wrong month whose
        // length happens to be right.
        QTest::newRow("15/3 to 10/6: two whole months")
            << 15 << 3 << 10 << 6 << false
            << "Jours à courir = Jours restants + mois entiers (avril, mai) + jour d'échéance = 16 + 30 + 31 + 10 = 87.";
        QTest::newRow("30/11 to 1/3, leap year: across the year's end")
            << 30 << 11 << 1 << 3 << true
            << "(décembre, janvier, février) + jour d'échéance = 0 + 31 + 31 + 29 + 1 = 92.";
        // When the due month directly follows, the term for whole months disappears from the
        // formula as well as from the sum.
        QTest::newRow("31/1 to 1/2: no whole month")
            << 31 << 1 << 1 << 2 << false << "Jours à courir = Jours restants + jour d'échéance = 0 + 1 = 1.";
        QTest::newRow("25/4 to 5/4: negative") << 25 << 4 << 5 << 4 << false
            << "Jours à courir = Jour d'échéance − jour de l'effet = 5 − 25 = -20, l'échéance précède la date de l'effet.";
        // Zero still has its sum written out, followed by the words that tell the reader why
        // nothing is shown.
        QTest::newRow("10/4 to 10/4: zero, an empty field")
            << 10 << 4 << 10 << 4 << false << "= 10 − 10 = 0, le champ reste vide.";
    }
    void working()
    {
        QFETCH(int, billDay);
        QFETCH(int, billMonth);
        QFETCH(int, dueDay);
        QFETCH(int, dueMonth);
        QFETCH(bool, leap);
        QFETCH(QString, count);
        const QString text = kalmora::bank::daysToRun(billDay, billMonth, dueDay, dueMonth, leap).working.text();
        // Section -1 takes the text after the last line break, so the working must not end with
        // one; endsWith lets a row leave out the start of the line.
        QVERIFY2(text.section(u'\n', -1).endsWith(count), qPrintable(text));
    }
};

QTEST_APPLESS_MAIN(TstDaysToRun)
#include "tst_daystorun.moc"
