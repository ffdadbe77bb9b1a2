// The runner's commands on every kind of control a calculator may hold:
// grids, scroll bars, colour squares, context menus handing documents to the
// desktop, list boxes, input boxes, the keyboard, the clipboard, an input
// method's commits and middle-click pastes, texts cut short, controls out of
// reach, text too faint to read, and the faults that must fail a case. Each row plays a few lines
// on a fresh main window and the runner's own fixture window, "Essai".
#include "driver.h"
#include "fixture.h"
#include "recorder.h"
#include "scenariofile.h"
#include "startup.h"

#include "app/shell/kalmora.h"
#include "common/ui/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

using namespace scenarios;
using namespace kalmora;

// Plays short scenario texts through the real parser and driver, then checks at which line the run
// fails and what the failure reports. The functions that fill the rows share one set of columns,
// and their test functions hand each row to play(), which builds fresh windows and runs the
// commands in order. Two sweeps instead compare the measuring functions with what Qt really draws,
// and a last test checks that saved settings stay out of a case. The one recorder is installed for
// the whole run and reset before each row.
class TstDriver : public QObject {
    Q_OBJECT
private slots:
    // The service keeps using this recorder from one row to the next, so play() has to reset it
    // rather than install another.
    void initTestCase() { MessageService::install(&m_recorder); }
    // Takes the recorder out while it still exists, since it dies with this test object.
    void cleanupTestCase() { MessageService::install(nullptr); }

