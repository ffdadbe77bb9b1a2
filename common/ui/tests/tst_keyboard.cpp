// A tab page from the keyboard and for a screen reader: the order of the
// Tab key, the groups of options, the first input, the zoom, the names of
// the fields.
#include "common/ui/accessiblenames.h"
#include "common/ui/fields.h"
#include "common/ui/keyboard.h"
#include "common/ui/maskedbox.h"
#include "common/ui/tabcontrol.h"
#include "common/ui/widgets.h"
#include "common/ui/zoom.h"

#include <QButtonGroup>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace kalmora;

namespace {

// A page in the manner of the calculator tabs: a field and its caption, a
// frame on the right that reaches down beside the field and the first
// question (a column of its own, read after them), two questions answered
// by options of one group, a result, a label that acts. `Option1` and
// `Option2` stand together, `Option3` and `Option4` further down.
struct Page {
    // The members are built in the order written: the tab control needs the window, and the page
    // needs the tab control. The window owns them and, declared first, is destroyed last, after
    // the button group.
    QWidget window;
    TabControl *tabs = new TabControl(Qt::darkGreen, &window);
    QWidget *page = tabs->addTab(QStringLiteral("Essai"));
    // One exclusive group holds all four options, yet they make two stops, because the result
    // field stands between the two pairs.
    QButtonGroup group;
    Page()
    {
        window.resize(700, 500);
        tabs->resize(window.size());
        tabs->addTab(QStringLiteral("Autre"));
        label(page, QStringLiteral("Label1"), QStringLiteral("Montant TTC :"), 300, 600, 1500, 255);
        maskedBox(page, QStringLiteral("MaskEdBox1"), QStringLiteral("### ###,## F"), 1900, 600, 1500, 255);
        // Runs from 450 down to 2450: beside the masked field at 600 and the options at 1500 and
        // 1800, but above the result at 3000. That makes it a column read after the first question
        // and before the result.
        QGroupBox *side = frame(page, QStringLiteral("Frame1"), QStringLiteral("Côté"), 5000, 450, 4000, 2000);
        label(side, QStringLiteral("Label2"), QStringLiteral("Taux :"), 120, 300, 1000, 255);
        textBox(side, QStringLiteral("Text1"), 1200, 300, 1000, 285);
        textBox(side, QStringLiteral("Text2"), 1200, 800, 1000, 285);
        for (int i = 1; i <= 4; ++i) {
            // Gives tops of 1500 and 1800 for the first pair, 4300 and 4600 for the second, which
            // leaves room for the result between them.
            const int top = i <= 2 ? 1200 + 300 * i : 3400 + 300 * i;
            group.addButton(optionButton(page, QStringLiteral("Option%1").arg(i), QStringLiteral("Choix %1.").arg(i), 300,
                                         top, 1500, 255));
        }
        label(page, QStringLiteral("Label3"), QStringLiteral("Le résultat est :"), 300, 3000, 1500, 255);
        textBox(page, QStringLiteral("Text3"), 1900, 3000, 1500, 285);
        ClickLabel *act = label(page, QStringLiteral("Label4"), QStringLiteral("Cliquez ici."), 300, 5700, 1500, 255);
        act->setClickable(true);
    }
    // The search goes down into frames and panels, so "Text1" is found inside "Frame1". Names must
    // be unique on the page, and an unknown one gives null.
    QWidget *find(const char *name) const { return page->findChild<QWidget *>(QString::fromLatin1(name)); }
    // Writes the order as one line: stops separated by spaces, the members of a group joined by a
    // plus sign, as in "Option1+Option2". It is worked out afresh at each call, so it follows
    // controls added or hidden since.
    QString stops() const
    {
        QStringList names;
        for (const TabStop &stop : tabStops(page)) {
            QStringList members;
            for (const QWidget *w : stop)
                members << w->objectName();
            names << members.join(u'+');
        }
        return names.join(u' ');
    }
};

// Gives "none" when no widget has the focus, so a failed comparison shows that instead of crashing
// on a null pointer.
QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("none");
}

} // namespace

