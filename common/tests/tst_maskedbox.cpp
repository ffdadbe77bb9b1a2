// The masked entry field as a person types into it: slots, literals skipped
// by the caret, refused keys, erasing, pasting, and the amount it reads.
#include "common/maskedbox.h"

#include <QSignalSpy>
#include <QTest>

using kalmora::MaskEdBox;

// Drives the field with key events and pasteText(), then compares the shown text, the amount read
// and the number of changed() signals.
class TstMaskedBox : public QObject {
    Q_OBJECT
private slots:
    // Keys: digits and letters are typed as such; '<' Backspace, '>' Delete,
    // '^' Home, '$' End, '[' Left, ']' Right, '*' Ctrl+A, '~' Ctrl+X.
    void typing_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("reading");
        // Counts changed() signals, not keys: a key that leaves the content alone adds nothing.
        QTest::addColumn<int>("changes");
        const QString amount = QStringLiteral("# ### ### ### ###,## F");
        QTest::newRow("empty amount field") << amount << "" << "_ ___ ___ ___ ___,__ F" << 0.0 << 0;
        // The six digits fill the first six slots, well before the comma shown, and still read
        // 100000 / 100 = 1000: where the digits stand does not matter.
        QTest::newRow("1 000,00 F typed from the first slot") << amount << "100000" << "1 000 00_ ___ ___,__ F" << 1000.0 << 6;
        QTest::newRow("digits 1 5 0 0 0 0 read as 1 500 F") << "# ### ### ###,## F" << "150000" << "1 500 00_ ___,__ F" << 1500.0 << 6;
        QTest::newRow("largest amount fills every slot") << amount << "999999999999999" << "9 999 999 999 999,99 F" << 9999999999999.99 << 15;
        // After fifteen digits the caret is behind the last slot, so the sixteenth is ignored and
        // the count stays at 15.
        QTest::newRow("a sixteenth digit finds no slot") << amount << "9999999999999991" << "9 999 999 999 999,99 F" << 9999999999999.99 << 15;
        QTest::newRow("letters and commas are refused") << amount << "1a,2 b" << "1 2__ ___ ___ ___,__ F" << 0.12 << 2;
        QTest::newRow("rate 0 5 5 0 reads 5.5 %") << "##,## %" << "0550" << "05,50 %" << 5.5 << 4;
        // The caret is at 4 after "123", so Backspace empties the slot at 3. The digits left,
        // "12", read as 0.12, after three changes for typing and one for erasing.
        QTest::newRow("backspace empties the slot before the caret") << "##,## %" << "123<" << "12,__ %" << 0.12 << 4;
        QTest::newRow("backspace at the start changes nothing") << "##,## %" << "^<" << "__,__ %" << 0.0 << 0;
        QTest::newRow("home then a digit overwrites the first slot") << "##,## %" << "1234^9" << "92,34 %" << 92.34 << 5;
        // Home goes to 0 and the two Rights to 1 and 3, where Delete removes the 3. The gap is
        // skipped in the reading: 124 / 100.
        QTest::newRow("delete empties the slot under the caret") << "##,## %" << "1234^]]>" << "12,_4 %" << 1.24 << 5;
        QTest::newRow("arrows skip the literals") << "##,## %" << "1234^]]9" << "12,94 %" << 12.94 << 5;
        QTest::newRow("end then backspace empties the last slot") << "##,## %" << "1234^$<" << "12,3_ %" << 1.23 << 5;
        // End puts the caret at 5; the two Lefts go to 4 and 3, so the 9 replaces the 3.
        QTest::newRow("left from the end lands on the last slot") << "##,## %" << "1234$[[9" << "12,94 %" << 12.94 << 5;
        QTest::newRow("three-decimal number divides by 1000") << "# ###,###" << "1234567" << "1 234,567" << 1234.567 << 7;
        // No comma in the mask, so the divisor is 1.
        QTest::newRow("days mask reads the digit text") << "## ### j" << "90" << "90 ___ j" << 90.0 << 2;
        // The minus is a literal of the mask and never reaches digits(), so the amount stays
        // positive.
        QTest::newRow("signed mask: the sign is only shown") << "- ### ### ###,## F" << "10000" << "- 100 00_ ___,__ F" << 100.0 << 5;
        // An edit that leaves the content as it was is no change.
        QTest::newRow("end then backspace in the empty field changes nothing") << amount << "$<" << "_ ___ ___ ___ ___,__ F" << 0.0 << 0;
        QTest::newRow("select all and delete in the empty field changes nothing") << amount << "*>" << "_ ___ ___ ___ ___,__ F" << 0.0 << 0;
        QTest::newRow("cutting the empty field changes nothing") << amount << "*~" << "_ ___ ___ ___ ___,__ F" << 0.0 << 0;
        QTest::newRow("delete on the literal after the last slot changes nothing") << "##,## %" << "12$>" << "12,__ %" << 0.12 << 2;
        // From the end the two Backspaces reach the slots at 4 and 3, both empty, so only the two
        // typed digits count.
        QTest::newRow("backspace over slots already empty changes nothing") << "##,## %" << "12$<<" << "12,__ %" << 0.12 << 2;
        QTest::newRow("a digit typed over the same digit changes nothing") << "##,## %" << "12^1" << "12,__ %" << 0.12 << 2;
        // Two changes for the digits and one for erasing both together.
        QTest::newRow("select all and delete a typed rate is one change") << "##,## %" << "12*>" << "__,__ %" << 0.0 << 3;
        QTest::newRow("cutting a typed rate is one change") << "##,## %" << "12*~" << "__,__ %" << 0.0 << 3;
        QTest::newRow("leading-space mask") << " ### ###,## F" << "2500" << " 250 0__,__ F" << 25.0 << 4;
    }
    void typing()
    {
        QFETCH(QString, mask);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(double, reading);
        QFETCH(int, changes);
        MaskEdBox box(mask);
        // Connected before the first key, so every change is counted.
        QSignalSpy spy(&box, &MaskEdBox::changed);
        // In an empty field this is the first slot, which is 1 and not 0 for the mask with a
        // leading space.
        box.setCursorPosition(box.typingPosition());
        for (QChar c : keys) {
            const QHash<QChar, Qt::Key> named = {{u'<', Qt::Key_Backspace}, {u'>', Qt::Key_Delete},
                                                 {u'^', Qt::Key_Home},      {u'$', Qt::Key_End},
                                                 {u'[', Qt::Key_Left},      {u']', Qt::Key_Right}};
            if (c == u'*')
                QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
            else if (c == u'~')
                QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
            else if (named.contains(c))
                QTest::keyClick(&box, named.value(c));
            else
                QTest::keyClick(&box, c.toLatin1());
        }
        QCOMPARE(box.text(), shown);
        QCOMPARE(box.amountReading(), reading);
        // The exact money value takes another path than the double, and both must agree.
        QCOMPARE(box.amount().toNumber(), reading);
        QCOMPARE(spy.count(), changes);
    }

    void pasting_data()
    {
        // No column for the amount: each row must read 1500, whichever slots it fills.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits fill from the first slot") << "150000" << "1 500 00_ ___,__ F";
        // As long as the mask and with the same literals, so the digits keep their places; the
        // leading zeros do not alter 00150000 / 100.
        QTest::newRow("a text shaped like the field keeps its slots") << "_ ___ 001 500,00 F" << "_ ___ 001 500,00 F";
        // Shorter than the mask, so only its digits are used, from the first slot on.
        QTest::newRow("other characters are skipped") << "1 500,00 F" << "1 500 00_ ___,__ F";
    }
    void pasting()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        MaskEdBox box(QStringLiteral("# ### ### ###,## F"));
        QTest::keyClicks(&box, "987");
        // Created after the typing, so that it counts the paste alone.
        QSignalSpy spy(&box, &MaskEdBox::changed);
        // The paste has to erase the three typed digits and fill in the new ones with a single
        // signal.
        box.selectAll();
        box.pasteText(pasted);
        QCOMPARE(box.text(), shown);
        QCOMPARE(box.amountReading(), 1500.0);
        QCOMPARE(spy.count(), 1);
    }

    void erasingTheSelectionEmptiesTheField()
    {
        MaskEdBox box(QStringLiteral("### ###,## F"));
        QTest::keyClicks(&box, "12345");
        QSignalSpy spy(&box, &MaskEdBox::changed);
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(box.text(), QStringLiteral("___ ___,__ F"));
        QVERIFY(!box.hasDigits());
        QCOMPARE(box.amountReading(), 0.0);
        // Five filled slots are emptied, but it is one edit and so one signal.
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TstMaskedBox)
#include "tst_maskedbox.moc"
