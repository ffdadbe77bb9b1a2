#include "bank/window/joursframe.h"
#include "bank/window/bancairewindow.h"
#include "bank/calc/daystorun.h"

#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/ui/widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace kalmora::bank {

namespace {

// A counter: a list box one item high holding the numbers 1 to `last`.
ListBox *counter(QWidget *frame, const QString &name, int top, int last)
{
    ListBox *list = listBox(frame, name, 3780, top + 120, 555, 270);
    for (int n = 1; n <= last; ++n)
        list->addItem(QString::number(n));
    // Exactly one item shows, whatever the font.
    list->setFixedHeight(list->sizeHintForRow(0) + 2 * list->frameWidth());
    list->setCounter(true);
    return list;
}

ClickLabel *counterLabel(QWidget *frame, const QString &name, const QString &caption, int top)
{
    ClickLabel *prompt = label(frame, name, caption, 120, top, 3540, 510);
    prompt->setWordWrap(true);
    return prompt;
}

} // namespace

JoursFrame::JoursFrame(Bancaire &window, QWidget *page)
    : QObject(page), m_window(window), m_leapYear(new QButtonGroup(this))
{
    QGroupBox *f = frame(page, "Frame2", QStringLiteral("Jours à courir"), 6900, 480, 4515, 6615);

    label(f, "Label39", QStringLiteral(" Est-ce une année bissextile ?"), 120, 375, 2580, 255);
    Option3 = optionButton(f, "Option3", QStringLiteral("Oui."), 2760, 360, 735, 285);
    Option4 = optionButton(f, "Option4", QStringLiteral("Non."), 3540, 360, 795, 285);
    m_leapYear->setExclusive(true);
    m_leapYear->addButton(Option3);
    m_leapYear->addButton(Option4);
    Option4->setChecked(true);

    counterLabel(f, "Label38(0)", QStringLiteral(" Veuillez donner le jour de l'effet puis cliquer dans le compteur."), 1080);
    List1 = counter(f, "List1", 1080, 31);
    counterLabel(f, "Label38(1)", QStringLiteral("Veuillez donner le mois de l'effet puis cliquer dans le compteur."), 2160);
    List2 = counter(f, "List2", 2160, 12);
    counterLabel(f, "Label38(2)", QStringLiteral("Veuillez donner le jour de l'échéance puis cliquer dans le compteur."),
                 3240);
    List3 = counter(f, "List3", 3240, 31);
    counterLabel(f, "Label38(3)", QStringLiteral("Veuillez donner le mois de l'échéance puis cliquer dans le compteur."),
                 4320);
    List4 = counter(f, "List4", 4320, 12);

    label(f, "Label40", QStringLiteral("Nombre de jours à courir :"), 120, 5595, 2220, 255);
    Text34 = textBox(f, "Text34", 2400, 5580, 1100, 285);
    label(f, "Label4(1)", QStringLiteral("j."), 3560, 5595, 255, 255);

    connect(List1, &ListBox::clicked, this, &JoursFrame::list1Click);
    connect(List2, &ListBox::clicked, this, &JoursFrame::list2Click);
    connect(List3, &ListBox::clicked, this, &JoursFrame::list3Click);
    connect(List4, &ListBox::clicked, this, &JoursFrame::list4Click);
}

void JoursFrame::list1Click() { billDay = List1->selectedText(); }

void JoursFrame::list2Click() { billMonth = List2->selectedText(); }

void JoursFrame::list3Click() { dueDay = List3->selectedText(); }

// Only the due month counts the days; until the three other counters have
// been picked there is nothing to count and the result stays empty. A count
// has never been shown then (a picked counter stays picked), so the working
// of the window's last result stays as it is.
void JoursFrame::list4Click()
{
    dueMonth = List4->selectedText();
    if (billDay.isEmpty() || billMonth.isEmpty() || dueDay.isEmpty() || dueMonth.isEmpty()) {
        Text34->write(QString());
        return;
    }
    const DayCount count = bank::daysToRun(billDay.toInt(), billMonth.toInt(), dueDay.toInt(), dueMonth.toInt(),
                                           Option3->isChecked());
    daysToRun = count.days;
    m_window.setWorking(count.working);
    Text34->write(formatNumber(daysToRun, QStringLiteral("###")));
}

} // namespace kalmora::bank