    void commands_data()
    {
        // The columns must be declared before the first row: Qt Test stops on a row streamed into
        // a table that has none.
        columns();
        QTest::newRow("grid cells and rows, fixed cells included")
            << "expect-cell Essai.Grid1 0 0 \"Année\"\nexpect-cell Essai.Grid1 2 1 \"1 234,50 F\"\n"
               "expect-cell Essai.Grid1 1 1 \"\"\nexpect-rows Essai.Grid1 3" << 0 << "";
        QTest::newRow("a wrong cell is found out") << "expect-cell Essai.Grid1 2 1 \"1 234,51 F\"" << 1 << "";
        // The grid has 3 rows, numbered 0 to 2, so row 3 is the first one outside it.
        QTest::newRow("a cell outside the grid is found out") << "expect-cell Essai.Grid1 3 0 \"\"" << 1 << "";
        // An arrow moves by 1 and the track by 10: 0 goes to 1, then 11, back to 10, the thumb
        // jumps to 200, and the track brings it down to 190. Text1 shows each value, so the
        // program's own reaction to the bar is tested too.
        QTest::newRow("scroll bar arrows, track and thumb")
            << "scroll Essai.hsbRed +arrow\nexpect Essai.Text1 \"1\"\nscroll Essai.hsbRed +track\n"
               "expect Essai.Text1 \"11\"\nscroll Essai.hsbRed -arrow\nexpect Essai.Text1 \"10\"\n"
               "scroll Essai.hsbRed =200\nexpect Essai.Text1 \"200\"\nscroll Essai.hsbRed -track\n"
               "expect Essai.Text1 \"190\"" << 0 << "";
        QTest::newRow("colour of a shape and of a picture")
            << "expect-color Essai.Shape1 10 20 30\nexpect-color Essai.Picture1 1 2 3" << 0 << "";
        QTest::newRow("a wrong colour is found out") << "expect-color Essai.Shape1 10 20 31" << 1 << "";
        QTest::newRow("context menu hands a document to the desktop")
            << "rightclick Essai.Label50\nchoose \"Ouvrir\"\nexpect-document \"Tableaux statistiques.xls\"" << 0 << "";
        // Both lines pass. The fault appears only in finish(), once no line is left that could
        // have checked the document, hence -1.
        QTest::newRow("a document left unchecked fails the case")
            << "rightclick Essai.Label50\nchoose \"Ouvrir\"" << -1 << "";
        QTest::newRow("choosing with no menu open fails") << "choose \"Ouvrir\"" << 1 << "";
        // The answer is queued before the menu is used, because the dialog opens and must be
        // answered while the choose line is still running.
        QTest::newRow("a save dialog takes the file answer, in the case's folder")
            << "tab Essai \"Autre\"\nanswer-file \"essai.csv\"\nrightclick Essai.Grid2\n"
               "choose \"Enregistrer le tableau…\"\nexpect-file \"essai.csv\"" << 0 << "";
        QTest::newRow("a save dialog cancelled writes nothing")
            << "tab Essai \"Autre\"\ncancel\nrightclick Essai.Grid2\nchoose \"Enregistrer le tableau…\"\n"
               "expect-file \"essai.csv\"" << 5 << "none";
        QTest::newRow("a save dialog with no answer fails the case")
            << "tab Essai \"Autre\"\nrightclick Essai.Grid2\nchoose \"Enregistrer le tableau…\"" << -1 << "";
        // The input box does open and is recorded, so expect-input passes. The unsuitable answer
        // is held against the case at its end, not at the click.
        QTest::newRow("an input box does not take a file answer")
            << "answer-file \"essai.csv\"\nclick Essai.Command1\nexpect-input \"Kalmora 96\" \"Votre nombre ?\""
            << -1 << "";
        QTest::newRow("list items, picking, selected item")
            << "expect-count Essai.List1 12\nexpect Essai.List1 \"\"\npick Essai.List1 \"9\"\n"
               "expect Essai.List1 \"9\"\nexpect Essai.Text1 \"9\"" << 0 << "";
        // List1 holds 12 items, as the row above counts them, so a list of three texts cannot
        // match it even if those three are right.
        QTest::newRow("expect-list compares every item in order")
            << "expect-list Essai.List1 \"1\" \"2\" \"3\"" << 1 << "";
        QTest::newRow("input box answered from the queue")
            << "answer \"42\"\nclick Essai.Command1\nexpect-input \"Kalmora 96\" \"Votre nombre ?\"\n"
               "expect Essai.Text1 \"42\"\nexpect Essai.Command1 \"Demander\"" << 0 << "";
        // The 7 is typed first so that Text1 has something to lose: only the cancelled box can
        // have emptied it.
        QTest::newRow("a cancelled input box gives the empty text")
            << "type Essai.Text1 \"7\"\ncancel\nclick Essai.Command1\n"
               "expect-input \"Kalmora 96\" \"Votre nombre ?\"\nexpect Essai.Text1 \"\"" << 0 << "";
        QTest::newRow("an input box with no answer queued fails the case") << "click Essai.Command1\n"
                                                                              "expect-input \"Kalmora 96\" \"Votre nombre ?\"" << -1 << "";
        QTest::newRow("a control on a tab not shown cannot be clicked")
            << "tab Essai \"Autre\"\nclick Essai.Command1" << 2 << "";
        QTest::newRow("a missing control is reported") << "click Essai.Command9" << 1 << "no control Essai.Command9";
        QTest::newRow("states of a control")
            << "expect-state Essai.Grid1 enabled visible\nexpect-state Essai.Grid1 hidden" << 2 << "";
    }
    void commands() { play(); }

    void targets_data()
    {
        columns();
        // The failure gives the class and the parent of both candidates, so the writer of a
        // scenario can tell which names clash.
        QTest::newRow("a name given to two controls fails, naming both")
            << "expect Essai.Text2 \"\"" << 1 << "2 controls named Essai.Text2: kalmora::TextBox in Frame1, kalmora::TextBox in Frame2";
        QTest::newRow("a menu and its item in the menu bar are one control")
            << "expect Kalmora.mnuApropos \"A propos\"" << 0 << "";
    }
    void targets() { play(); }

