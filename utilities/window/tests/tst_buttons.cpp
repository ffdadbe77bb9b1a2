// The controls a person presses that look like something else: a label whose
// click does something, and a colour square of the palettes. Both are worked
// as buttons with the mouse, the keyboard and a screen reader; a label that
// does nothing stays out of the way of all three. A label fits its font to
// its text when the text, the font or the size change, never as it paints.
#include "utilities/window/drawing.h"

#include "common/ui/fields.h"
#include "common/ui/widgets.h"

#include <QAccessible>
#include <QAction>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace kalmora;
using namespace kalmora::utilities;

namespace {

enum class Kind { ClickableLabel, StaticLabel, Square };

QFont pixels(int size)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(size);
    return font;
}

int pixelSize(const QWidget *widget) { return QFontInfo(widget->font()).pixelSize(); }

// A page that counts the mouse presses that reach it.
class Page : public QWidget {
public:
    int presses = 0;
protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Counts the font changes a widget is sent.
class FontChanges : public QObject {
public:
    int count = 0;
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            ++count;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class TstButtons : public QObject {
    Q_OBJECT
private slots:
    void pressedByMouseKeysAndScreenReaders_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("takes");          // clicks, Tab stop, press action
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        const int button = int(QAccessible::Button), text = int(QAccessible::StaticText);
        QTest::newRow("loan prompt, clickable") << Kind::ClickableLabel << true << true << button << "Capital & intérêts";
        QTest::newRow("loan prompt, disabled") << Kind::ClickableLabel << false << false << button
                                               << "Capital & intérêts";
        QTest::newRow("caption that does nothing") << Kind::StaticLabel << true << false << text << "Capital & intérêts";
        QTest::newRow("caption that does nothing, disabled") << Kind::StaticLabel << false << false << text
                                                             << "Capital & intérêts";
        QTest::newRow("resistor colour square") << Kind::Square << true << true << button << "rouge";
        QTest::newRow("resistor colour square, disabled") << Kind::Square << false << false << button << "rouge";
    }
    void pressedByMouseKeysAndScreenReaders()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, enabled);
        QFETCH(bool, takes);
        QFETCH(int, role);
        QFETCH(QString, name);
        Page page;
        page.resize(400, 200);
        auto *field = new QLineEdit(&page);
        field->setGeometry(10, 10, 100, 20);
        QAbstractButton *control = nullptr;
        if (kind == Kind::Square) {
            control = colourSquare(&page, QStringLiteral("Picture3"), Qt::red, name, 300, 900, 375, 375);
        } else {
            ClickLabel *label = kalmora::label(&page, QStringLiteral("Label2"), QStringLiteral("Capital && intérêts"),
                                               300, 900, 2415, 255, true);
            label->setClickable(kind == Kind::ClickableLabel);
            control = label;
        }
        control->setEnabled(enabled);
        QSignalSpy clicks(control, &QAbstractButton::clicked);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));

        // The mouse: a press on a caption goes on to the page under it.
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
        QCOMPARE(clicks.count(), takes ? 1 : 0);
        QCOMPARE(page.presses, kind == Kind::StaticLabel && enabled ? 1 : 0);

        // The keyboard: Tab from the field reaches it, then Space and Enter.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget() == control, takes);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(clicks.count(), takes ? 4 : 0);

        // A screen reader.
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control);
        QVERIFY(reader);
        QCOMPARE(int(reader->role()), role);
        QCOMPARE(reader->text(QAccessible::Name), name);
        QAccessibleActionInterface *actions = reader->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), takes);
        actions->doAction(QAccessibleActionInterface::pressAction());
        if (takes)
            QTRY_COMPARE(clicks.count(), 5);
        else
            QCOMPARE(clicks.count(), 0);
    }

    // A caption's "&x" is the shortcut of a label that does something, and
    // of no other: Alt+X stays free for the menus.
    void aCaptionsMnemonicClicksOnlyAClickableLabel_data()
    {
        QTest::addColumn<bool>("clickable");
        QTest::newRow("a prompt that computes") << true;
        QTest::newRow("a caption that does nothing") << false;
    }
    void aCaptionsMnemonicClicksOnlyAClickableLabel()
    {
        QFETCH(bool, clickable);
        QWidget page;
        ClickLabel *prompt = label(&page, QStringLiteral("Label4"), QStringLiteral("&Calculer le PGCD"), 0, 0, 2415, 255);
        prompt->setClickable(clickable);
        QSignalSpy clicks(prompt, &QAbstractButton::clicked);
        // A menu of the window with the same key: it gets it unless a label
        // holds it too.
        auto *menu = new QAction(&page);
        menu->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
        if (!clickable)
            page.addAction(menu);
        QSignalSpy menus(menu, &QAction::triggered);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTest::keyClick(&page, Qt::Key_C, Qt::AltModifier);
        if (clickable) {
            QTRY_COMPARE(clicks.count(), 1);
        } else {
            QCOMPARE(menus.count(), 1);
            QCOMPARE(clicks.count(), 0);
        }
    }

    // Each change leaves the label's whole text inside it, at once, in the
    // font it should have; painting it afterwards changes nothing of its font.
    void aLabelFitsWhenItsTextFontOrSizeChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("bordered");
        QTest::addColumn<int>("natural");   // the pixels of the font it fits from
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("the largest amount written into a value box") << "text" << true << 11 << true;
        QTest::newRow("the largest amount on one line") << "text" << false << 11 << true;
        QTest::newRow("a value box made narrower") << "narrower" << true << 11 << true;
        QTest::newRow("a value box made wide again") << "wider" << true << 11 << false;
        QTest::newRow("a shrunk value box zoomed in stays whole") << "zoom" << true << 16 << true;
        QTest::newRow("a short value zoomed in takes the page's font") << "zoom short" << true << 16 << false;
        QTest::newRow("a font set on the label is its own") << "own font" << false << 9 << false;
    }
    void aLabelFitsWhenItsTextFontOrSizeChange()
    {
        QFETCH(QString, change);
        QFETCH(bool, bordered);
        QFETCH(int, natural);
        QFETCH(bool, shrinks);
        const QString largest = QStringLiteral("99 999 999 999 999,00 F");
        QWidget page;
        page.setFont(pixels(11));
        ClickLabel *value = label(&page, QStringLiteral("Label27"), QStringLiteral("5 000,00 F"), 0, 0, 1500, 255,
                                  bordered);
        page.show();   // Qt sends a hidden widget its resize events only when it shows
        const QSize placed = value->size();
        QCOMPARE(pixelSize(value), 11);
        if (change == u"text") {
            value->setText(largest);
        } else if (change == u"narrower") {
            value->resize(placed.width() / 2, placed.height());
        } else if (change == u"wider") {
            value->resize(placed.width() / 2, placed.height());
            QVERIFY(pixelSize(value) < 11);
            value->resize(placed);
        } else if (change == u"zoom") {
            value->setText(largest);
            page.setFont(pixels(16));
        } else if (change == u"zoom short") {
            value->resize(placed.width() / 3, placed.height());
            page.setFont(pixels(16));
            value->resize(placed * 16 / 11);
        } else if (change == u"own font") {
            value->setFont(pixels(9));
        }
        const int fitted = pixelSize(value);
        if (shrinks)
            QVERIFY2(fitted < natural, qPrintable(QString::number(fitted)));
        else
            QCOMPARE(fitted, natural);
        const int needed = QFontMetrics(value->font()).horizontalAdvance(value->text());
        QVERIFY2(needed <= value->textRect().width(), qPrintable(QString::number(needed)));
        QCOMPARE(value->naturalFont().has_value(), change == u"own font");

        FontChanges changes;
        value->installEventFilter(&changes);
        const QFont font = value->font();
        page.grab();
        QCOMPARE(changes.count, 0);
        QCOMPARE(value->font(), font);
    }
};

QTEST_MAIN(TstButtons)
#include "tst_buttons.moc"
