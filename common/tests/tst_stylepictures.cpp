// The controls the program's style draws from cached pictures (text-box
// panels, option-button and check-box marks, scroll bars, menu bar items) look as
// the Fusion style draws them, in each state, the first time and from the
// cache; the label panels and boxes it draws as thin rectangles, exactly so.
#include "common/kalmorastyle.h"
#include "imagedifference.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

using namespace kalmora;
using kalmora::testing::largestDifference;

Q_DECLARE_METATYPE(std::function<void(const QStyle &, QPainter &)>)

namespace {

using Drawing = std::function<void(const QStyle &, QPainter &)>;

// What the control's widget shows: the drawing is clipped to the widget, as
// a widget's painting is (the style may draw a little beyond a scroll bar).
QImage painted(const QStyle &style, const Drawing &draw, const QRect &widget = QRect(0, 0, 140, 80))
{
    QImage image(QSize(140, 80), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 0));   // an olive page: the smoothed edges show over it
    QPainter painter(&image);
    painter.setClipRect(widget);
    draw(style, painter);
    return image;
}

template <typename Option>
Option initialised(const QRect &rect, QStyle::State state)
{
    Option option;
    option.rect = rect;
    option.state = state | QStyle::State_Enabled;
    option.palette = QApplication::palette();
    return option;
}

// Draws `element` with a copy of `option`, kept by value in its own kind.
template <typename Option>
Drawing primitive(QStyle::PrimitiveElement element, const Option &option)
{
    return [element, option](const QStyle &style, QPainter &painter) { style.drawPrimitive(element, &option, &painter); };
}

// The option of an option button's whole drawing, which its mark's drawing
// is given too.
QStyleOptionButton captioned(QStyleOptionButton option)
{
    option.text = QStringLiteral("Taux à 5,50 %.");
    return option;
}

// A list's item showing `text`, drawn for `view`.
Drawing listItem(const QString &text, Qt::Alignment alignment, QStyle::State state, std::shared_ptr<QListView> view)
{
    auto o = initialised<QStyleOptionViewItem>(QRect(12, 10, 90, 16), state);
    o.text = text;
    o.font = QApplication::font();
    o.features = QStyleOptionViewItem::HasDisplay;
    o.displayAlignment = alignment;
    o.textElideMode = Qt::ElideRight;
    o.widget = view.get();
    return [o, view](const QStyle &style, QPainter &painter) {
        style.drawControl(QStyle::CE_ItemViewItem, &o, &painter, view.get());
    };
}

// A menu bar's item showing `text`, drawn for `bar`.
Drawing menuBarItem(const QString &text, const QRect &rect, QStyle::State state, std::shared_ptr<QMenuBar> bar)
{
    auto o = initialised<QStyleOptionMenuItem>(rect, state);
    o.menuItemType = QStyleOptionMenuItem::Normal;
    o.text = text;
    o.font = QApplication::font();
    o.menuRect = bar->rect();
    return [o, bar](const QStyle &style, QPainter &painter) {
        style.drawControl(QStyle::CE_MenuBarItem, &o, &painter, bar.get());
    };
}

// Each control the style keeps pictures of, in its states, drawn in a
// widget with those states and `extra` ones.
struct Control {
    QString name;
    Drawing draw;
    QRect widget;
};