    void strayModals_data()
    {
        columns();
        QTest::newRow("a message box opened directly fails the case, with its title")
            << "click Essai.Command2\nexpect Essai.Text1 \"après\"" << 1
            << "a modal dialog opened outside the message service: \" Attention.\"";
        QTest::newRow("an input dialog opened directly fails the case")
            << "click Essai.Command3" << 1 << "\" Saisie.\"";
        QTest::newRow("a window-modal dialog fails the case as well")
            << "click Essai.Command4" << 1 << "\" Fenêtre.\"";
        // play() checks at its end that no modal window is active, so this row also fails if the
        // stubborn dialog is merely reported and left in place.
        QTest::newRow("a dialog that will not close is hidden, the run goes on")
            << "click Essai.Command5" << 1 << "\" Bloqué.\"";
        // The counterpart of the rows above: a modal window the program is meant to open is not
        // reported as a stray one, and the scenario closes it itself.
        QTest::newRow("the program's own Auteur window may be modal")
            << "menu Kalmora.mnuAuteur\nexpect-open Auteur\nclick Auteur.Command1\nexpect-closed Auteur" << 0 << "";
    }
    void strayModals() { play(); }

    void keyboard_data()
    {
        columns();
        // The order is Text3, Text4, Spin1. Two steps back from Spin1 pass Text4 and end on Text3,
        // which holds only if the spin box takes a single step.
        QTest::newRow("Tab and Shift+Tab move the focus as the keys do, a spin box counting as one control")
            << "type Essai.Text3 \"1\"\npress Tab\nexpect-focus Essai.Text4\npress Tab\nexpect-focus Essai.Spin1\n"
               "press Shift+Tab Shift+Tab\nexpect-focus Essai.Text3" << 0 << "";
        // Typing leaves the focus in Text3 and Tab moves it to Text4, so the three characters
        // build 5,2 there while Text3 keeps its 1.
        QTest::newRow("characters go to the field that has the focus")
            << "type Essai.Text3 \"1\"\npress Tab \"5\" \",\" \"2\"\nexpect Essai.Text4 \"5,2\"\nexpect Essai.Text3 \"1\""
            << 0 << "";
        QTest::newRow("the focus elsewhere is found out, naming where it is")
            << "type Essai.Text3 \"1\"\nexpect-focus Essai.Text4" << 2 << "the focus in Text3";
        QTest::newRow("keys go to an open context menu")
            << "rightclick Essai.Label50\npress Down Enter\nexpect-document \"Tableaux statistiques.xls\"" << 0 << "";
        // Command1 is captioned Demander, so Alt+D reaches it. The answer is queued first because
        // the input box opens while the key is still being handled.
        QTest::newRow("Alt with a letter presses the button it underlines")
            << "answer \"3\"\ntype Essai.Text3 \"1\"\npress Alt+D\nexpect-input \"Kalmora 96\" \"Votre nombre ?\"\n"
               "expect Essai.Text1 \"3\"" << 0 << "";
        // The label must show the release as well as the press: a key left down would fail the row
        // and could change the meaning of the keys after it.
        QTest::newRow("Alt alone and F10 are pressed and let go")
            << "type Essai.Text3 \"1\"\npress Alt\nexpect Essai.Label60 \"Alt avec Alt, relâchée\"\n"
               "press F10\nexpect Essai.Label60 \"F10, relâchée\"" << 0 << "";
        // play() insists that the text parses without error, so the parser lets this key through
        // and it is the driver that refuses it, with the name in its report.
        QTest::newRow("an unknown key name fails") << "press Ctrl+Z" << 1 << "Ctrl+Z";
    }
    void keyboard() { play(); }

