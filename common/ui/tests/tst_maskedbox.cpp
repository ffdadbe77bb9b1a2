// The masked entry field as a person types into it: slots, literals skipped
// by the caret, refused keys, erasing, pasting, and the amount it reads; and
// every other way text reaches a line edit (input method, middle-click,
// drop, undo) giving what typing gives.
#include "common/core/currency.h"
#include "common/ui/maskedbox.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using kalmora::MaskEdBox;

namespace {

// Where a click puts the caret at `pos`: the line edit's own hit test.
QPoint pointAt(QLineEdit &edit, int pos)
{
    for (int x = 0; x < edit.width(); ++x)
        if (edit.cursorPositionAt(QPoint(x, edit.height() / 2)) == pos)
            return QPoint(x, edit.height() / 2);
    return QPoint(-1, -1);
}

void pressShortcut(QWidget *widget, QKeySequence::StandardKey key)
{
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

// How the text reaches the field, the caret on its first empty slot.
enum class Way { Keys, Paste, InputMethod, MiddleClick, Drop, Undo };

void enter(MaskEdBox &box, Way way, const QString &text)
{
    switch (way) {
    case Way::Keys:
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &box, c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        return;
    case Way::Paste:
    case Way::Undo:   // pasted, erased, then Ctrl+Z
        QGuiApplication::clipboard()->setText(text);
        pressShortcut(&box, QKeySequence::Paste);
        if (way == Way::Undo) {
            box.selectAll();
            QTest::keyClick(&box, Qt::Key_Delete);
            pressShortcut(&box, QKeySequence::Undo);
        }
        return;
    case Way::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&box, &commit);
        return;
    }
    case Way::MiddleClick: {
        // The X11 selection where the platform has one; elsewhere the line
        // edit's own insertion, which its middle-click paste makes.
        const QPoint at = pointAt(box, box.cursorPosition());
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection())
            clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(&box, Qt::MiddleButton, Qt::NoModifier, at);
        if (!clipboard->supportsSelection())
            box.insert(text);
        return;
    }
    case Way::Drop: {
        // The drag enters the field first: the application hands the drop
        // to the widget that accepted the entering drag.
        QMimeData data;
        data.setText(text);
        const QPoint at = pointAt(box, box.cursorPosition());
        QDragEnterEvent enterField(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enterField);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
        return;
    }
    }
}

} // namespace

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
        QTest::addColumn<int>("changes");
        const QString amount = QStringLiteral("# ### ### ### ###,## F");
        QTest::newRow("empty amount field") << amount << "" << "_ ___ ___ ___ ___,__ F" << 0.0 << 0;
        QTest::newRow("1 000,00 F typed from the first slot") << amount << "100000" << "1 000 00_ ___ ___,__ F" << 1000.0 << 6;
        QTest::newRow("digits 1 5 0 0 0 0 read as 1 500 F") << "# ### ### ###,## F" << "150000" << "1 500 00_ ___,__ F" << 1500.0 << 6;
        QTest::newRow("largest amount fills every slot") << amount << "999999999999999" << "9 999 999 999 999,99 F" << 9999999999999.99 << 15;
        QTest::newRow("a sixteenth digit finds no slot") << amount << "9999999999999991" << "9 999 999 999 999,99 F" << 9999999999999.99 << 15;
        QTest::newRow("letters and commas are refused") << amount << "1a,2 b" << "1 2__ ___ ___ ___,__ F" << 0.12 << 2;
        QTest::newRow("rate 0 5 5 0 reads 5.5 %") << "##,## %" << "0550" << "05,50 %" << 5.5 << 4;
        QTest::newRow("backspace empties the slot before the caret") << "##,## %" << "123<" << "12,__ %" << 0.12 << 4;
        QTest::newRow("backspace at the start changes nothing") << "##,## %" << "^<" << "__,__ %" << 0.0 << 0;
        QTest::newRow("home then a digit overwrites the first slot") << "##,## %" << "1234^9" << "92,34 %" << 92.34 << 5;
        QTest::newRow("delete empties the slot under the caret") << "##,## %" << "1234^]]>" << "12,_4 %" << 1.24 << 5;
        QTest::newRow("arrows skip the literals") << "##,## %" << "1234^]]9" << "12,94 %" << 12.94 << 5;
        QTest::newRow("end then backspace empties the last slot") << "##,## %" << "1234^$<" << "12,3_ %" << 1.23 << 5;
        QTest::newRow("left from the end lands on the last slot") << "##,## %" << "1234$[[9" << "12,94 %" << 12.94 << 5;
        QTest::newRow("three-decimal number divides by 1000") << "# ###,###" << "1234567" << "1 234,567" << 1234.567 << 7;
        QTest::newRow("days mask reads the digit text") << "## ### j" << "90" << "90 ___ j" << 90.0 << 2;
        QTest::newRow("signed mask: the sign is only shown") << "- ### ### ###,## F" << "10000" << "- 100 00_ ___,__ F" << 100.0 << 5;
        // An edit that leaves the content as it was is no change.
        QTest::newRow("end then backspace in the empty field changes nothing") << amount << "$<" << "_ ___ ___ ___ ___,__ F" << 0.0 << 0;
        QTest::newRow("select all and delete in the empty field changes nothing") << amount << "*>" << "_ ___ ___ ___ ___,__ F" << 0.0 << 0;
        QTest::newRow("cutting the empty field changes nothing") << amount << "*~" << "_ ___ ___ ___ ___,__ F" << 0.0 << 0;
        QTest::newRow("delete on the literal after the last slot changes nothing") << "##,## %" << "12$>" << "12,__ %" << 0.12 << 2;
        QTest::newRow("backspace over slots already empty changes nothing") << "##,## %" << "12$<<" << "12,__ %" << 0.12 << 2;
        QTest::newRow("a digit typed over the same digit changes nothing") << "##,## %" << "12^1" << "12,__ %" << 0.12 << 2;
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
        QSignalSpy spy(&box, &MaskEdBox::changed);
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
        QCOMPARE(box.amount().toNumber(), reading);
        QCOMPARE(spy.count(), changes);
    }

    // Where a click puts the caret, seen by the digit typed after it: at
    // `clickAt` (-1: the blank part right of the text) in a field wider
    // than its mask holding `typed`.
    void clickThenType_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("clickAt");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty field, blank right part: the first slot") << "" << -1 << "5_,__ %";
        QTest::newRow("blank right part: after the last filled slot") << "12" << -1 << "12,5_ %";
        QTest::newRow("on the percent sign") << "12" << 6 << "12,5_ %";
        QTest::newRow("on an empty slot past the next one") << "12" << 4 << "12,5_ %";
        QTest::newRow("full field, blank right part: digits refused") << "1234" << -1 << "12,34 %";
        QTest::newRow("on a filled slot: overwrites it") << "123" << 1 << "15,3_ %";
    }
    void clickThenType()
    {
        QFETCH(QString, typed);
        QFETCH(int, clickAt);
        QFETCH(QString, shown);
        MaskEdBox box(QStringLiteral("##,## %"));
        box.resize(200, 24);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClicks(&box, typed);
        const QPoint at = clickAt < 0 ? QPoint(box.width() - 4, box.height() / 2) : pointAt(box, clickAt);
        QVERIFY(at.x() >= 0);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClick(&box, Qt::Key_5);
        QCOMPARE(box.text(), shown);
    }

    void pasting_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits fill from the first slot") << "150000" << "1 500 00_ ___,__ F";
        QTest::newRow("a text shaped like the field keeps its slots") << "_ ___ 001 500,00 F" << "_ ___ 001 500,00 F";
        QTest::newRow("other characters are skipped") << "1 500,00 F" << "1 500 00_ ___,__ F";
    }
    void pasting()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        MaskEdBox box(QStringLiteral("# ### ### ###,## F"));
        QTest::keyClicks(&box, "987");
        QSignalSpy spy(&box, &MaskEdBox::changed);
        box.selectAll();
        box.pasteText(pasted);
        QCOMPARE(box.text(), shown);
        QCOMPARE(box.amountReading(), 1500.0);
        QCOMPARE(spy.count(), 1);
    }

    // Each way of entry gives what the characters typed one by one give, and
    // one change event when the slots changed.
    void entryWays_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("changes");
        const QString empty = QStringLiteral("_ ___ ___ ___,__ F");
        const QString shaped = QStringLiteral("_ ___ 001 500,00 F");
        struct Text {
            const char *name;
            QString text;
            QString shown;   // as one edit; typed, a text shaped like the field fills from the first slot
            QString digits;
        };
        const Text texts[] = {
            {"ASCII digits", QStringLiteral("150000"), QStringLiteral("1 500 00_ ___,__ F"), QStringLiteral("150000")},
            {"fullwidth digits", QStringLiteral("１５００００"), empty, QString()},
            {"Arabic-Indic digits", QStringLiteral("١٥٠"), empty, QString()},
            {"letters", QStringLiteral("abc"), empty, QString()},
            {"dead key ^ then e", QStringLiteral("ê"), empty, QString()},
            {"digits among other characters", QStringLiteral("1 500,00 F"), QStringLiteral("1 500 00_ ___,__ F"),
             QStringLiteral("150000")},
            {"a text shaped like the field", shaped, shaped, QStringLiteral("00150000")},
        };
        const std::pair<Way, const char *> ways[] = {{Way::Keys, "keys"},          {Way::Paste, "Ctrl+V"},
                                                     {Way::InputMethod, "input method"}, {Way::MiddleClick, "middle-click"},
                                                     {Way::Drop, "drop"},          {Way::Undo, "undo"}};
        for (const auto &[way, wayName] : ways)
            for (const Text &t : texts) {
                QString shown = t.shown;
                if (way == Way::Keys && t.text == shaped)
                    shown = QStringLiteral("0 015 000 0__,__ F");
                // One change each: a key for each digit, the paste, its erasing and its undoing.
                const int changes = t.digits.isEmpty() ? 0
                                    : way == Way::Keys ? int(t.digits.size())
                                    : way == Way::Undo ? 3
                                                       : 1;
                QTest::addRow("%s by %s", t.name, wayName) << int(way) << t.text << shown << t.digits << changes;
            }
    }
    void entryWays()
    {
        QFETCH(int, way);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, digits);
        QFETCH(int, changes);
        MaskEdBox box(QStringLiteral("# ### ### ###,## F"));
        box.resize(200, 20);
        box.show();
        box.setCursorPosition(box.typingPosition());
        QSignalSpy spy(&box, &MaskEdBox::changed);
        enter(box, Way(way), text);
        QCOMPARE(box.text(), shown);
        QCOMPARE(box.digits(), digits);
        QCOMPARE(spy.count(), changes);
    }

    // A refused edit leaves the selection for the next key, as a refused key does.
    void refusedPasteKeepsTheSelection()
    {
        MaskEdBox box(QStringLiteral("##,## %"));
        QTest::keyClicks(&box, "1234");
        box.setSelection(0, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("ê"));
        pressShortcut(&box, QKeySequence::Paste);
        QCOMPARE(box.selectedText(), QStringLiteral("12"));
        QTest::keyClick(&box, '9');
        QCOMPARE(box.text(), QStringLiteral("9_,34 %"));
    }

    // Ctrl+Z steps back one change at a time, redo forward again, each a
    // change of its own; an edit after an undo drops what was undone.
    void undoAndRedo()
    {
        MaskEdBox box(QStringLiteral("##,## %"));
        QSignalSpy spy(&box, &MaskEdBox::changed);
        QTest::keyClicks(&box, "12");
        pressShortcut(&box, QKeySequence::Undo);
        QCOMPARE(box.text(), QStringLiteral("1_,__ %"));
        pressShortcut(&box, QKeySequence::Undo);
        pressShortcut(&box, QKeySequence::Undo);
        QCOMPARE(box.text(), QStringLiteral("__,__ %"));
        pressShortcut(&box, QKeySequence::Redo);
        QCOMPARE(box.text(), QStringLiteral("1_,__ %"));
        QCOMPARE(box.amountReading(), 0.01);
        QCOMPARE(spy.count(), 5);
        QTest::keyClick(&box, '7');
        pressShortcut(&box, QKeySequence::Redo);
        QCOMPARE(box.text(), QStringLiteral("17,__ %"));
    }

    // A text the program sets that fills no slot is not shown.
    void setTextKeepsTheMask()
    {
        MaskEdBox box(QStringLiteral("##,## %"));
        QTest::keyClicks(&box, "12");
        QSignalSpy spy(&box, &MaskEdBox::changed);
        box.setText(QStringLiteral("abc"));
        QCOMPARE(box.text(), QStringLiteral("12,__ %"));
        QCOMPARE(spy.count(), 0);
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
        QCOMPARE(spy.count(), 1);
    }

    // The money sign is a literal of the mask: choosing euros shows "€" in
    // its place at once, the typed digits, the caret and the reading kept,
    // and raises no change.
    void currencyChangeKeepsTheDigits_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("euros");
        QTest::newRow("an amount") << "# ### ###,## F" << "150000" << "1 500 00_,__ €";
        QTest::newRow("a signed amount") << "- ### ###,## F" << "5" << "- 5__ ___,__ €";
        QTest::newRow("no money sign") << "##,## %" << "120" << "12,0_ %";
    }
    void currencyChangeKeepsTheDigits()
    {
        QFETCH(QString, mask);
        QFETCH(QString, typed);
        QFETCH(QString, euros);
        MaskEdBox box(mask);
        enter(box, Way::Keys, typed);
        const QString francs = box.text();
        const int caret = box.cursorPosition();
        QSignalSpy changed(&box, &MaskEdBox::changed);
        kalmora::setCurrency(kalmora::Currency::Euros);
        const QString shown = box.text();
        const int caretInEuros = box.cursorPosition();
        const double reading = box.amountReading();
        enter(box, Way::Keys, QStringLiteral("1"));
        const QString typedInEuros = box.text();
        kalmora::setCurrency(kalmora::Currency::Francs);
        QCOMPARE(shown, euros);
        QCOMPARE(caretInEuros, caret);
        QCOMPARE(reading, typed.toDouble() / box.divisor());
        QCOMPARE(changed.count(), 1);   // the digit typed in euros only
        QCOMPARE(typedInEuros.back(), euros.back());   // an edit keeps the sign shown
        QCOMPARE(box.text().back(), mask.back());
        QCOMPARE(francs.back(), mask.back());
    }
};

QTEST_MAIN(TstMaskedBox)
#include "tst_maskedbox.moc"
