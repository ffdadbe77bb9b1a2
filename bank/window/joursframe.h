// Frame "Jours à courir": the days to run from a bill's day and month to its
// due day and month, picked in four one-line counters.
#pragma once

#include <QObject>
#include <QString>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace kalmora {
class ListBox;
class TextBox;
}

namespace kalmora::bank {

class Bancaire;

class JoursFrame : public QObject {
    Q_OBJECT
public:
    JoursFrame(Bancaire &window, QWidget *page);

    void list1Click();
    void list2Click();
    void list3Click();
    void list4Click();

private:
    Bancaire &m_window;
    // The texts of the picked items, empty until picked.
    QString billDay, billMonth, dueDay, dueMonth;
    double daysToRun = 0;
    QButtonGroup *m_leapYear;
    QRadioButton *Option3;
    QRadioButton *Option4;
    ListBox *List1;
    ListBox *List2;
    ListBox *List3;
    ListBox *List4;
    TextBox *Text34;
};

} // namespace kalmora::bank