    void clipboard_data()
    {
        columns();
        // Home drops any selection left by the typing, so the whole text can reach the clipboard
        // only through Ctrl+A.
        QTest::newRow("Ctrl+A and Ctrl+C copy the whole field")
            << "type Essai.Text3 \"12,5\"\npress Home Ctrl+A Ctrl+C\nexpect-clipboard \"12,5\"" << 0 << "";
        // The doubled backslashes survive C++ as scenario escapes, which the parser then turns
        // into a real tab and a bare line feed.
        QTest::newRow("tabs and bare line feeds")
            << "click Essai.Command6\nexpect-clipboard \"Année\\t1\\n2\"" << 0 << "";
        QTest::newRow("other text is found out, shown with its escapes")
            << "click Essai.Command6\nexpect-clipboard \"Année 1\\n2\"" << 2 << "\"Année\\t1\\n2\"";
        // play() puts a text in the clipboard before it builds the driver, so this row passes only
        // if that text has been cleared by the time the first command is checked.
        QTest::newRow("each case starts with an empty clipboard") << "expect-clipboard \"\"" << 0 << "";
        QTest::newRow("compose commits the text at the caret")
            << "type Essai.Text3 \"12\"\ncompose Essai.Text3 \",5\"\nexpect Essai.Text3 \"12,5\"" << 0 << "";
        // Home puts the caret before the 1. A paste at the caret would give 3412, a paste at the
        // end gives 1234.
        QTest::newRow("middle-paste goes to the end of the field's content, wherever the caret was")
            << "type Essai.Text3 \"12\"\nkey Essai.Text3 Home\nmiddle-paste Essai.Text3 \"34\"\n"
               "expect Essai.Text3 \"1234\"" << 0 << "";
        // The 1 fills the first slot. Of the pasted characters, 2 takes the second slot, the
        // letter a is refused by the mask, and 3 takes the first slot after the comma, which
        // leaves one slot open: 12,3_ %.
        QTest::newRow("middle-paste into a masked field goes after its last filled slot, through its mask")
            << "type Essai.MaskEdBox1 \"1\"\nkey Essai.MaskEdBox1 Home\nmiddle-paste Essai.MaskEdBox1 \"2a3\"\n"
               "expect Essai.MaskEdBox1 \"12,3_ %\"" << 0 << "";
        QTest::newRow("compose and middle-paste need a text field")
            << "compose Essai.List1 \"1\"" << 1 << "Essai.List1";
    }
    void clipboard() { play(); }

    void wholeText_data()
    {
        columns();
        QTest::newRow("fields, labels, buttons, options and check boxes showing their whole text")
            << "expect-whole Essai.Text5 Essai.Label61 Essai.Command1 Essai.Option1 Essai.Check1" << 0 << "";
        // The expected part stops at the word needs, because the widths after it depend on the
        // fonts of the machine.
        QTest::newRow("a field too narrow for its content fails, with the widths")
            << "expect-whole Essai.Text5 Essai.Text6" << 1 << "Essai.Text6 \"1 234 567,89 F\" needs ";
        QTest::newRow("a boxed prompt whose wrapped lines fit its box is whole")
            << "expect-whole Essai.Label66" << 0 << "";
        // For wrapped text it is the height that decides: the same kind of label passes in the row
        // above, where the box has room for its lines.
        QTest::newRow("a boxed prompt whose wrapped lines are higher than its box fails")
            << "expect-whole Essai.Label67" << 1 << "Essai.Label67 \"Veuillez entrer le prix d'achat brut.\" needs ";
        QTest::newRow("a label too narrow for its caption fails")
            << "expect-whole Essai.Label62" << 1 << "Essai.Label62 \"Taux réel actuariel\" needs ";
        // The expected part begins with the end of an earlier entry, so it matches only if another
        // control was reported before Option2. One failure therefore lists every control cut
        // short, not just the first.
        QTest::newRow("a button and an option too narrow for their captions fail, both named")
            << "expect-whole Essai.Command1 Essai.Command7 Essai.Option2" << 1
            << " px; Essai.Option2 \"Escompte commercial\" needs ";
        // Grid2 is on the other tab, so the check is split in two with the tab command between.
        QTest::newRow("grids and a list box whose every heading, cell and item fits")
            << "expect-whole Essai.Grid1 Essai.List1\ntab Essai \"Autre\"\nexpect-whole Essai.Grid2" << 0 << "";
        QTest::newRow("a heading wider than its column fails, naming it")
            << "tab Essai \"Autre\"\nexpect-whole Essai.Grid2 Essai.Grid3" << 2
            << "Essai.Grid3 heading of column 1 \"Valeurs nettes\" needs ";
        QTest::newRow("a cell wider than its column fails, naming it")
            << "tab Essai \"Autre\"\nexpect-whole Essai.Grid4" << 2 << "Essai.Grid4 cell 1, 1 \"1 234 567,89 F\" needs ";
        QTest::newRow("an item wider than its list box fails")
            << "tab Essai \"Autre\"\nexpect-whole Essai.List2" << 2 << "Essai.List2 item 1 \"Taux réel actuariel\" needs ";
        QTest::newRow("an item wider than its column of the list's grid fails")
            << "tab Essai \"Autre\"\nexpect-whole Essai.List3" << 2 << "Essai.List3 item 1 \"1 024,00\" needs ";
        QTest::newRow("a control with no text of its own is refused")
            << "expect-whole Essai.Shape1" << 1 << "Essai.Shape1, a kalmora::ShapeBox";
    }
    void wholeText() { play(); }

