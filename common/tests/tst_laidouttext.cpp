// Texts laid out once draw the pixels the painter draws for the same text,
// rectangle and flags, the first time and from the cache; the cases it does
// not keep are left to the painter. Kept texts are laid over the ground from
// a picture: where two glyphs' edges share a pixel, blending them on the
// picture first may round one step apart from blending them on the ground.
#include "common/kalmorastyle.h"
#include "common/laidouttext.h"
#include "imagedifference.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>

using namespace kalmora;
using kalmora::testing::largestDifference;

namespace {

// In logical pixels; the image behind it grows with the device ratio.
constexpr QSize kCanvas(260, 90);

// A tab page's blue, shading to grey: the text is seen smoothed over grounds
// of many colours.
QImage canvas(qreal ratio = 1.0)
{
    // At ratio 1.5 the image holds 390 x 135 device pixels, while painters on it still work in the
    // 260 x 90 logical ones.
    QImage image(kCanvas * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QLinearGradient ground(0, 0, kCanvas.width(), kCanvas.height());
    ground.setColorAt(0, QColor(0, 0, 170));
    ground.setColorAt(1, QColor(192, 192, 192));
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), kCanvas), ground);
    return image;
}

// Each call starts from a fresh, equal ground with the same font and pen, so two results can
// differ only by what their draw functions do.
template <typename Draw>
QImage painted(const QFont &font, Draw draw, qreal ratio = 1.0, const QColor &pen = Qt::white)
{
    QImage image = canvas(ratio);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(pen);
    draw(painter);
    return image;
}

// Allows one step of difference. Both arguments appear twice, so an argument that paints may paint
// again for the message. On failure the macro returns from the enclosing function, which inside a
// lambda is only the lambda.
#define COMPARE_TEXTS(drawn, expected)                                                                               \
    QVERIFY2(largestDifference(drawn, expected) <= 1,                                                                \
             qPrintable(QStringLiteral("apart by %1").arg(largestDifference(drawn, expected))))

QFont boldFont()
{
    QFont font = QApplication::font();
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

} // namespace

