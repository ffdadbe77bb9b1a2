// Frame "Dates": the distance between an earlier and a later date, picked
// in day, month and year counters, in days, months, years, quarters, weeks
// and hours.
#pragma once

#include "utilities/calc/datecounts.h"
#include "utilities/window/controls.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVector>

class QWidget;

namespace kalmora {
class ClickLabel;
class ListBox;
class TextBox;
}

namespace kalmora::utilities {

class DatesFrame : public QObject {
    Q_OBJECT
public:
    DatesFrame(CalcWindow &window, QWidget *page);

    // At window loading: the years 1900 to 2099 into both year counters.
    void fillYears();

    void list5Click();
    void list6Click();
    void list3Click();
    void list7Click();
    void list8Click();
    void list4Click();

private:
    ListBox *List5;
    ListBox *List6;
    ListBox *List3;
    ListBox *List7;
    ListBox *List8;
    ListBox *List4;
    // The six results in order (days to hours) and their captions.
    QVector<ClickLabel *> m_captions;
    QVector<TextBox *> m_countFields;

    QString m_earlierDay, m_earlierMonth, m_earlierYear;
    QString m_laterDay, m_laterMonth, m_laterYear;
    QDate m_earlierDate, m_laterDate;
    DateCounts m_counts;
    ToolWorking m_working;
};

} // namespace kalmora::utilities