    // A cell is whole exactly when the view does not elide it: around the
    // width where it starts to, the check must change its mind. Drawn
    // left-aligned, a text not elided draws the same pixels in a narrow
    // column as in a wide one.
    void wholeCellAgreesWithEliding()
    {
        // One cell with hidden headers, in a table 400 px wide, so that even the 300 px column
        // used for comparison lies wholly inside the viewport.
        QTableWidget table(1, 1);
        table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1 234 567,89 F")));
        table.item(0, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table.horizontalHeader()->hide();
        table.verticalHeader()->hide();
        table.resize(400, 120);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The cell as drawn at that width, less its right-hand edge where
        // the grid line is drawn.
        auto drawn = [&table](int width, int clip) {
            // Both drawings of a pair are clipped to the same size. Images of different sizes
            // would never compare equal.
            table.setColumnWidth(0, width);
            const QRect cell = table.visualRect(table.model()->index(0, 0));
            return table.viewport()->grab(QRect(cell.topLeft(), QSize(clip, cell.height()))).toImage();
        };
        // The range runs from widths where the amount is cut to widths where it fits, so both
        // answers of the check are put to the test.
        for (int width = 30; width < 130; ++width) {
            const QImage wide = drawn(300, width - 3);
            // The narrow drawing has to come second: it leaves the column at the width under test,
            // and textRooms() measures the table as it stands.
            const QImage narrow = drawn(width, width - 3);
            const std::optional<QVector<TextRoom>> rooms = textRooms(&table);
            QVERIFY(rooms && rooms->size() == 1);
            // An equivalence, not a one-way test: a check that is too strict fails here just like
            // one that is too lenient.
            QVERIFY2((rooms->at(0).needed <= rooms->at(0).available) == (narrow == wide),
                     qPrintable(QStringLiteral("at %1 px").arg(width)));
        }
    }

    void reachable_data()
    {
        columns();
        QTest::newRow("a control in a scroll area's far corner is scrolled into view")
            << "tab Essai \"Autre\"\nexpect-reachable Essai.Command11" << 0 << "";
        QTest::newRow("a control sticking out of its page is never whole")
            << "tab Essai \"Autre\"\nexpect-reachable Essai.Command11 Essai.Command12" << 2
            << "Essai.Command12 80 × 25 at ";
        QTest::newRow("scroll bars a person cannot drag do not count")
            << "tab Essai \"Autre\"\nexpect-reachable Essai.Command13" << 2 << "with only ";
        // The same control as in the first row, without the tab command: being hidden is reported
        // as such, not as a matter of scrolling.
        QTest::newRow("a control on a tab not shown is out of reach")
            << "expect-reachable Essai.Command11" << 1 << "Essai.Command11 is not shown";
        QTest::newRow("a calculator's control in the work area")
            << "menu Kalmora.mnuCommercial\nexpect-reachable Commercial.MaskEdBox1" << 0 << "";
    }
    void reachable() { play(); }

    void contrast_data()
    {
        columns();
        // This row and the next stand one grey level apart on either side of 4.5, so a small error
        // in the formula or in the colours read turns one of them.
        QTest::newRow("#767676 on white, 4.54:1, passes 4.5")
            << "tab Essai \"Autre\"\nexpect-contrast Essai.Label63 4.5" << 0 << "";
        // 0x77 is 119, with a relative luminance of about 0.184. White over it gives 1.05 / 0.234,
        // about 4.48.
        QTest::newRow("#777777 on white, 4.48:1, fails 4.5, with the colours found")
            << "tab Essai \"Autre\"\nexpect-contrast Essai.Label64 4.5" << 2
            << "4.48:1, text 119 119 119 on ground 255 255 255";
        QTest::newRow("a dimmed field is measured as it is drawn, dimmed")
            << "tab Essai \"Autre\"\nexpect-contrast Essai.Text7 4.5" << 2 << "text 160 160 160 on ground 212 208 200";
        // 1 is the lowest ratio two colours can have, so here and in the next row the colours
        // cannot be what fails. The reason has to be the missing text or the hidden tab.
        QTest::newRow("a control with no text fails") << "tab Essai \"Autre\"\nexpect-contrast Essai.Label65 1" << 2 << "no text";
        QTest::newRow("a control on a tab not shown fails") << "expect-contrast Essai.Label63 1" << 1 << "not shown";
    }
    void contrast() { play(); }

    void messages_data()
    {
        columns();
        QTest::newRow("a message holding each part, in order")
            << "tab Essai \"Autre\"\nclick Essai.Command10\n"
               "expect-message-with 16 \" Erreur.\" \"introuvable\" \"/usr/share/kalmora\"" << 0 << "";
        // The same two parts as above, swapped. Each is in the prompt, so only their order can
        // fail, and the report writes the line breaks as escapes to stay on one line.
        QTest::newRow("parts out of order fail, the prompt shown with its line breaks")
            << "tab Essai \"Autre\"\nclick Essai.Command10\n"
               "expect-message-with 16 \" Erreur.\" \"/usr/share/kalmora\" \"introuvable\"" << 3
            << "introuvable.\\nLes classeurs";
        // The part of the prompt is right and the title is not, so the report has to give the icon
        // and title really shown.
        QTest::newRow("another title fails")
            << "tab Essai \"Autre\"\nclick Essai.Command10\nexpect-message-with 16 \" Avertissement.\" \"introuvable\""
            << 3 << "16 \" Erreur.\"";
    }
    void messages() { play(); }

    // A field's text is whole exactly when the field does not scroll it:
    // around the width where it starts to, the check must change its mind.
    void wholeFieldAgreesWithScrolling_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("amount") << QStringLiteral("1 234 567,89 F");
        QTest::newRow("word") << QStringLiteral("Année");
    }
    // Runs once for each text: the amount has spaces and a comma, the word an accented letter, and
    // their widths differ.
    void wholeFieldAgreesWithScrolling()
    {
        QFETCH(QString, text);
        QWidget window;
        auto *field = new QLineEdit(text, &window);
        window.show();
        // Gives the x of the first character. The caret goes to the end, painting scrolls the
        // field if the text is too long, then the caret returns to 0 with no further painting.
        // Another grab here would scroll the text back and hide the difference.
        auto startOfText = [field] {
            field->end(false);
            field->grab();   // painting scrolls the text to show the caret
            field->setCursorPosition(0);
            return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        };
        // At 400 px either text fits, so this x is the reference for a field that has not
        // scrolled.
        field->resize(400, 20);
        const int unscrolled = startOfText();
        for (int width = 20; width < 200; ++width) {
            field->resize(width, 20);
            const bool scrolled = startOfText() != unscrolled;
            // Measured at the width just set. The field is the same one that was painted, so both
            // verdicts concern the same geometry.
            const std::optional<TextRoom> room = textRoom(field);
            QVERIFY(room);
            QCOMPARE(room->needed <= room->available, !scrolled);
        }
    }