// QTest runs each private slot as a test, once per row when a slot of the same name ending in
// _data exists. The tests that count entries build their own LaidOutTexts, so no row sees texts
// kept by another.
class TstLaidOutText : public QObject {
    Q_OBJECT
private slots:
    void drawsAsThePainter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("kept");   // laid out once, or left to the painter
        // The label rectangle is one line high, the box has room for several; most rows use one of
        // the two.
        const QRect label(10, 8, 200, 21);
        const QRect box(12, 6, 150, 60);
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        const int wrapped = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
        QTest::newRow("caption on the left") << QStringLiteral("Taux de TVA :") << label << left << false << true;
        QTest::newRow("amount on the right") << QStringLiteral("1 234 567,89 F") << label << right << false << true;
        QTest::newRow("bold title centred") << QStringLiteral("Calculs bancaires") << label
                                            << int(Qt::AlignCenter) << true << true;
        QTest::newRow("leading spaces kept") << QStringLiteral("   Montant HT") << label << left << false << true;
        QTest::newRow("trailing spaces, right-aligned")
            << QStringLiteral("Capital   ") << label << right << false << true;
        QTest::newRow("explanation wrapped and centred")
            << QStringLiteral("Veuillez entrer les nombres concernés (il faut au moins deux valeurs pour les calculs).")
            << box << wrapped << false << true;
        // Only 30 pixels high, so the lines that do not fit must be cut where the painter cuts
        // them.
        QTest::newRow("wrapped text taller than its box, clipped")
            << QStringLiteral("Une explication bien plus longue que la case qui la montre, mot après mot, ligne "
                              "après ligne, jusqu'à déborder largement en bas de la case.")
            << QRect(12, 6, 120, 30) << wrapped << false << true;
        QTest::newRow("two lines by line feed, bottom") << QStringLiteral("Jours\nà courir") << box
                                                        << int(Qt::AlignLeft | Qt::AlignBottom) << false << true;
        QTest::newRow("wider than its label, clipped")
            << QStringLiteral("Un intitulé bien trop long pour sa place") << QRect(10, 8, 90, 21) << left << false << true;
        // Same text and rectangle as the row above, so the flag alone decides whether the text may
        // run past the 90 pixels.
        QTest::newRow("not clipped when asked") << QStringLiteral("Un intitulé bien trop long pour sa place")
                                                << QRect(10, 8, 90, 21) << int(left | Qt::TextDontClip) << false << true;
        QTest::newRow("top, with a mnemonic flag and no ampersand")
            << QStringLiteral("Valeur acquise") << label << int(Qt::AlignTop | Qt::TextShowMnemonic) << true << true;
        QTest::newRow("button's mnemonic underlined")
            << QStringLiteral("&Calculer") << label << int(left | Qt::TextShowMnemonic) << false << true;
        // TextSingleLine turns line breaks into spaces and TextDontClip lets the text leave its
        // rectangle, so these rows cover both along with the mnemonic.
        const int menuItem = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        QTest::newRow("menu item's mnemonic inside the word")
            << QStringLiteral("Calculs &bancaires") << label << menuItem << false << true;
        // Two single ampersands in one caption: the expected image comes from the painter, so the
        // row holds for whatever it underlines.
        QTest::newRow("bold caption's mnemonic on a descender")
            << QStringLiteral("Tau&x et &jours") << label << int(left | Qt::TextShowMnemonic) << true << true;
        // With mnemonics on, "&&" stands for one visible ampersand and must not be taken for the
        // mnemonic.
        QTest::newRow("doubled ampersand shown, the next one underlined")
            << QStringLiteral("Pertes && &profits") << label << int(left | Qt::TextShowMnemonic) << false << true;
        // Hiding removes the ampersands without underlining anything, so the text is narrower than
        // its source string suggests.
        QTest::newRow("hidden mnemonic, ampersand at the end dropped")
            << QStringLiteral("&Fermer&") << label << int(left | Qt::TextHideMnemonic) << false << true;
        QTest::newRow("single line: line feed made a space")
            << QStringLiteral("Jours\nà courir") << label << menuItem << false << true;
        // Not kept, so the counts must stay at 0, yet the pixels must still match on both draws.
        QTest::newRow("tab left to the painter") << QStringLiteral("Code\t65") << label << left << false << false;
        // Exempt from the later check that something was drawn, but it must still count as one
        // kept text with one picture.
        QTest::newRow("empty room") << QStringLiteral("Rien") << QRect(10, 8, 0, 0) << left << false << true;
    }
    void drawsAsThePainter()
    {
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        QFETCH(int, flags);
        QFETCH(bool, bold);
        QFETCH(bool, kept);
        const QFont font = bold ? boldFont() : QApplication::font();
        const QImage expected = painted(font, [&](QPainter &p) { p.drawText(rect, flags, text); });
        // New for each row, so the counts at the end speak of this text only.
        LaidOutTexts texts;
        const QImage first = painted(font, [&](QPainter &p) { texts.draw(p, rect, flags, text); });
        // From the cache, at another place: only the rectangle's size is kept.
        const QRect moved = rect.translated(3, 5);
        const QImage movedExpected = painted(font, [&](QPainter &p) { p.drawText(moved, flags, text); });
        const QImage again = painted(font, [&](QPainter &p) { texts.draw(p, moved, flags, text); });
        COMPARE_TEXTS(first, expected);
        COMPARE_TEXTS(again, movedExpected);
        // Two blank images would compare equal, so this makes sure that text was really drawn.
        QVERIFY(first != canvas() || rect.isEmpty());
        // Two draws at different places must leave a single entry; a second one would mean that
        // the position had become part of the key.
        QCOMPARE(texts.size(), kept ? 1 : 0);
        // The move by 3 and 5 is in whole pixels, so the second draw can reuse the first picture.
        QCOMPARE(texts.pictures(), kept ? 1 : 0);
    }

    // A text's picture is made for the pen, the device's scale and where the
    // rectangle falls inside a device pixel; painters that pictures would
    // not serve exactly draw the text themselves.
    void picturesDrawAsThePainter_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPointF>("shift");
        QTest::addColumn<QColor>("pen");
        QTest::addColumn<qreal>("opacity");
        // The number of pictures expected after drawing at both places, the origin and the shift.
        QTest::addColumn<int>("pictures");
        const QColor white(Qt::white);
        QTest::newRow("screen at 100 %") << 1.0 << QPointF() << white << 1.0 << 1;
        // The rectangle's corner (10, 8) falls on device pixel (15, 12) unshifted and on (15.75,
        // 14.25) shifted. The fractions differ, so each place needs its own picture.
        QTest::newRow("screen at 150 %, labels on half pixels") << 1.5 << QPointF(0.5, 1.5) << white << 1.0 << 2;
        // Without a shift both places are the same, so the one picture serves all the draws.
        QTest::newRow("screen at 200 %") << 2.0 << QPointF() << white << 1.0 << 1;
        QTest::newRow("shifted by fractions of a pixel") << 1.0 << QPointF(0.25, 0.5) << white << 1.0 << 2;
        // The transparency is in the pen's colour here, not in the painter's opacity, so a picture
        // is still made.
        QTest::newRow("greyed text, half transparent") << 1.0 << QPointF() << QColor(255, 255, 255, 128) << 1.0 << 1;
        QTest::newRow("screen at 125 %: no picture") << 1.2 << QPointF() << white << 1.0 << 0;
        // Opacity set on the painter itself leaves the count at 0, but the result must look the
        // same.
        QTest::newRow("painter at half opacity: no picture") << 1.0 << QPointF() << white << 0.5 << 0;
    }
    void picturesDrawAsThePainter()
    {
        QFETCH(qreal, ratio);
        QFETCH(QPointF, shift);
        QFETCH(QColor, pen);
        QFETCH(qreal, opacity);
        QFETCH(int, pictures);
        const QString text = QStringLiteral("Tau&x de l'escompte : 12,5 %");
        const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic;
        const QRect rect(10, 8, 131, 21);
        LaidOutTexts texts;
        // Twice at each place: the picture made, then laid from the cache.
        for (const QPointF &at : {QPointF(), shift}) {
            for (int round = 0; round < 2; ++round) {
                // Builds the draw function for either side. The inner lambda takes kept by value
                // because it runs after this call has returned, when the parameter is gone.
                auto draw = [&](bool kept) {
                    return [&, kept](QPainter &p) {
                        p.setOpacity(opacity);
                        // The painter is moved and the rectangle stays as it is, so the fraction
                        // of a pixel has to be found from the painter's transform.
                        p.translate(at);
                        if (kept)
                            texts.draw(p, rect, flags, text);
                        else
                            p.drawText(rect, flags, text);
                    };
                };
                COMPARE_TEXTS(painted(QApplication::font(), draw(true), ratio, pen),
                              painted(QApplication::font(), draw(false), ratio, pen));
            }
        }
        // Read after both places and both rounds, so a picture made again in the second round
        // would show up as a higher count.
        QCOMPARE(texts.pictures(), pictures);
    }

    // The same text in another font, size or flags is laid out anew.
    void keyedByFontSizeAndFlags()
    {
        // One cache for all the calls below, so a key that missed one of the properties would draw
        // an earlier layout and fail the comparison.
        LaidOutTexts texts;
        const QString text = QStringLiteral("Taux réel");
        const QRect rect(4, 4, 120, 20);
        // A failed comparison returns from this lambda only: the failure is recorded and the
        // remaining calls still run.
        auto both = [&](const QFont &font, const QRect &r, int flags) {
            const QImage expected = painted(font, [&](QPainter &p) { p.drawText(r, flags, text); });
            const QImage drawn = painted(font, [&](QPainter &p) { texts.draw(p, r, flags, text); });
            COMPARE_TEXTS(drawn, expected);
        };
        both(QApplication::font(), rect, Qt::AlignLeft);
        // Each call from here on changes one thing against the first: the font, then the size from
        // 120 x 20 to 180 x 30, then the flags.
        both(boldFont(), rect, Qt::AlignLeft);
        both(QApplication::font(), rect.adjusted(0, 0, 60, 10), Qt::AlignLeft);
        both(QApplication::font(), rect, Qt::AlignRight | Qt::AlignBottom);
        // Four different keys must give four entries.
        QCOMPARE(texts.size(), 4);
    }

    // The program's style draws item texts (captions, tabs, menu items) as
    // the Fusion style does, colour role included.
    void styleDrawsItemTextsAsFusion()
    {
        // A separate Fusion style as the reference. The factory hands its ownership to the caller,
        // hence the delete at the end.
        QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        QVERIFY(fusion);
        KalmoraStyle style;
        QCOMPARE(style.baseStyle()->name(), QStringLiteral("fusion"));   // where texts are kept
        QPalette palette;
        // Yellow, unlike the white pen set by painted(), so a colour role that was ignored would
        // show in the pixels.
        palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
        const QRect rect(8, 8, 180, 40);
        const QString text = QStringLiteral("Tension, résistance, intensité, puissance");
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        // With NoRole the text takes the painter's white pen; with WindowText it takes the
        // palette's yellow.
        for (QPalette::ColorRole role : {QPalette::NoRole, QPalette::WindowText}) {
            const QImage expected = painted(QApplication::font(), [&](QPainter &p) {
                fusion->drawItemText(&p, rect, flags, palette, true, text, role);
            });
            const QImage drawn = painted(QApplication::font(), [&](QPainter &p) {
                style.drawItemText(&p, rect, flags, palette, true, text, role);
                // Callers go on painting with the same painter, so the role's colour must not stay
                // in its pen.
                QCOMPARE(p.pen().color(), QColor(Qt::white));   // the pen given back
            });
            COMPARE_TEXTS(drawn, expected);
        }
        delete fusion;
    }
};

// QTEST_MAIN creates the QApplication that the fonts and styles need. The moc output is included
// after it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstLaidOutText)
#include "tst_laidouttext.moc"
