// The zoom that fits a work area, and the parts the style draws (option
// circles, check marks, the arrows of counters and scroll bars) growing with
// the zoom of the window that holds them, and with it only.
#include "common/ui/fields.h"
#include "common/ui/kalmorastyle.h"
#include "common/ui/widgets.h"
#include "common/ui/zoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

using namespace kalmora;

// The style is installed once, before any test builds a widget. The first test is pure arithmetic
// on sizes; the second measures real widgets before a zoom, at double size and back at 100 %.
class TstZoom : public QObject {
    Q_OBJECT
private slots:
    // The application takes ownership of the style, so nothing here deletes it.
    void initTestCase() { QApplication::setStyle(new KalmoraStyle(QStyleFactory::create(QStringLiteral("Fusion")))); }

    // The largest of the windows is 785 × 529 pixels at 100 %.
    void theZoomThatFits_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<int>("zoom");
        // The tighter direction decides: 1024 / 785 gives 130 %, but 650 / 529 only 122 %, so the
        // 125 % step does not fit.
        QTest::newRow("1024 x 768: not even 125 % in height") << QSize(1024, 650) << 100;
        QTest::newRow("1600 x 1000") << QSize(1600, 880) << 150;
        QTest::newRow("1920 x 1080") << QSize(1920, 960) << 175;
        // Both directions would allow more than 200 % (1320 / 529 is 249 %), so the upper limit
        // decides.
        QTest::newRow("2560 x 1440: no more than 200 %") << QSize(2560, 1320) << 200;
        // 125 % of 785 × 529 is 981.25 × 661.25; the fraction of a pixel must not cost the step.
        QTest::newRow("exactly the room of 125 %") << QSize(981, 661) << 125;
        QTest::newRow("a pixel short of 125 % in height") << QSize(981, 660) << 100;
        QTest::newRow("a pixel short of 125 % in width") << QSize(980, 900) << 100;
        QTest::newRow("wide and short") << QSize(3000, 600) << 100;
        // Below 100 % there is no step to fall to: the lower limit is returned even though the
        // window does not fit.
        QTest::newRow("smaller than the window at 100 %") << QSize(640, 400) << 100;
    }
    void theZoomThatFits()
    {
        QFETCH(QSize, room);
        QFETCH(int, zoom);
        // The last three arguments are the lowest zoom, the highest and the step between, in
        // percent.
        QCOMPARE(fittingZoom(room, QSize(785, 529), 100, 200, 25), zoom);
    }

    void indicatorsAndScrollBarsGrowWithTheirWindow()
    {
        QWidget window, other;
        window.resize(600, 400);
        QRadioButton *option = optionButton(&window, QStringLiteral("Option1"), QStringLiteral("Oui"), 300, 300, 1500, 285);
        QCheckBox *check = checkBox(&window, QStringLiteral("Check1"), QStringLiteral("Arrondi"), 300, 800, 1500, 285);
        ListBox *counter = listBox(&window, QStringLiteral("List1"), 300, 1300, 900, 285);
        counter->addItems({QStringLiteral("1"), QStringLiteral("2")});
        counter->setCounter(true);
        auto *bar = new QScrollBar(Qt::Horizontal, &window);
        place(bar, QStringLiteral("hsbRed"), 300, 1800, 3000, 255);
        // This button has the same size but stands in a window the zoom never records, to show
        // that the factor is not application-wide.
        QRadioButton *outside = optionButton(&other, QStringLiteral("Option1"), QStringLiteral("Oui"), 300, 300, 1500, 285);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStyle *style = QApplication::style();
        // No style option is passed, so the style can learn the zoom only from the widget.
        auto metric = [style](QStyle::PixelMetric m, const QWidget *w) { return style->pixelMetric(m, nullptr, w); };
        const int circle = metric(QStyle::PM_ExclusiveIndicatorWidth, option);
        const int mark = metric(QStyle::PM_IndicatorHeight, check);
        const int arrows = counter->verticalScrollBar()->width();
        const int barArrow = metric(QStyle::PM_ScrollBarExtent, bar);   // the arrows' length
        QStyleOptionButton drawn;
        drawn.initFrom(option);
        // The reverse case: no widget is passed, and the style has only the option that initFrom()
        // filled from the button.
        const int drawnCircle = style->subElementRect(QStyle::SE_RadioButtonIndicator, &drawn, nullptr).width();
        // A size of zero would still equal its own double, and the checks below would prove
        // nothing.
        QVERIFY(circle > 0 && arrows > 0 && drawnCircle == circle);

        Zoom zoom;
        // Recorded at 100 %, before the first apply(), so that the factors count from these sizes.
        zoom.record(&window);
        zoom.apply(2.0);
        QCOMPARE(metric(QStyle::PM_ExclusiveIndicatorWidth, option), 2 * circle);
        QCOMPARE(metric(QStyle::PM_IndicatorHeight, check), 2 * mark);
        QCOMPARE(counter->verticalScrollBar()->width(), 2 * arrows);
        QStyleOptionButton drawnZoomed;
        drawnZoomed.initFrom(option);   // the option alone, as some callers give it
        QCOMPARE(style->subElementRect(QStyle::SE_RadioButtonIndicator, &drawnZoomed, nullptr).width(), 2 * circle);
        QCOMPARE(metric(QStyle::PM_ScrollBarExtent, bar), 2 * barArrow);
        QCOMPARE(metric(QStyle::PM_ExclusiveIndicatorWidth, outside), circle);

        // Factors do not multiply: 1.0 after 2.0 brings back the recorded sizes rather than
        // leaving them doubled.
        zoom.apply(1.0);
        QCOMPARE(metric(QStyle::PM_ExclusiveIndicatorWidth, option), circle);
        QCOMPARE(counter->verticalScrollBar()->width(), arrows);
    }
};

QTEST_MAIN(TstZoom)
#include "tst_zoom.moc"
