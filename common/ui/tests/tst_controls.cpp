// The controls as everybody uses them: figures that shrink rather than be
// cut, labels that look as Qt's own, counters worked from the keyboard,
// frames whose border shows, boxes as wide as their titles.
#include "common/ui/fields.h"
#include "common/ui/maskedbox.h"
#include "common/ui/messages.h"
#include "common/ui/tabcontrol.h"
#include "common/ui/widgets.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace kalmora;

namespace {

// Builds controls with the program's own helpers, drives them by writes, key presses and scroll
// bar actions, then checks font size, geometry, tooltips, signals or pixels. Sizes are judged
// against the 11-pixel font that the fitting tests give their page, so a control that shrinks
// reads below 11 and one that recovers reads 11 again. Where the look matters, the control and a
// plain Qt one are drawn alike and their images compared. Tests that need the focus or laid-out
// rows show their window and wait for it first. Each test builds its own widgets, so none depends
// on what another left behind.
QFont pixels(int size)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(size);
    return font;
}

// Asks QFontInfo for the size really in use; QFont::pixelSize() would give -1 for a font whose
// size was set in points.
int pixelSize(const QWidget *widget) { return QFontInfo(widget->font()).pixelSize(); }

// Measures displayText() rather than text(), so the fixed characters of a mask count too, and uses
// the field's current font, the one left after any shrinking.
bool whole(const FittedLineEdit *field) { return textWidth(field->font(), field->displayText()) <= field->textRoom(); }

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows for the slot of
// the same name. The type of a column must be the one QFETCH reads, or the test stops there.
class TstControls : public QObject {
    Q_OBJECT
private slots:
    // A result field 1 815 twips wide, in the 11-pixel font of the program.
    void resultFieldsShrinkRatherThanCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("a usual amount keeps the font") << "829,19 F" << false;
        // This row and the next stand on either side of the limit: 22 characters are too wide at
        // 11 pixels, 20 still fit. A change in the field's width or margins can tip either of
        // them.
        QTest::newRow("the largest VAT base shrinks until whole") << "9 478 672 985 781,98 F" << true;
        QTest::newRow("an amount a digit shorter fits as it is") << "829 187 396 351,57 F" << false;
    }
    void resultFieldsShrinkRatherThanCut()
    {
        QFETCH(QString, text);
        QFETCH(bool, shrinks);
        QWidget page;
        page.setFont(pixels(11));
        TextBox *field = textBox(&page, QStringLiteral("Text2"), 0, 0, 1815, 285);
        field->write(text);
        QVERIFY2(whole(field), qPrintable(field->displayText()));
        // One comparison serves every row: "829,19 F" stays at 11, and 11 < 11 is false as the row
        // expects; the largest amount ends below 11, which gives true.
        QCOMPARE(pixelSize(field) < 11, shrinks);
        field->write(QStringLiteral("1,00 F"));
        QCOMPARE(pixelSize(field), 11);   // a short text brings the font back
    }

    // A field 405 twips wide (a progression's ratio), 1 200 twips from the
    // page's left edge: what the program writes there too long for the
    // smallest font widens it to the left; what a person types does not.
    void aResultTooLongEvenSmallWidensToTheLeft()
    {
        QWidget page;
        page.setFont(pixels(11));
        page.resize(400, 100);
        TextBox *field = textBox(&page, QStringLiteral("Text4"), 1200, 0, 405, 285);
        // Taken before the first write, since widening moves the left edge and the later checks
        // need the place the field started from.
        const QRect placed = field->geometry();
        field->write(QStringLiteral("-9953382"));
        QVERIFY2(whole(field), qPrintable(field->displayText()));
        // The right edge must stay put while the left one moves out, so that figures aligned on
        // the right stay in line.
        QCOMPARE(field->geometry().right(), placed.right());
        QVERIFY(field->geometry().left() < placed.left());
        field->write(QStringLiteral("2"));
        QCOMPARE(field->geometry(), placed);   // a short result puts it back
        // Widened once more so that the typing below starts from a wide field; from the placed
        // size, the geometry check would prove nothing.
        field->write(QStringLiteral("-9953382"));
        // End puts the caret after the last digit, so 1234 is added to -9953382 and the tooltip
        // must read -99533821234.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QStringLiteral("1234"));
        QCOMPARE(field->geometry(), placed);   // typing: the field stays, the tooltip holds it
        QCOMPARE(field->toolTip(), QStringLiteral("-99533821234"));
    }

    // A masked field takes its page's font, as every field does, and shrinks
    // from it only when its mask does not fit.
    void aMaskedFieldShrinksFromThePageFont()
    {
        QWidget page;
        page.setFont(pixels(11));
        MaskEdBox *narrow = maskedBox(&page, QStringLiteral("MaskEdBox1"), QStringLiteral("# ### ### ### ###,## F"), 0,
                                      0, 1500, 255);
        // Nothing has been written in the field yet: the mask alone must already have made the
        // font shrink.
        QVERIFY(whole(narrow));
        QVERIFY(pixelSize(narrow) < 11);
        // Only the size may change. Family and stretch stay the page's, so the field does not gain
        // room by condensing its letters.
        QCOMPARE(narrow->font().family(), page.font().family());
        QCOMPARE(narrow->font().stretch(), page.font().stretch());
        MaskEdBox *wide = maskedBox(&page, QStringLiteral("MaskEdBox2"), QStringLiteral("##,## %"), 0, 300, 1200, 255);
        QCOMPARE(pixelSize(wide), 11);
        // The natural font is the size a field shrinks from. resize() counts in pixels, and 400 of
        // them leave the mask ample room, so the field settles on its natural 8 and not on the
        // page's 11.
        narrow->setNaturalFont(pixels(8));
        narrow->resize(400, narrow->height());
        QCOMPARE(pixelSize(narrow), 8);
    }

    void aFigureTooLongEvenSmallIsWholeInTheTooltip()
    {
        QWidget page;
        page.setFont(pixels(11));
        // The field stands at the left edge of the page, with no room to widen on that side as the
        // one placed at 1 200 twips has; the tooltip must carry the whole figure.
        TextBox *field = textBox(&page, QStringLiteral("Text4"), 0, 0, 495, 285);
        const QString figure = QStringLiteral("8818342164,14714");
        field->write(figure);
        // Shrinking stops exactly at the smallest size, even though the text is still too long
        // there.
        QCOMPARE(pixelSize(field), kSmallestTextPixels);
        QCOMPARE(field->toolTip(), figure);
        field->write(QStringLiteral("3"));
        // A tooltip left over would show the old figure above the new one. QString() also compares
        // equal to an empty string that is not null.
        QCOMPARE(field->toolTip(), QString());
        QCOMPARE(pixelSize(field), 11);
    }

    // A figure in a label, wrapped or not, shrinks to one whole line.
    void labelsShrinkRatherThanCut_data()
    {
        QTest::addColumn<bool>("bordered");
        QTest::newRow("a plain label") << false;
        QTest::newRow("a bordered label, its words wrapped") << true;
    }
    void labelsShrinkRatherThanCut()
    {
        QFETCH(bool, bordered);
        QWidget page;
        page.setFont(pixels(11));
        // Made with no text and filled afterwards, so the fitting has to follow setText() and not
        // only the construction.
        ClickLabel *value = label(&page, QStringLiteral("Label27"), QString(), 0, 0, 1500, 255, bordered);
        value->setText(QStringLiteral("99 999 999 999 999,00 F"));
        QVERIFY(pixelSize(value) < 11);
        // The advance is that of the text on a single line. In the bordered row, a figure broken
        // at its spaces into two lines would therefore not pass at full size.
        const int needed = QFontMetrics(value->font()).horizontalAdvance(value->text());
        QVERIFY2(needed <= value->textRect().width(), qPrintable(QString::number(needed)));
        value->setText(QStringLiteral("5 000,00 F"));
        QCOMPARE(pixelSize(value), 11);
    }

    // A label that takes clicks, and so the focus, shows its text as the
    // toolkit's own label that takes none: the same pixels, borders and
    // wrapping included.
    void aLabelWithAClickLooksAsAPlainOne_data()
    {
        // What the clickable label is given and what the plain one is given; they differ only in
        // the row with an ampersand.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("bordered");
        // The alignment travels as a plain int and is turned back into Qt::Alignment in the test.
        QTest::addColumn<int>("alignment");
        const QString prompt = QStringLiteral("Veuillez cliquer ici pour entrer le montant de l'emprunt.");
        QTest::newRow("a prompt, wrapped, centred at the top")
            << prompt << prompt << true << int(Qt::AlignHCenter | Qt::AlignTop);
        QTest::newRow("a bordered value, right-aligned")
            << "12 345,67 F" << "12 345,67 F" << true << int(Qt::AlignRight | Qt::AlignVCenter);
        QTest::newRow("a caption") << "Taux :" << "Taux :" << false << int(Qt::AlignLeft | Qt::AlignVCenter);
        // The program's label takes a doubled ampersand and must draw one. The QLabel has no
        // buddy, so it draws its single ampersand as it stands.
        QTest::newRow("an ampersand") << "Capital && intérêts" << "Capital & intérêts" << false << int(Qt::AlignCenter);
        QTest::newRow("an empty value box") << "" << "" << true << int(Qt::AlignCenter);
    }
    void aLabelWithAClickLooksAsAPlainOne()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(bool, bordered);
        QFETCH(int, alignment);
        QWidget page;
        page.setFont(pixels(11));
        // Placed 1000 down, below the plain label that ends at 975, so the two do not overlap.
        ClickLabel *active = label(&page, QStringLiteral("Label2"), caption, 0, 1000, 2415, 975, bordered);
        active->setClickable(true);
        active->setAlignment(Qt::Alignment(alignment));
        // Makes sure the label really takes the focus; the comparison of pixels is about that
        // state.
        QCOMPARE(active->focusPolicy(), Qt::StrongFocus);
        auto *plain = new QLabel(shown, &page);
        place(plain, QStringLiteral("Label1"), 0, 0, 2415, 975);
        // The frame and the wrapping that a bordered label brings by itself have to be set by hand
        // on a QLabel.
        if (bordered) {
            plain->setFrameStyle(QFrame::Box | QFrame::Plain);
            plain->setWordWrap(true);
        }
        plain->setAlignment(Qt::Alignment(alignment));
        // Checked before the images, so that a difference in size is reported as such and not as a
        // difference in drawing.
        QCOMPARE(active->size(), plain->size());
        QCOMPARE(active->grab().toImage(), plain->grab().toImage());
    }

    // A list, and a label on a white background, look as Qt's own list and
    // label do on an olive page.
    void aControlLooksAsQtsOwn_data()
    {
        // Chooses between a list and a label. A label row uses only the first item, as its text,
        // and leaves the chosen row at -1.
        QTest::addColumn<bool>("isList");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("enabled");
        QStringList codes;
        for (int code = 32; code < 60; ++code)
            codes << QStringLiteral("%1  %2").arg(code).arg(QChar(code));
        // The codes run from 32 to 59, 28 rows, more than a box 120 pixels high shows at once. Row
        // 20 is code 52, "52  4", so the list must scroll to reach it.
        QTest::newRow("list of character codes, one chosen, scrolled") << true << codes << 20 << true;
        QTest::newRow("list of a single row") << true << QStringList{QStringLiteral("1995")} << -1 << true;
        QTest::newRow("empty list") << true << QStringList() << -1 << true;
        QTest::newRow("disabled list") << true << codes.mid(0, 3) << 1 << false;
        QTest::newRow("result on white") << false << QStringList{QStringLiteral("12 345,67 F")} << -1 << true;
        QTest::newRow("disabled result on white") << false << QStringList{QStringLiteral("0,00 F")} << -1 << false;
    }
    void aControlLooksAsQtsOwn()
    {
        QFETCH(bool, isList);
        QFETCH(QStringList, items);
        QFETCH(int, chosen);
        QFETCH(bool, enabled);
        // The same steps build both pages, so the class of the control is the only intended
        // difference. A change made for one side must be made for the other.
        auto build = [&](QWidget &page, bool ours) {
            page.resize(300, 200);
            page.setFont(pixels(11));
            fillBackground(&page, QColor(128, 128, 0));
            QWidget *control = nullptr;
            if (isList) {
                QListWidget *list = ours ? new ListBox(&page) : new QListWidget(&page);
                list->addItems(items);
                list->setCurrentRow(chosen);
                // A chosen row of -1 means no current item; item() would then give null, so there
                // is nothing to scroll to.
                if (chosen >= 0)
                    list->scrollToItem(list->item(chosen));
                control = list;
            } else {
                if (ours) {
                    auto *label = new ClickLabel(items.first(), &page, true);
                    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    fillBackground(label, Qt::white);
                    control = label;
                } else {
                    auto *label = new QLabel(items.first(), &page);
                    label->setFrameStyle(QFrame::Box | QFrame::Plain);
                    label->setWordWrap(true);
                    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    QPalette palette = label->palette();
                    palette.setColor(QPalette::Window, Qt::white);
                    label->setPalette(palette);
                    // Without this the white Window colour would not be painted and the olive page
                    // would show through the label.
                    label->setAutoFillBackground(true);
                    control = label;
                }
            }
            control->setGeometry(40, 30, 150, isList ? 120 : 17);
            control->setEnabled(enabled);
        };
        QWidget ours, qts;
        build(ours, true);
        build(qts, false);
        QCOMPARE(ours.grab().toImage(), qts.grab().toImage());
    }

    void aCounterChoosesNothingUntilAsked()
    {
        QWidget page;
        ListBox *counter = listBox(&page, QStringLiteral("List1"), 0, 0, 555, 270);
        counter->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        counter->setCounter(true);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Created once the counter is filled and shown, so only the clicks caused by the keys are
        // counted.
        QSignalSpy clicks(counter, &ListBox::clicked);
        QCOMPARE(counter->selectedText(), QString());
        // Each row is as high as the viewport, so the counter shows exactly one item at a time.
        for (int row = 0; row < counter->count(); ++row)
            QCOMPARE(counter->visualItemRect(counter->item(row)).height(), counter->viewport()->height());
        QTest::keyClick(counter, Qt::Key_Down);   // the first arrow takes the item shown
        QCOMPARE(counter->selectedText(), QStringLiteral("1"));
        QTest::keyClick(counter, Qt::Key_Down);
        QCOMPARE(counter->selectedText(), QStringLiteral("2"));
        QTest::keyClick(counter, Qt::Key_Up);
        QCOMPARE(counter->selectedText(), QStringLiteral("1"));
        // Three presses make three clicks, the first included, although it took the item already
        // shown without moving.
        QCOMPARE(clicks.count(), 3);
    }

    // The counter's own arrows are those of its QScrollBar: a step there
    // chooses the item the counter comes to and clicks it, once.
    void aCounterStepsByItsArrows_data()
    {
        QTest::addColumn<QList<int>>("actions");
        QTest::addColumn<QString>("chosen");
        const int down = QAbstractSlider::SliderSingleStepAdd, up = QAbstractSlider::SliderSingleStepSub;
        // Unlike the first Down key, which takes the item shown, a step of the scroll bar moves at
        // once: from "1" to "2".
        QTest::newRow("down arrow: the second item") << QList<int>{down} << "2";
        QTest::newRow("down, down, up: the second item") << QList<int>{down, down, up} << "2";
        // The steps go 1, 2, 3, then stay on 3; the last one moves nothing and still has to click.
        QTest::newRow("down past the last item stays on it") << QList<int>{down, down, down} << "3";
        QTest::newRow("up on the first item takes it") << QList<int>{up} << "1";
        // One item fills the viewport, so a page is a single row.
        QTest::newRow("page down") << QList<int>{int(QAbstractSlider::SliderPageStepAdd)} << "2";
    }
    void aCounterStepsByItsArrows()
    {
        QFETCH(QList<int>, actions);
        QFETCH(QString, chosen);
        QWidget page;
        ListBox *counter = listBox(&page, QStringLiteral("List1"), 0, 0, 555, 270);
        counter->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        counter->setCounter(true);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy clicks(counter, &ListBox::clicked);
        for (int action : actions)
            counter->verticalScrollBar()->triggerAction(QAbstractSlider::SliderAction(action));
        QCOMPARE(counter->selectedText(), chosen);
        QCOMPARE(counter->visualItemRect(counter->currentItem()).top(), 0);   // the chosen item is the one shown
        // One click for each action, whether it moved the counter or not: two would mean that
        // scrolling and choosing both clicked.
        QCOMPARE(clicks.count(), actions.size());
    }

    // On the olive page of the bank window, the frame's border is a dark line
    // with a white one inside it, neither of them the page's colour.
    void aFrameBorderShowsOnItsPage()
    {
        const QColor olive(128, 128, 0);
        QWidget page;
        page.resize(400, 300);
        fillBackground(&page, olive);
        QGroupBox *box = frame(&page, QStringLiteral("Frame1"), QStringLiteral("Taux réel"), 150, 150, 4500, 3000);
        const QImage image = page.grab().toImage();
        // Halfway down the left side, away from the title and the corners, where only the two
        // border lines are crossed.
        const int middle = box->y() + box->height() / 2;
        const QColor dark = image.pixelColor(box->x(), middle);
        const QColor light = image.pixelColor(box->x() + 1, middle);
        QCOMPARE(dark, QColor(64, 64, 64));
        QCOMPARE(light, QColor(Qt::white));
        QCOMPARE(image.pixelColor(box->x() + 10, middle), olive);   // the frame's inside is the page
    }

    void theTabKeysChooseTabsRoundTheControl()
    {
        QWidget window;
        window.resize(400, 300);
        auto *tabs = new TabControl(Qt::green, &window);
        tabs->resize(window.size());
        for (const char *caption : {"Montants", "Coefficient", "Taux"})
            textBox(tabs->addTab(QString::fromLatin1(caption)), QStringLiteral("Text1"), 300, 600, 1200, 285);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The text box is the page's first child widget, so findChild() without a name reaches it.
        tabs->page(0)->findChild<QWidget *>()->setFocus();
        QSignalSpy clicks(tabs, &TabControl::tabClicked);
        // Read once, before the loop: every key goes to the first page's field, even after the
        // current tab has changed.
        QWidget *focus = QApplication::focusWidget();
        // From tab 0 the presses lead to 1, 2, round to 0, back round to 2, then 1. Shift with Tab
        // arrives as Key_Backtab, hence that key in the last row.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int index;
        } presses[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                       {Qt::Key_PageDown, Qt::ControlModifier, 2},
                       {Qt::Key_PageDown, Qt::ControlModifier, 0},
                       {Qt::Key_PageUp, Qt::ControlModifier, 2},
                       {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1}};
        for (const auto &press : presses) {
            QTest::keyClick(focus, press.key, press.modifiers);
            QCOMPARE(tabs->currentIndex(), press.index);
        }
        // A tab chosen from the keyboard must announce itself as a clicked one does, once for each
        // press.
        QCOMPARE(clicks.count(), 5);
    }

    void aBoxIsAsWideAsItsTitle()
    {
        const QString title = QStringLiteral(" Kalmora 96 v. 1.00. - Aide.");
        QMessageBox box(QMessageBox::Question, title, QStringLiteral("L'aide existera si j'ai des demandes.\nMerci."),
                        QMessageBox::Ok);
        widenForTitle(box);
        // QMessageBox works out its size again when shown, so the width is only worth measuring
        // after this.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY2(box.width() >= titleBarWidth(title), qPrintable(QString::number(box.width())));
    }
};

QTEST_MAIN(TstControls)
#include "tst_controls.moc"