QList<Control> controls(QStyle::State extra)
{
    const QRect page(0, 0, 140, 80);
    const QRect box(10, 10, 110, 24);
    const QRect mark(20, 20, 16, 16);
    auto frame = [box, extra](QStyle::State state) {
        auto o = initialised<QStyleOptionFrame>(box, state | extra);
        o.lineWidth = 1;
        return o;
    };
    auto button = [mark, extra](QStyle::State state) { return initialised<QStyleOptionButton>(mark, state | extra); };
    QList<Control> list = {
        {QStringLiteral("text box"), primitive(QStyle::PE_PanelLineEdit, frame({})), page},
        {QStringLiteral("text box with the focus"), primitive(QStyle::PE_PanelLineEdit, frame(QStyle::State_HasFocus)),
         page},
        {QStringLiteral("option button off"), primitive(QStyle::PE_IndicatorRadioButton, button(QStyle::State_Off)),
         page},
        {QStringLiteral("option button on"), primitive(QStyle::PE_IndicatorRadioButton, button(QStyle::State_On)), page},
        {QStringLiteral("option button's mark, given its caption"),
         primitive(QStyle::PE_IndicatorRadioButton, captioned(button(QStyle::State_On))), page},
        {QStringLiteral("check box off"), primitive(QStyle::PE_IndicatorCheckBox, button(QStyle::State_Off)), page},
        {QStringLiteral("check box on"), primitive(QStyle::PE_IndicatorCheckBox, button(QStyle::State_On)), page},
        {QStringLiteral("check box pressed"),
         primitive(QStyle::PE_IndicatorCheckBox, button(QStyle::State_On | QStyle::State_Sunken)), page},
    };
    // Tabs in a bar 28 pixels high, which they reach the bottom of.
    const auto bar = std::make_shared<QTabBar>();
    bar->resize(140, 28);
    const struct {
        const char *name;
        QStyleOptionTab::TabPosition position;
        QStyleOptionTab::SelectedPosition selected;
        QStyle::State state;
    } tabs[] = {
        {"first tab, chosen", QStyleOptionTab::Beginning, QStyleOptionTab::NotAdjacent, QStyle::State_Selected},
        {"first tab, next one chosen", QStyleOptionTab::Beginning, QStyleOptionTab::NextIsSelected, {}},
        {"middle tab", QStyleOptionTab::Middle, QStyleOptionTab::NotAdjacent, {}},
        {"middle tab, chosen", QStyleOptionTab::Middle, QStyleOptionTab::NotAdjacent, QStyle::State_Selected},
        {"last tab, one before chosen", QStyleOptionTab::End, QStyleOptionTab::PreviousIsSelected, {}},
        {"only tab", QStyleOptionTab::OnlyOneTab, QStyleOptionTab::NotAdjacent, QStyle::State_Selected},
    };
    for (const auto &t : tabs) {
        auto o = initialised<QStyleOptionTab>(QRect(30, 4, 50, 24), t.state | extra);
        o.shape = QTabBar::RoundedNorth;
        o.position = t.position;
        o.selectedPosition = t.selected;
        o.text = QStringLiteral("Escompte");   // drawn apart: never part of the shape
        list.append({QString::fromLatin1(t.name),
                     [o, bar](const QStyle &style, QPainter &painter) {
                         style.drawControl(QStyle::CE_TabBarTabShape, &o, &painter, bar.get());
                     },
                     bar->rect()});
    }
    // Items of a list, in the list's viewport.
    const auto listView = std::make_shared<QListView>();
    const struct {
        const char *name;
        const char *text;
        Qt::Alignment alignment;
        QStyle::State state;
    } items[] = {
        {"list item", "Hexadécimal", Qt::AlignLeft | Qt::AlignVCenter, {}},
        {"list item, chosen", "29", Qt::AlignLeft | Qt::AlignVCenter, QStyle::State_Selected},
        {"list item, right-aligned", "1 234,56 F", Qt::AlignRight | Qt::AlignVCenter, {}},
        {"list item, elided", "Pensions alimentaires et conversions", Qt::AlignLeft | Qt::AlignVCenter, {}},
    };
    for (const auto &i : items) {
        list.append({QString::fromLatin1(i.name), listItem(i.text, i.alignment, i.state | extra, listView), page});
    }
    // Items of a menu bar, each clipped to itself as the bar clips it; the
    // last, a text wider than its item, not clipped.
    const auto menuBar = std::make_shared<QMenuBar>();
    menuBar->resize(140, 24);
    const QRect menuItem(20, 2, 80, 20);
    const struct {
        const char *name;
        QStyle::State state;
        QRect clip;
    } menuItems[] = {
        {"menu bar item", {}, menuItem},
        {"menu bar item under the mouse", QStyle::State_Selected, menuItem},
        {"menu bar item opened", QStyle::State_Selected | QStyle::State_Sunken, menuItem},
        {"menu bar item overflowing, left to the style", QStyle::State_Selected, menuBar->rect()},
    };
    for (const auto &m : menuItems)
        list.append({QString::fromLatin1(m.name),
                     menuBarItem(QStringLiteral("&Calculs bancaires"), menuItem, m.state | extra, menuBar), m.clip});
    for (int position : {0, 7, 14}) {
        Drawing bar = [position, extra](const QStyle &style, QPainter &painter) {
            // At its corner, as in its widget.
            auto o = initialised<QStyleOptionSlider>(QRect(0, 0, 16, 60), extra);
            o.orientation = Qt::Vertical;
            o.minimum = 0;
            o.maximum = 14;
            o.sliderPosition = o.sliderValue = position;
            o.singleStep = 1;
            o.pageStep = 1;
            o.subControls = QStyle::SC_All;
            style.drawComplexControl(QStyle::CC_ScrollBar, &o, &painter);
        };
        list.append({QStringLiteral("counter's scroll bar at %1").arg(position), bar, QRect(0, 0, 16, 60)});
    }
    return list;
}

} // namespace

class TstStylePictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // Pictures are kept over the Fusion style only: the comparisons
        // below would otherwise compare a style with itself.
        QCOMPARE(KalmoraStyle().baseStyle()->name(), QStringLiteral("fusion"));
    }

    void looksAsFusion_data()
    {
        QTest::addColumn<Drawing>("draw");
        QTest::addColumn<QRect>("widget");
        for (const Control &control : controls({}))
            QTest::newRow(qPrintable(control.name)) << control.draw << control.widget;
    }
    void looksAsFusion()
    {
        QFETCH(Drawing, draw);
        QFETCH(QRect, widget);
        QPixmapCache::clear();
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        KalmoraStyle style;
        const QImage expected = painted(*fusion, draw, widget);
        const QImage first = painted(style, draw, widget);
        const QImage cached = painted(style, draw, widget);
        QVERIFY(expected != painted(*fusion, [](const QStyle &, QPainter &) {}, widget));   // something was drawn
        // Smoothed edges drawn over a clear picture, then over the page,
        // may round one step apart from edges drawn on the page itself.
        QVERIFY2(largestDifference(first, expected) <= 1, qPrintable(QString::number(largestDifference(first, expected))));
        QCOMPARE(cached, first);
    }

    void thinPanelsAsFusion_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("shadow");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QColor>("text");
        const int panel = QFrame::Panel, box = QFrame::Box;
        const QColor black(Qt::black);
        QTest::newRow("result label, sunken") << QRect(10, 10, 110, 24) << panel << int(QStyle::State_Sunken) << 1 << black;
        QTest::newRow("raised") << QRect(10, 10, 110, 24) << panel << int(QStyle::State_Raised) << 1 << black;
        QTest::newRow("smallest drawn as thin rectangles") << QRect(5, 7, 3, 3) << panel << int(QStyle::State_Sunken) << 1
                                                           << black;
        QTest::newRow("two pixels wide, left to the style") << QRect(5, 7, 2, 9) << panel << int(QStyle::State_Sunken)
                                                            << 1 << black;
        QTest::newRow("thicker outline, left to the style") << QRect(10, 10, 60, 30) << panel
                                                            << int(QStyle::State_Sunken) << 2 << black;
        QTest::newRow("plain, left to the style") << QRect(10, 10, 60, 30) << panel << 0 << 1 << black;
        QTest::newRow("bordered label") << QRect(10, 10, 110, 24) << box << 0 << 1 << black;
        QTest::newRow("bordered label in a colour") << QRect(10, 10, 110, 24) << box << 0 << 1 << QColor(0, 0, 128);
        QTest::newRow("box two pixels thick") << QRect(10, 10, 60, 30) << box << 0 << 2 << black;
        QTest::newRow("smallest box") << QRect(5, 7, 3, 3) << box << 0 << 1 << black;
        QTest::newRow("box too small for its lines, left to the style") << QRect(5, 7, 4, 9) << box << 0 << 2 << black;
        QTest::newRow("see-through box, left to the style") << QRect(10, 10, 60, 30) << box << 0 << 1
                                                            << QColor(0, 0, 0, 100);
    }
    void thinPanelsAsFusion()
    {
        QFETCH(QRect, rect);
        QFETCH(int, shape);
        QFETCH(int, shadow);
        QFETCH(int, lineWidth);
        QFETCH(QColor, text);
        auto o = initialised<QStyleOptionFrame>(rect, QStyle::State(shadow));
        o.frameShape = QFrame::Shape(shape);
        o.lineWidth = lineWidth;
        o.palette.setColor(QPalette::Dark, QColor(10, 20, 30));
        o.palette.setColor(QPalette::Light, QColor(250, 240, 230));
        o.palette.setColor(QPalette::WindowText, text);
        const Drawing draw = [o](const QStyle &style, QPainter &painter) {
            style.drawControl(QStyle::CE_ShapedFrame, &o, &painter);
        };
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        KalmoraStyle style;
        const QImage expected = painted(*fusion, draw);
        QVERIFY(expected != painted(*fusion, [](const QStyle &, QPainter &) {}));   // something was drawn
        QCOMPARE(painted(style, draw), expected);
    }

    // A list's frame, drawn as thin rectangles once the style's own drawing
    // was checked to be a one-pixel outline, in its sizes and colours.
    void listFramesAsFusion_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("window");
        const QColor grey = QApplication::palette().color(QPalette::Window);
        QTest::newRow("list box") << QRect(10, 10, 110, 60) << int(QStyle::State_Sunken) << grey;
        QTest::newRow("list box with the focus") << QRect(10, 10, 110, 60)
                                                 << int(QStyle::State_Sunken | QStyle::State_HasFocus) << grey;
        QTest::newRow("on an olive page") << QRect(10, 10, 110, 60) << int(QStyle::State_Sunken) << QColor(128, 128, 0);
        QTest::newRow("counter, narrow") << QRect(30, 5, 3, 40) << int(QStyle::State_Sunken) << grey;
        QTest::newRow("smallest") << QRect(30, 5, 2, 2) << int(QStyle::State_Sunken) << grey;
    }
    void listFramesAsFusion()
    {
        QFETCH(QRect, rect);
        QFETCH(int, state);
        QFETCH(QColor, window);
        auto o = initialised<QStyleOptionFrame>(rect, QStyle::State(state));
        o.frameShape = QFrame::StyledPanel;
        o.lineWidth = 1;
        o.palette.setColor(QPalette::Window, window);
        auto list = std::make_shared<QListView>();
        const Drawing draw = [o, list](const QStyle &style, QPainter &painter) {
            style.drawPrimitive(QStyle::PE_Frame, &o, &painter, list.get());
        };
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        KalmoraStyle style;
        const QImage expected = painted(*fusion, draw);
        QVERIFY(expected != painted(*fusion, [](const QStyle &, QPainter &) {}));   // something was drawn
        QCOMPARE(painted(style, draw), expected);
        QCOMPARE(painted(style, draw), expected);   // the colour found
    }

    // The buttons of a maximised window show the style's own icons, made once.
    void titleBarIconsAsFusion()
    {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        KalmoraStyle style;
        for (QStyle::StandardPixmap icon : {QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarNormalButton,
                                            QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMaxButton}) {
            QCOMPARE(style.standardIcon(icon).pixmap(16, 16).toImage(),
                     fusion->standardIcon(icon).pixmap(16, 16).toImage());
            QCOMPARE(style.standardIcon(icon).cacheKey(), style.standardIcon(icon).cacheKey());
        }
    }

    // The menu bar's empty area, clipped to the room between its items, is
    // drawn as the Fusion style draws it.
    void menuBarRoomAsFusion()
    {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        KalmoraStyle style;
        QRegion room(QRect(0, 0, 140, 24));
        for (int x : {4, 40, 90})
            room -= QRect(x, 0, 30, 20);
        const Drawing empty = [room](const QStyle &s, QPainter &painter) {
            auto o = initialised<QStyleOptionMenuItem>(QRect(0, 0, 140, 24), {});
            o.menuItemType = QStyleOptionMenuItem::EmptyArea;
            painter.setClipRegion(room);
            s.drawControl(QStyle::CE_MenuBarEmptyArea, &o, &painter);
        };
        const QImage expected = painted(*fusion, empty);
        QCOMPARE(painted(style, empty), expected);
        QVERIFY(expected != painted(*fusion, [](const QStyle &, QPainter &) {}));
    }

    // A list item's picture is found by its text: items alike but for it
    // each show their own.
    void listItemsKeyedByText()
    {
        QPixmapCache::clear();
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        KalmoraStyle style;
        const auto view = std::make_shared<QListView>();
        for (const char *text : {"15", "29", "15"}) {
            const Drawing item = listItem(QString::fromLatin1(text), Qt::AlignLeft | Qt::AlignVCenter, {}, view);
            QVERIFY(largestDifference(painted(style, item), painted(*fusion, item)) <= 1);
        }
    }

    // A menu bar item's picture is found by its text too.
    void menuBarItemsKeyedByText()
    {
        QPixmapCache::clear();
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        KalmoraStyle style;
        const auto bar = std::make_shared<QMenuBar>();
        bar->resize(140, 24);
        const QRect item(20, 2, 80, 20);
        for (const char *text : {"&Bancaire", "&Commerce", "&Bancaire"}) {   // of one length
            const Drawing draw = menuBarItem(QString::fromLatin1(text), item, {}, bar);
            QVERIFY(largestDifference(painted(style, draw, item), painted(*fusion, draw, item)) <= 1);
        }
    }

    // Where a chosen item's colours differ in a window that is not the
    // active one, each look has its own picture.
    void listItemsOfAnInactiveWindow()
    {
        QPixmapCache::clear();
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        KalmoraStyle style;
        const auto view = std::make_shared<QListView>();
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(160, 160, 160));
        for (QStyle::State active : {QStyle::State(QStyle::State_Active), QStyle::State(), QStyle::State(QStyle::State_Active)}) {
            auto o = initialised<QStyleOptionViewItem>(QRect(12, 10, 90, 16), QStyle::State_Selected | active);
            o.palette = palette;
            o.text = QStringLiteral("Octal.");
            o.font = QApplication::font();
            o.features = QStyleOptionViewItem::HasDisplay;
            o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            const Drawing item = [o, view](const QStyle &s, QPainter &painter) {
                s.drawControl(QStyle::CE_ItemViewItem, &o, &painter, view.get());
            };
            QVERIFY(largestDifference(painted(style, item), painted(*fusion, item)) <= 1);
        }
    }

    // The pictures are kept whether or not the window is the active one:
    // a window painted ahead, never active, fills the cache for its first
    // paint on the screen. That holds while these controls look alike in
    // both.
    void activeWindowLooksAlike_data()
    {
        QTest::addColumn<Drawing>("inactive");
        QTest::addColumn<Drawing>("active");
        QTest::addColumn<QRect>("widget");
        const QList<Control> inactive = controls({});
        const QList<Control> active = controls(QStyle::State_Active);
        for (qsizetype i = 0; i < inactive.size(); ++i)
            QTest::newRow(qPrintable(inactive[i].name)) << inactive[i].draw << active[i].draw << inactive[i].widget;
    }
    void activeWindowLooksAlike()
    {
        QFETCH(Drawing, inactive);
        QFETCH(Drawing, active);
        QFETCH(QRect, widget);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(painted(*fusion, active, widget), painted(*fusion, inactive, widget));
    }
};

QTEST_MAIN(TstStylePictures)
#include "tst_stylepictures.moc"
