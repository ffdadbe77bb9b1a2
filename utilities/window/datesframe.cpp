/*
 * Takes two dates from six counters and shows the distance between them in six units. The counters
 * are unlocked one after another, day, month and year of the earlier date, then the same for the
 * later one, each click keeping the text picked. The last click turns the six texts into numbers,
 * hands them to dateCounts() and shows the results. fillYears() has to run first, as the year
 * counters start out empty.
 */
#include "utilities/window/datesframe.h"
#include "utilities/window/controls.h"
#include "utilities/calc/datecounts.h"

#include "common/ui/fields.h"
#include "common/ui/formrows.h"
#include "common/core/readers.h"
#include "common/ui/widgets.h"

#include <QGroupBox>

namespace kalmora::utilities {

namespace {
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2099;
}

DatesFrame::DatesFrame(CalcWindow &window, QWidget *page) : QObject(page), m_working(window)
{
    QGroupBox *f = utilityFrame(page, "SSFrame10", QStringLiteral("Dates"), 5640, 420, 5415, 6795);
    label(f, "Label42", QStringLiteral("Veuillez donner la date antérieure et cliquer dans les compteurs."), 120, 300,
          5160, 480)
        ->setWordWrap(true);
    List5 = counter(f, "List5", 600, 900, 900, numbersFromTo(1, 31));
    List6 = counter(f, "List6", 1800, 900, 900, numbersFromTo(1, 12));
    List3 = counter(f, "List3", 3000, 900, 1200);
    label(f, "Label43", QStringLiteral("Veuillez donner la date postérieure et cliquer dans les compteurs."), 120,
          1500, 5160, 480)
        ->setWordWrap(true);
    List7 = counter(f, "List7", 600, 2100, 900, numbersFromTo(1, 31));
    List8 = counter(f, "List8", 1800, 2100, 900, numbersFromTo(1, 12));
    List4 = counter(f, "List4", 3000, 2100, 1200);
    // List5 alone starts enabled; the click handlers open the rest in the order of this list, so
    // the other five picks are made before List4 can be clicked.
    for (ListBox *list : {List6, List3, List7, List8, List4})
        list->setEnabled(false);

    const char *names[6][2] = {{"Label44", "Text28"}, {"Label45", "Text29"}, {"Label46", "Text30"},
                               {"Label47", "Text31"}, {"Label48", "Text32"}, {"Label49", "Text33"}};
    // The order must match the texts of DateCounts, which list4Click() writes by the same index.
    const QString captions[6] = {QStringLiteral("Nombre de jours :"), QStringLiteral("Nombre de mois :"),
                                 QStringLiteral("Nombre d'années :"), QStringLiteral("Nombre de trimestres :"),
                                 QStringLiteral("Numéro de la semaine ou nombre de semaines : "),
                                 QStringLiteral("Nombre d'heures :")};
    const FormRows rows{.parent = f, .firstTop = 2820, .pitch = 600, .captions = {120, 3840, 435, -60},
                        .fields = {4020, 1260, 315, 0}, .units = {}, .wrapCaptions = true};
    for (int i = 0; i < 6; ++i) {
        ClickLabel *caption = rows.caption(QString::fromLatin1(names[i][0]), captions[i], i);
        TextBox *count = rows.field(QString::fromLatin1(names[i][1]), i);
        // Caption and field stay hidden until list4Click() has a result to show.
        caption->hide();
        count->hide();
        m_captions << caption;
        m_countFields << count;
    }

    connect(List5, &ListBox::clicked, this, &DatesFrame::list5Click);
    connect(List6, &ListBox::clicked, this, &DatesFrame::list6Click);
    connect(List3, &ListBox::clicked, this, &DatesFrame::list3Click);
    connect(List7, &ListBox::clicked, this, &DatesFrame::list7Click);
    connect(List8, &ListBox::clicked, this, &DatesFrame::list8Click);
    connect(List4, &ListBox::clicked, this, &DatesFrame::list4Click);
}

void DatesFrame::fillYears()
{
    // Call this once: items are appended, so a second call would list each year twice. Both ends
    // count, giving 2099 - 1900 + 1 = 200 items.
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        List3->addItem(QString::number(year));
        List4->addItem(QString::number(year));
    }
}

void DatesFrame::list5Click()
{
    m_earlierDay = List5->selectedText();
    // A counter once enabled stays enabled, so an earlier pick can be changed later; the results
    // follow at the next click in List4.
    List6->setEnabled(true);
}

void DatesFrame::list6Click()
{
    m_earlierMonth = List6->selectedText();
    List3->setEnabled(true);
}

void DatesFrame::list3Click()
{
    m_earlierYear = List3->selectedText();
    List7->setEnabled(true);
}

void DatesFrame::list7Click()
{
    m_laterDay = List7->selectedText();
    List8->setEnabled(true);
}

void DatesFrame::list8Click()
{
    m_laterMonth = List8->selectedText();
    List4->setEnabled(true);
}

void DatesFrame::list4Click()
{
    m_laterYear = List4->selectedText();
    // Text that cannot be read as a whole number counts as 0.
    const auto whole = [](const QString &text) { return regionalReadInteger(text).value_or(0); };
    // DatePick takes year, month and day, the reverse of the order in which they are picked.
    m_counts = dateCounts(DatePick{whole(m_earlierYear), whole(m_earlierMonth), whole(m_earlierDay)},
                          DatePick{whole(m_laterYear), whole(m_laterMonth), whole(m_laterDay)});
    m_earlierDate = m_counts.earlier;
    m_laterDate = m_counts.later;
    for (int i = 0; i < 6; ++i) {
        m_captions[i]->show();
        m_countFields[i]->show();
        m_countFields[i]->write(m_counts.texts[std::size_t(i)]);
    }
    m_working.publish(m_counts.working);
}

} // namespace kalmora::utilities
