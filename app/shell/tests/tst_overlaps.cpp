// No control covers the words of a caption, on any tab of the five windows,
// at 100 % and at 200 %: each word a label draws, where its alignment and
// wrapping put it, is clear of the fields, buttons, lists, grids and lines
// beside it and of the words of the labels around it.
#include "app/frame/calcwindow.h"
#include "common/ui/fields.h"
#include "common/ui/tabcontrol.h"
#include "finance/window/financecontrols.h"

#include "shellwindows.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTextLayout>

using namespace kalmora;
using namespace kalmora::testing;

Q_DECLARE_METATYPE(kalmora::CalcKind)

namespace {

// The rectangles of a label's words, in its parent's coordinates, laid out
// as the style's drawItemText lays out the caption: wrapped at the width of
// the label's text rectangle, each line aligned in it.
QVector<QRect> wordRects(const ClickLabel *label)
{
    QVector<QRect> words;
    if (auto *spaced = qobject_cast<const finance::SpacedCaption *>(label)) {
        const QVector<QRect> parts = spaced->partRects();
        if (!parts.isEmpty()) {
            for (const QRect &part : parts)
                words.append(part.translated(label->pos()));
            return words;
        }
    }
    const QString text = QString(label->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    if (text.trimmed().isEmpty())
        return words;
    const QRect room = label->textRect();
    const QFontMetrics metrics = label->fontMetrics();
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int height = 0;
    QVector<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, height));
        height += metrics.height();
        lines.append(line);
    }
    layout.endLayout();
    const Qt::Alignment align = label->alignment();
    int top = room.top();
    if (align & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (align & Qt::AlignBottom)
        top += room.height() - height;
    for (const QTextLine &line : std::as_const(lines)) {
        const int width = qRound(line.naturalTextWidth());
        int left = room.left();
        if (align & Qt::AlignHCenter)
            left += (room.width() - width) / 2;
        else if (align & Qt::AlignRight)
            left += room.width() - width;
        const int end = line.textStart() + line.textLength();
        for (int i = line.textStart(); i < end;) {
            if (text.at(i).isSpace()) {
                ++i;
                continue;
            }
            const int start = i;
            while (i < end && !text.at(i).isSpace())
                ++i;
            const int x1 = left + qRound(line.cursorToX(start)), x2 = left + qRound(line.cursorToX(i));
            words.append(QRect(x1, top + qRound(line.y()), x2 - x1, metrics.ascent() + metrics.descent()).translated(label->pos()));
        }
    }
    return words;
}

// A control whose face would hide a caption under it, or draw over one; of
// the shapes, the lines (a shape as a ground behind captions hides none).
bool coversText(const QWidget *widget)
{
    if (qobject_cast<const ShapeBox *>(widget))
        return std::min(widget->width(), widget->height()) <= 3;
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget);
}

// "Label41 'placement.' under MaskEdBox3" for each word covered below `container`.
QStringList coveredWords(QWidget *container)
{
    QStringList found;
    QVector<QWidget *> shown;
    for (QObject *child : container->children())
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isHidden() && !widget->isWindow())
            shown.append(widget);
    for (QWidget *widget : std::as_const(shown)) {
        auto *label = qobject_cast<ClickLabel *>(widget);
        if (!label)
            continue;
        const QVector<QRect> words = wordRects(label);
        for (QWidget *other : std::as_const(shown)) {
            if (other == label || !coversText(other))
                continue;
            const auto *otherLabel = qobject_cast<ClickLabel *>(other);
            const QVector<QRect> over = otherLabel ? wordRects(otherLabel) : QVector<QRect>{other->geometry()};
            for (const QRect &word : words)
                for (const QRect &rect : over)
                    if (word.intersects(rect))
                        found << QStringLiteral("%1 %2 under %3")
                                     .arg(label->objectName(), label->text(), other->objectName());
        }
    }
    for (QWidget *widget : std::as_const(shown))
        if (!qobject_cast<QAbstractItemView *>(widget) && !qobject_cast<TabControl *>(widget))
            found << coveredWords(widget);
    found.removeDuplicates();
    return found;
}

} // namespace

class TstOverlaps : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpShellTest(); }

    void captionsClear_data()
    {
        QTest::addColumn<CalcKind>("kind");
        QTest::addColumn<int>("zoom");
        for (int zoom : {100, 200})
            for (CalcKind kind : kAllKinds)
                QTest::addRow("%s at %d %%", qPrintable(windowDesign(kind).name), zoom) << kind << zoom;
    }

    // Every tab as it opens.
    void captionsClear()
    {
        QFETCH(CalcKind, kind);
        QFETCH(int, zoom);
        Kalmora main;
        main.setZoom(zoom);
        QVERIFY(showMain(main));
        openByMenu(main, kind);
        CalcWindow *window = main.calcWindow(kind);
        QVERIFY(window);
        auto *tabs = window->findChild<TabControl *>();
        QVERIFY(tabs);
        QStringList covered;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            covered << coveredWords(tabs->page(i));
        }
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral("; "))));
    }

    // The prompts of the simple-interest tab once written, over the fields
    // that stand in their boxes.
    void simplePromptsClear_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("zoom");
        for (int zoom : {100, 200}) {
            QTest::addRow("Intérêts at %d %%", zoom) << QStringLiteral("Option1") << zoom;
            QTest::addRow("Temps at %d %%", zoom) << QStringLiteral("Option2") << zoom;
        }
    }

    void simplePromptsClear()
    {
        QFETCH(QString, option);
        QFETCH(int, zoom);
        Kalmora main;
        main.setZoom(zoom);
        QVERIFY(showMain(main));
        openByMenu(main, CalcKind::Financier);
        CalcWindow *window = main.calcWindow(CalcKind::Financier);
        QVERIFY(window);
        auto *tabs = window->findChild<TabControl *>();
        tabs->setCurrentIndex(3);
        QApplication::processEvents();
        window->findChild<QAbstractButton *>(option)->click();
        QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("MaskEdBox1")), QStringLiteral("100000"));
        QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("MaskEdBox2")), QStringLiteral("0500"));
        QVERIFY(!window->findChild<ClickLabel *>(QStringLiteral("Label41"))->text().isEmpty());
        const QStringList covered = coveredWords(tabs->page(3));
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TstOverlaps)
#include "tst_overlaps.moc"
