// The reading of scenario files: what a well-formed file gives, and the
// faults that make a whole file fail with its line and reason.
#include "scenariofile.h"

#include <QTest>

using namespace scenarios;

// Parses scenario texts held in memory and compares the result with what the driver relies on:
// cases, commands, arguments, and the line number each command keeps. One test reads a text that
// uses most forms of the language at once. The other gives a faulty text per row and expects an
// error with its line and no case at all. Nothing is played, so the control names need not exist.
class TstScenarioFile : public QObject {
    Q_OBJECT
private slots:
    void wellFormed()
    {
        const ScenarioFile file = parseScenarioText(
            "x.scn",
            "# a comment\n\n"
            "case \"TVA à 20,60 %\"\n"
            "menu Kalmora.mnuCommercial\n"
            "type Commercial.MaskEdBox1 \"100000\"\n"
            "expect-message 48 \" Erreur.\" \"Ligne 1\\nLigne \\\"2\\\" \\\\\"\n"
            "expect-message 64 \" Titre.\" *\n"
            "expect-list Bancaire.List2 \"1\" \"2\"\n"
            "expect-state Commercial.Option1 enabled unchecked\r\n"
            "case \"second\"\n"
            "cancel\n"
            "press Alt+F Tab \"5\" \",\" Ctrl+Shift+Tab\n"
            "expect-clipboard \"Année\\t1\\n\\\"2\\\"\"\n"
            "expect-whole Commercial.Text2 Commercial.Label3\n"
            "compose Commercial.MaskEdBox1 \"ê\"\n"
            "middle-paste Commercial.MaskEdBox1 \"1 000\"\n"
            "expect-message-with 16 \" Erreur.\" \"introuvable\" \"/usr/share\"\n"
            "expect-reachable Commercial.Text2 Commercial.Label3\n"
            "expect-contrast Commercial.Text2 4.5\n");
        // Checked first because a faulty text gives no cases, and the calls to first() and at()
        // below need them.
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        QCOMPARE(file.cases.size(), 2);
        const Case &first = file.cases.first();
        QCOMPARE(first.name, QStringLiteral("TVA à 20,60 %"));
        // The comment and the blank line before the case are not commands, and neither is the case
        // line itself.
        QCOMPARE(first.commands.size(), 6);
        QCOMPARE(first.commands.at(1).args.at(1).text, QStringLiteral("100000"));
        // In a message prompt the escape for a line break becomes a carriage return and a line
        // feed, while escaped quotes and backslashes lose their escape.
        QCOMPARE(first.commands.at(2).args.at(2).text, QStringLiteral("Ligne 1\r\nLigne \"2\" \\"));
        // The bare star is kept apart from a quoted one by this flag alone, as the text is the
        // same.
        QCOMPARE(first.commands.at(3).args.at(2).quoted, false);
        QCOMPARE(first.commands.at(5).line, 9);
        QCOMPARE(file.cases.at(1).commands.first().name, QStringLiteral("cancel"));
        const Command &press = file.cases.at(1).commands.at(1);
        QCOMPARE(press.args.size(), 5);
        QCOMPARE(press.args.at(2).text, QStringLiteral("5"));
        // The flag tells a character to type from the name of a key: "5" is quoted, Tab is not.
        QVERIFY(press.args.at(2).quoted);
        QCOMPARE(press.args.at(4).text, QStringLiteral("Ctrl+Shift+Tab"));
        // In the clipboard a line break is a line feed alone, and a tab may be written.
        QCOMPARE(file.cases.at(1).commands.at(2).args.at(0).text, QStringLiteral("Année\t1\n\"2\""));
        QCOMPARE(file.cases.at(1).commands.at(3).args.size(), 2);
        QCOMPARE(file.cases.at(1).commands.at(4).args.at(1).text, QStringLiteral("ê"));
        QCOMPARE(file.cases.at(1).commands.at(5).name, QStringLiteral("middle-paste"));
        QCOMPARE(file.cases.at(1).commands.at(5).args.at(1).text, QStringLiteral("1 000"));
        // The icon, the title and two parts. The number of parts is free, but a row below shows
        // that there must be at least one.
        QCOMPARE(file.cases.at(1).commands.at(6).args.size(), 4);
        QCOMPARE(file.cases.at(1).commands.at(7).args.size(), 2);
        // The ratio passes the parser's check but is stored as text, like every other argument.
        QCOMPARE(file.cases.at(1).commands.at(8).args.at(1).text, QStringLiteral("4.5"));
    }

    void faults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::newRow("command before any case") << "menu Kalmora.mnuBancaire\n" << 1;
        QTest::newRow("unknown command") << "case \"a\"\nfrobnicate X\n" << 2;
        QTest::newRow("unterminated text") << "case \"a\"\nexpect-status \" Prêt.\n" << 2;
        QTest::newRow("text given as a bare word") << "case \"a\"\ntype Commercial.MaskEdBox1 100000\n" << 2;
        QTest::newRow("composed text given as a bare word") << "case \"a\"\ncompose Commercial.MaskEdBox1 ê\n" << 2;
        QTest::newRow("middle-paste without its text") << "case \"a\"\nmiddle-paste Commercial.MaskEdBox1\n" << 2;
        QTest::newRow("missing argument") << "case \"a\"\n\nexpect Commercial.Text2\n" << 3;
        QTest::newRow("icon not a number") << "case \"a\"\nexpect-message x \"t\" \"p\"\n" << 2;
        // The tab escape is accepted in clipboard text, as the test above shows, but not in a
        // status text.
        QTest::newRow("unknown escape") << "case \"a\"\nexpect-status \"\\t\"\n" << 2;
        QTest::newRow("case without a name") << "case\n" << 1;
        QTest::newRow("press with no key") << "case \"a\"\npress\n" << 2;
        QTest::newRow("press with more than one character in quotes") << "case \"a\"\npress \"12\"\n" << 2;
        QTest::newRow("clipboard text as a bare word") << "case \"a\"\nexpect-clipboard abc\n" << 2;
        QTest::newRow("expect-whole with no control") << "case \"a\"\nexpect-whole\n" << 2;
        QTest::newRow("expect-focus on two controls")
            << "case \"a\"\nexpect-focus Commercial.Text2 Commercial.Text3\n" << 2;
        QTest::newRow("expect-message-with with no part") << "case \"a\"\nexpect-message-with 16 \" Erreur.\"\n" << 2;
        // Amounts in these scenarios use a decimal comma, but a ratio takes a point, and the next
        // row shows that it is written without quotes.
        QTest::newRow("ratio written with a comma") << "case \"a\"\nexpect-contrast Commercial.Text2 4,5\n" << 2;
        QTest::newRow("ratio in quotes") << "case \"a\"\nexpect-contrast Commercial.Text2 \"4.5\"\n" << 2;
        QTest::newRow("expect-reachable with no control") << "case \"a\"\nexpect-reachable\n" << 2;
        QTest::newRow("too many arguments") << "case \"a\"\nclick Commercial.Option1 Commercial.Option2\n" << 2;
    }
    void faults()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        const ScenarioFile file = parseScenarioText("x.scn", text);
        // The case header in most rows is well formed, yet no case may come out: one fault refuses
        // the whole file, so a part of it can never be played by mistake.
        QVERIFY(!file.error.isEmpty());
        QCOMPARE(file.errorLine, line);
        QVERIFY(file.cases.isEmpty());
    }
};

// Parsing needs no application object, so none is created.
QTEST_APPLESS_MAIN(TstScenarioFile)
#include "tst_scenariofile.moc"
