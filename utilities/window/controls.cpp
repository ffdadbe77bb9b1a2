#include "utilities/window/controls.h"

#include "app/frame/calcwindow.h"
#include "common/ui/fields.h"
#include "common/ui/widgets.h"

#include <QGroupBox>

namespace kalmora::utilities {

QGroupBox *utilityFrame(QWidget *page, const QString &name, const QString &caption, int left, int top, int width,
                        int height)
{
    QGroupBox *box = frame(page, name, caption, left, top, width, height);
    setTextColour(box, Qt::white);
    return box;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

ListBox *counter(QWidget *parent, const QString &name, int left, int top, int width, const QStringList &items)
{
    ListBox *list = listBox(parent, name, left, top, width, 285);
    list->setCounter(true);   // no item shows as chosen until one is clicked
    // Exactly one item shows, whatever the font; a counter filled later is
    // measured with a stand-in item.
    list->addItem(QStringLiteral("0"));
    list->setFixedHeight(list->sizeHintForRow(0) + 2 * list->frameWidth());
    delete list->takeItem(0);
    list->addItems(items);
    setTextColour(list, Qt::black);   // its arrows, inside a frame of white texts
    return list;
}

QStringList numbersFromTo(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QString::number(n);
    return out;
}

void ToolWorking::publish(const Working &working)
{
    m_published = working;
    m_window.setWorking(working);
}

void ToolWorking::withdraw()
{
    if (!m_published.isEmpty() && m_window.working() == m_published)
        m_window.setWorking({});
    m_published = {};
}

} // namespace kalmora::utilities