    // A zoom and a setting a user saved, then one a case saved: none of
    // them reaches a case, which starts at 100 %.
    void caseSettings()
    {
        // The organization name and the settings path are global to the process. Qt Test runs the
        // functions in the order they are declared and this is the last one, so no other test sees
        // them.
        QCoreApplication::setOrganizationName(QStringLiteral("Essai"));
        // Keeps the settings of the person running the tests out of reach. It is declared before
        // the CaseSettings objects and so outlives them.
        QTemporaryDir user;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, user.path());
        QSettings().setValue(QStringLiteral("zoom"), 175);
        QSettings().setValue(QStringLiteral("autre"), 1);
        {
            // Ends with this block, after 150 was saved and before the second case begins, as when
            // two cases follow each other.
            const CaseSettings first;
            QSettings().setValue(QStringLiteral("zoom"), 150);
        }
        const CaseSettings second;
        // A missing key would read as 0, so 100 has to be really stored, not just left to a
        // default.
        QCOMPARE(QSettings().value(QStringLiteral("zoom")).toInt(), 100);
        QVERIFY(!QSettings().contains(QStringLiteral("autre")));
        Kalmora main;
        // Checks the same value from the program's side: the main window takes its zoom from these
        // settings.
        main.restoreZoom();
        QCOMPARE(main.zoom(), 100);
    }