// Tests that press Tab or the arrows wait until the window is active, since
// QApplication::focusWidget() is null without an active window.
class TstKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Plain labels do not appear; Label4 does because it takes clicks. Text1 stands higher on the
    // page than the options, yet comes after them, since its frame is read as a column.
    void stopsRunInReadingOrder()
    {
        Page p;
        QCOMPARE(p.stops(), QStringLiteral("MaskEdBox1 Option1+Option2 Text1 Text2 Text3 Option3+Option4 Label4"));
    }

    // Three frames one below the other and a tall frame beside them, as on
    // the tab "Conversions" of the utilities: the tall one is a column.
    void aFrameBesideSeveralFramesIsAColumn_data()
    {
        QTest::addColumn<int>("tallLeft");
        QTest::addColumn<int>("tallHeight");
        QTest::addColumn<QString>("stops");
        QTest::newRow("on the right, read after them") << 5000 << 4000 << "Text1 Text2 Text3 Text4";
        QTest::newRow("on the left, read before them") << 100 << 4000 << "Text4 Text1 Text2 Text3";
        // The tall frame now ends at 1000, before the second frame begins at 1400. It is beside
        // the first one only, so the two are read as a line, left to right.
        QTest::newRow("beside the first alone, a line with it") << 5000 << 900 << "Text1 Text4 Text2 Text3";
    }
    void aFrameBesideSeveralFramesIsAColumn()
    {
        QFETCH(int, tallLeft);
        QFETCH(int, tallHeight);
        QFETCH(QString, stops);
        QWidget page;
        // Puts the three frames on the side the tall one leaves free: at 3000 when it stands at
        // 100, otherwise at 100.
        const int left = tallLeft < 2000 ? 3000 : 100;
        for (int i = 0; i < 3; ++i) {
            // Tops of 100, 1400 and 2700 with a height of 1100: the last ends at 3800, within the
            // tall frame's 100 to 4100 when that one is 4000 high.
            QGroupBox *f = frame(&page, QStringLiteral("Frame%1").arg(i + 1), QStringLiteral("Cadre"), left, 100 + 1300 * i,
                                 2000, 1100);
            textBox(f, QStringLiteral("Text%1").arg(i + 1), 120, 300, 1000, 285);
        }
        QGroupBox *tall = frame(&page, QStringLiteral("Frame4"), QStringLiteral("Dates"), tallLeft, 100, 2000, tallHeight);
        textBox(tall, QStringLiteral("Text4"), 120, 300, 1000, 285);
        QStringList names;
        for (const TabStop &stop : tabStops(&page))
            names << stop.first()->objectName();
        QCOMPARE(names.join(u' '), stops);
    }

    // A label that acts is read after the field it labels, the field read
    // right after it on its line; alone on its line, or inert, it stays.
    void aLabelThatActsComesAfterItsField_data()
    {
        QTest::addColumn<int>("fieldLeft");
        QTest::addColumn<int>("fieldTop");
        QTest::addColumn<bool>("acts");
        QTest::addColumn<QString>("stops");
        // Plain left to right order would give Text1, Label1, Text2. The label moves behind Text2,
        // the field read right after it on the same line.
        QTest::newRow("its field on its right") << 3000 << 300 << true << "Text1 Text2 Label1 Text3";
        // Text2 is on another line, so the label has no field after it on its own and keeps its
        // place.
        QTest::newRow("its field on the line below") << 3000 << 1200 << true << "Text1 Label1 Text2 Text3";
        // At 10 the field is left of Text1 and is read first. No field follows the label on its
        // line, so it does not move.
        QTest::newRow("a field on its left is another's") << 10 << 300 << true << "Text2 Text1 Label1 Text3";
        QTest::newRow("an inert label is no stop") << 3000 << 300 << false << "Text1 Text2 Text3";
    }
    void aLabelThatActsComesAfterItsField()
    {
        QFETCH(int, fieldLeft);
        QFETCH(int, fieldTop);
        QFETCH(bool, acts);
        QFETCH(QString, stops);
        // As on the progression tabs: a field, then a label and its field
        // on the same line, a field on the next line.
        QWidget page;
        textBox(&page, QStringLiteral("Text1"), 300, 300, 500, 285);
        ClickLabel *prompt = label(&page, QStringLiteral("Label1"), QStringLiteral("Cliquez ici pour la raison."), 1200,
                                   300, 2500, 555, true);
        prompt->setClickable(acts);
        textBox(&page, QStringLiteral("Text2"), fieldLeft, fieldTop, 500, 285);
        textBox(&page, QStringLiteral("Text3"), 300, 2400, 500, 285);
        QStringList names;
        for (const TabStop &stop : tabStops(&page))
            names << stop.first()->objectName();
        QCOMPARE(names.join(u' '), stops);
    }

    // The fields placed on a captioned panel (a QLabel) are stops where the
    // panel stands, as those of a frame are.
    void theFieldsOfAPanelAreStops()
    {
        Page p;
        // A child of the page, at 6200, below the label that acts at 5700: its fields must come
        // last.
        auto *panel = new QLabel(QStringLiteral("Cinq placements"), p.page);
        place(panel, QStringLiteral("Panel1"), 300, 6200, 6000, 900);
        maskedBox(panel, QStringLiteral("MaskEdBox2"), QStringLiteral("### F"), 100, 300, 1000, 255);
        maskedBox(panel, QStringLiteral("MaskEdBox3"), QStringLiteral("## %"), 2000, 300, 1000, 255);
        QVERIFY(p.stops().endsWith(QStringLiteral("Label4 MaskEdBox2 MaskEdBox3")));
    }

    // A control shown or enabled later finds its place in the order once
    // the change is over; while hidden it is read after all the others.
    void theOrderFollowsWhatIsShown()
    {
        Page p;
        QWidget *late = textBox(p.page, QStringLiteral("Text4"), 1900, 1000, 1500, 285);
        // An explicit hide() holds when the window is shown later, so the field stays out of sight
        // until its own show().
        late->hide();
        installTabOrder(p.page);
        QVERIFY(p.stops().endsWith(QStringLiteral("Label4 Text4")));
        p.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        // At 1000 the field stands between the masked field at 600 and the first option at 1500,
        // so it must follow the masked field.
        late->show();
        QWidget *mask = p.find("MaskEdBox1");
        // Tried repeatedly, because the order is put right only once the event loop has run after
        // the change.
        QTRY_COMPARE(mask->nextInFocusChain(), late);
        mask->setFocus();
        // The key must lead to the same control as the focus chain just checked.
        QTest::keyClick(mask, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Text4"));
    }

    void tabSkipsWhatCannotTakeTheFocusAndGoesRound_data()
    {
        QTest::addColumn<QStringList>("off");     // controls disabled or hidden
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("into a group, on its first option") << QStringList() << true << "MaskEdBox1" << "Option1";
        QTest::newRow("a disabled field is passed over") << QStringList{"Text1"} << true << "Option2" << "Text2";
        // Hiding the frame takes both of its fields out, so the next stop is the result.
        QTest::newRow("a hidden frame is passed over") << QStringList{"Frame1"} << true << "Option1" << "Text3";
        QTest::newRow("a group's disabled option is passed over") << QStringList{"Option3"} << true << "Text3" << "Option4";
        QTest::newRow("the last stop leads round to the first") << QStringList() << true << "Label4" << "MaskEdBox1";
        QTest::newRow("backwards from the first to the last") << QStringList() << false << "MaskEdBox1" << "Label4";
        QTest::newRow("backwards out of a group") << QStringList() << false << "Option2" << "MaskEdBox1";
        QTest::newRow("out of a group from its first option") << QStringList() << true << "Option1" << "Text1";
        // From either option Tab leaves for Text1: a group is one stop, not one for each option.
        QTest::newRow("out of a group from its last option") << QStringList() << true << "Option2" << "Text1";
        // Going backwards also lands on the first option, not the nearest one, when none is
        // checked.
        QTest::newRow("backwards into a group, on its first option") << QStringList() << false << "Text1" << "Option1";
    }
    void tabSkipsWhatCannotTakeTheFocusAndGoesRound()
    {
        QFETCH(QStringList, off);
        QFETCH(bool, forward);
        QFETCH(QString, from);
        QFETCH(QString, to);
        Page p;
        for (const QString &name : off) {
            QWidget *w = p.find(name.toLatin1().constData());
            // A name that begins with F is a frame and gets hidden; the others are disabled. Names
            // in new rows must keep to this.
            if (name.startsWith(u'F'))
                w->hide();
            else
                w->setEnabled(false);
        }
        installTabOrder(p.page);
        p.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        p.find(from.toLatin1().constData())->setFocus();
        // A step back is sent as Tab with Shift, which Qt treats as it does Key_Backtab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(focusName(), to);
    }

    void aGroupIsEnteredOnItsCheckedOption()
    {
        Page p;
        installTabOrder(p.page);
        p.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        // Option4 is the second of its pair, so reaching it proves that the checked option wins
        // over the first one. The pair of Option1 and Option2 has none checked and is still
        // entered on Option1.
        static_cast<QRadioButton *>(p.find("Option4"))->setChecked(true);
        p.find("Text3")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Option4"));
        // Qt's focus chain is the same order: what a screen reader follows.
        QCOMPARE(p.find("MaskEdBox1")->nextInFocusChain(), p.find("Option1"));
    }

    void theArrowsMoveWithinTheGroupWithoutChoosing()
    {
        Page p;
        // Installed on the window and not on the page that holds the options.
        installOptionKeys(&p.window);
        p.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        auto *first = static_cast<QRadioButton *>(p.find("Option1"));
        first->setFocus();
        const struct {
            Qt::Key key;
            // The moves go 2, 1, 2, 1: the arrows wrap within the pair that stands together and
            // never reach Option3, although it is in the same button group.
            const char *to;
        } moves[] = {{Qt::Key_Down, "Option2"}, {Qt::Key_Right, "Option1"}, {Qt::Key_Up, "Option2"},
                     {Qt::Key_Left, "Option1"}};
        for (const auto &move : moves) {
            QTest::keyClick(QApplication::focusWidget(), move.key);
            QCOMPARE(focusName(), QString::fromLatin1(move.to));
        }
        for (QAbstractButton *option : p.group.buttons())
            QVERIFY(!option->isChecked());
        // The last arrow came back to Option1, and Space is what chooses it.
        QTest::keyClick(first, Qt::Key_Space);
        QVERIFY(first->isChecked());
    }

    void theFirstInputIsAFieldWithItsCaretAtTheEnd()
    {
        Page p;
        p.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        auto *mask = static_cast<MaskEdBox *>(p.find("MaskEdBox1"));
        // Two digits put the typing position away from the start, so a caret merely set to 0 would
        // be caught at the end.
        QTest::keyClicks(mask, "12");
        mask->setEnabled(false);
        // With the masked field disabled, the options are next in the order but are not fields, so
        // the first input is Text1.
        QCOMPARE(firstInput(p.page), p.find("Text1"));
        mask->setEnabled(true);
        // The focus goes elsewhere and the text is selected, so the call below has to bring the
        // focus back and also drop the selection.
        p.find("Text3")->setFocus();
        mask->selectAll();
        focusFirstInput(p.page);
        QCOMPARE(focusName(), QStringLiteral("MaskEdBox1"));
        QVERIFY(!mask->hasSelectedText());
        // Compared with the field's own typing position and not the length of its text, since the
        // mask ends in fixed characters.
        QCOMPARE(mask->cursorPosition(), mask->typingPosition());
    }

    void aZoomScalesPlacesAndFontsAndComesBack()
    {
        Page p;
        auto *mask = static_cast<MaskEdBox *>(p.find("MaskEdBox1"));
        QWidget *side = p.find("Frame1");
        QWidget *text1 = p.find("Text1");
        const QRect maskPlace = mask->geometry(), framePlace = side->geometry(), textPlace = text1->geometry();
        const int maskFont = QFontInfo(mask->font()).pixelSize(), textFont = QFontInfo(text1->font()).pixelSize();
        // A field placed on a captioned panel moves and grows with it.
        auto *panel = new QLabel(QStringLiteral("Cinq placements"), p.page);
        place(panel, QStringLiteral("Panel1"), 300, 6200, 6000, 900);
        QWidget *onPanel = maskedBox(panel, QStringLiteral("MaskEdBox2"), QStringLiteral("### F"), 100, 300, 1000, 255);
        const QRect onPanelPlace = onPanel->geometry();
        Zoom zoom;
        // Comes after the panel and its field are in place and before any scaling, so that the
        // places recorded are the natural ones.
        zoom.record(&p.window);
        zoom.apply(2.0);
        // Position and size are doubled separately: QRect::right() is left plus width minus one,
        // so doubling the corners would be a pixel out.
        QCOMPARE(mask->geometry(), QRect(maskPlace.topLeft() * 2, maskPlace.size() * 2));
        QCOMPARE(side->geometry(), QRect(framePlace.topLeft() * 2, framePlace.size() * 2));
        // The place is relative to the frame. Each level is doubled once in its own parent's
        // coordinates, and the field moves with its frame without being scaled twice.
        QCOMPARE(text1->geometry(), QRect(textPlace.topLeft() * 2, textPlace.size() * 2));
        QCOMPARE(QFontInfo(mask->font()).pixelSize(), maskFont * 2);
        QCOMPARE(QFontInfo(text1->font()).pixelSize(), textFont * 2);
        QCOMPARE(onPanel->geometry(), QRect(onPanelPlace.topLeft() * 2, onPanelPlace.size() * 2));
        // The window keeps its 700 by 500 while the tab control inside it grows to 1400 by 1000.
        QCOMPARE(p.tabs->size(), p.window.size() * 2);
        // The factor applies to the recorded places, not to the current ones: 1.0 after 2.0 gives
        // the first sizes back instead of leaving them doubled.
        zoom.apply(1.0);
        QCOMPARE(mask->geometry(), maskPlace);
        QCOMPARE(text1->geometry(), textPlace);
        QCOMPARE(QFontInfo(mask->font()).pixelSize(), maskFont);
    }

    void fieldsAreNamedAfterTheirCaptions()
    {
        Page p;
        // Hidden, and in the very place of the next label: the field beside them must be named
        // after the visible "Escompte".
        label(p.page, QStringLiteral("Label5"), QStringLiteral("Frais :"), 300, 4200, 1500, 255)->hide();
        label(p.page, QStringLiteral("Label6"), QStringLiteral("Escompte :"), 300, 4200, 1500, 255);
        textBox(p.page, QStringLiteral("Text4"), 1900, 4200, 1500, 285);
        // A caption above its field, with the same left edge, instead of beside it.
        label(p.page, QStringLiteral("Label7"), QStringLiteral("Valeur actuelle"), 5000, 3600, 1500, 255);
        textBox(p.page, QStringLiteral("Text5"), 5000, 3900, 1500, 285);
        auto *grid = new QTableWidget(2, 2, p.page);
        grid->setObjectName(QStringLiteral("Grid1"));
        grid->setHorizontalHeaderLabels({QStringLiteral("Année"), QStringLiteral("Annuité")});
        // Starts without a name, so the one found later can only come from the column headings.
        grid->setAccessibleName(QString());
        QWidget *named = textBox(p.page, QStringLiteral("Text6"), 1900, 6000, 1500, 285);
        // A name given by hand must outlast the naming from captions.
        named->setAccessibleName(QStringLiteral("Nom choisi"));
        nameFromCaptions(&p.window);
        const struct {
            const char *control;
            const char *name;
        } names[] = {{"MaskEdBox1", "Montant TTC"}, {"Text1", "Taux"},        {"Text3", "Le résultat est"},
                     {"Text4", "Escompte"},     {"Text5", "Valeur actuelle"}, {"Grid1", "Année, Annuité"},
                     {"Text6", "Nom choisi"}};
        // The expected names hold accented letters, hence fromUtf8(). Each caption's closing colon
        // is gone: "Taux :" gives "Taux".
        for (const auto &n : names)
            QCOMPARE(p.find(n.control)->accessibleName(), QString::fromUtf8(n.name));
        // The outer blanks, the mark of the shortcut letter and the colon are dropped, and the
        // words stay as they are.
        QCOMPARE(spokenCaption(QStringLiteral(" Veuillez entrer le &taux :  ")), QStringLiteral("Veuillez entrer le taux"));
    }
};

QTEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
