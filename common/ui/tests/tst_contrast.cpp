// Texts that can be read on every page colour, enabled or dimmed, under the
// program's style over Fusion and over Windows; a focus mark on buttons that
// shows as plainly as a field's.
#include "common/ui/fields.h"
#include "common/ui/kalmorastyle.h"
#include "common/ui/widgets.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

using namespace kalmora;

namespace {

QFont pixels(int size)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(size);
    return font;
}

// As a person sees a control: its most frequent colour is the ground, the
// drawn colour farthest from it in contrast is the text.
struct Seen {
    QColor ground, text;
    double ratio = 1;
};
Seen seen(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    Seen result;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            result.ground = QColor(it.key());
        }
    result.text = result.ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrastRatio(QColor(it.key()), result.ground) > result.ratio) {
            result.ratio = contrastRatio(QColor(it.key()), result.ground);
            result.text = QColor(it.key());
        }
    return result;
}

// A page of the tab control: its colour is its palette's Window.
void paintPage(QWidget &page, const QColor &colour)
{
    page.resize(300, 60);
    page.setFont(pixels(11));
    fillBackground(&page, colour);
}

QImage shown(QWidget *control) { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

class TstContrast : public QObject {
    Q_OBJECT
private:
    void useStyle(const QString &base)
    {
        QApplication::setStyle(new KalmoraStyle(QStyleFactory::create(base)));
    }

private slots:
    void theRatioIsWcagsOwn_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same colour") << QColor(192, 0, 192) << QColor(192, 0, 192) << 1.0;
        QTest::newRow("black on the blue page") << QColor(Qt::black) << QColor(0, 0, 255) << 2.44;
        QTest::newRow("blue on the purple page") << QColor(0, 0, 255) << QColor(192, 0, 192) << 1.64;
        QTest::newRow("light grey on light grey") << QColor(190, 190, 190) << QColor(239, 239, 239) << 1.61;
    }
    void theRatioIsWcagsOwn()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, ground);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrastRatio(text, ground) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(text, ground))));
        QCOMPARE(contrastRatio(text, ground), contrastRatio(ground, text));
    }

    // A caption in the colour it is given on each page colour and on white
    // and grey grounds: readable enabled, readable and dimmed disabled.
    void captionsReadOnEveryGround_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("keepsItsColour");
        const struct {
            const char *name;
            QColor colour;
        } grounds[] = {{"white", Qt::white},           {"olive page", QColor(128, 128, 0)},
                       {"green page", QColor(0, 128, 0)}, {"purple page", QColor(192, 0, 192)},
                       {"salmon page", QColor(255, 128, 128)}, {"blue page", QColor(0, 0, 255)},
                       {"grey banner", QColor(192, 192, 192)}, {"navy value", QColor(0, 0, 128)}};
        const struct {
            const char *name;
            QColor colour;
        } texts[] = {{"black", Qt::black}, {"blue", Qt::blue}, {"red", Qt::red}, {"white", Qt::white}};
        for (const char *style : {"Fusion", "Windows"})
            for (const auto &ground : grounds)
                for (const auto &text : texts)
                    QTest::addRow("%s, %s on %s", style, text.name, ground.name)
                        << QString::fromLatin1(style) << ground.colour << text.colour
                        << (contrastRatio(text.colour, ground.colour) >= kReadableContrast);
    }
    void captionsReadOnEveryGround()
    {
        QFETCH(QString, style);
        QFETCH(QColor, ground);
        QFETCH(QColor, text);
        QFETCH(bool, keepsItsColour);
        useStyle(style);
        QWidget page;
        paintPage(page, ground);
        ClickLabel *caption = label(&page, QStringLiteral("Label1"), QStringLiteral("Taux mensuel : 0,75 %"), 0, 0,
                                    2400, 255);
        QPalette colours = caption->palette();
        colours.setColor(QPalette::WindowText, text);
        caption->setPalette(colours);

        const Seen enabled = seen(shown(&page));
        const double enabledRatio = enabled.ratio;
        QVERIFY2(enabledRatio >= kReadableContrast, qPrintable(QString::number(enabledRatio)));
        if (keepsItsColour) {   // as drawn, its edges smoothed
            QVERIFY2(std::abs(enabled.text.red() - text.red()) <= 4 && std::abs(enabled.text.green() - text.green()) <= 4
                         && std::abs(enabled.text.blue() - text.blue()) <= 4,
                     qPrintable(enabled.text.name()));
        }
        caption->setEnabled(false);
        const double dimmedRatio = seen(shown(&page)).ratio;
        QVERIFY2(dimmedRatio >= kReadableContrast, qPrintable(QString::number(dimmedRatio)));
        // Dimmed as far as the ground leaves room above the least contrast.
        QVERIFY2(dimmedRatio <= enabledRatio, qPrintable(QStringLiteral("%1 / %2").arg(dimmedRatio).arg(enabledRatio)));
        if (enabledRatio >= kEnabledContrast + 0.5)
            QVERIFY2(dimmedRatio < enabledRatio - 0.3, qPrintable(QStringLiteral("%1 / %2").arg(dimmedRatio).arg(enabledRatio)));
    }

    // A result in a disabled field: dark grey on a lighter grey, readable.
    void dimmedResultsRead_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << "Fusion";
        QTest::newRow("Windows") << "Windows";
    }
    void dimmedResultsRead()
    {
        QFETCH(QString, style);
        useStyle(style);
        QWidget page;
        paintPage(page, QColor(0, 128, 0));
        TextBox *field = textBox(&page, QStringLiteral("Text5"), 0, 0, 1815, 285);
        field->write(QStringLiteral("1,052632"));
        // Inside the field's frame, where its text is drawn.
        const QRect inside = field->rect().adjusted(3, 3, -3, -3);
        const double enabledRatio = seen(field->grab(inside).toImage()).ratio;
        field->setEnabled(false);
        const double dimmedRatio = seen(field->grab(inside).toImage()).ratio;
        QVERIFY2(dimmedRatio >= kReadableContrast, qPrintable(QString::number(dimmedRatio)));
        QVERIFY2(dimmedRatio < enabledRatio, qPrintable(QStringLiteral("%1 / %2").arg(dimmedRatio).arg(enabledRatio)));
    }

    // The focus mark of a button is two pixels thick, a black line and a
    // white one, so it shows on the button and on every page colour.
    void theFocusOnAButtonShows_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << "Fusion";
        QTest::newRow("Windows") << "Windows";
    }
    void theFocusOnAButtonShows()
    {
        QFETCH(QString, style);
        useStyle(style);
        QWidget page;
        paintPage(page, QColor(192, 0, 192));
        QPushButton *button = commandButton(&page, QStringLiteral("Command1"), QStringLiteral("Tableau"), 300, 150,
                                            1200, 405);
        const QImage plain = shown(button);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.activateWindow();
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        const QImage focused = shown(button);
        // Along the middle row: a black pixel and a white one inside it,
        // both new with the focus.
        const int y = focused.height() / 2;
        bool marked = false;
        for (int x = 0; x + 1 < focused.width() / 2 && !marked; ++x)
            marked = QColor(focused.pixel(x, y)) == Qt::black && QColor(focused.pixel(x + 1, y)) == Qt::white
                     && (focused.pixel(x, y) != plain.pixel(x, y) || focused.pixel(x + 1, y) != plain.pixel(x + 1, y));
        QVERIFY(marked);
    }
};

QTEST_MAIN(TstContrast)
#include "tst_contrast.moc"