private:
    // The names and types here must match the three QFETCH calls in play(), which look the columns
    // up by name.
    static void columns()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("failingLine");   // 0: every line passes; -1: the end of the case fails
        QTest::addColumn<QString>("foundPart"); // part of what the failure reports as found
    }

    // Plays the row's lines on a fresh main window and fixture window.
    void play()
    {
        QFETCH(QString, lines);
        QFETCH(int, failingLine);
        QFETCH(QString, foundPart);
        const ScenarioFile file = parseScenarioText(QStringLiteral("fixture.scn"), "case \"c\"\n" + lines + "\n");
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        m_recorder.reset();
        // Built before the main window, so that the window cannot read settings left by a user or
        // an earlier row, and kept until play() returns.
        const CaseSettings settings;
        Kalmora main;
        main.resize(800, 600);
        main.show();
        const std::unique_ptr<QWidget> host = fixtureWindow();
        host->show();
        // Key presses and focus checks need an active window. The fixture is shown second and made
        // active over the main window.
        QApplication::setActiveWindow(host.get());
        QGuiApplication::clipboard()->setText(QStringLiteral("copié dans le cas d'avant"));
        // Lets the pending show and activation events run before the driver starts on the windows.
        settle();
        Driver driver(main, m_recorder);
        int failedAt = 0;
        std::optional<Failure> failure;
        for (const Command &command : file.cases.first().commands)
            if ((failure = driver.run(command))) {
                failedAt = command.line - 1;
                break;
            }
        // The end of the case is checked only if every line passed. Otherwise the answers and
        // documents left over by the lines not played would hide the first failure.
        if (failedAt == 0 && (failure = driver.finish()))
            failedAt = -1;
        // The place is compared before the reason, and the message carries what was found, so a
        // row failing at the wrong line explains itself.
        QVERIFY2(failedAt == failingLine, qPrintable(QStringLiteral("failed at line %1 (expected %2): %3")
                                                          .arg(failedAt)
                                                          .arg(failingLine)
                                                          .arg(failure ? failure->found : QStringLiteral("no failure"))));
        QVERIFY2(!QApplication::activeModalWidget(), "a modal window left open");
        if (failure)
            QVERIFY2(failure->found.contains(foundPart), qPrintable(failure->found));
    }

    Recorder m_recorder;
};

// Creates the QApplication that the windows, the clipboard and the fonts need.
QTEST_MAIN(TstDriver)
#include "tst_driver.moc"
