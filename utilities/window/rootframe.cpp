#include "utilities/window/rootframe.h"
#include "utilities/window/controls.h"
#include "utilities/calc/numberfunctions.h"

#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/core/readers.h"
#include "common/ui/widgets.h"

#include <QGroupBox>

namespace kalmora::utilities {

RootFrame::RootFrame(CalcWindow &window, QWidget *page) : QObject(page), m_working(window)
{
    QGroupBox *f = utilityFrame(page, "SSFrame4", QStringLiteral(" Fonction racine carrée "), 1200, 3840, 8775, 2400);
    label(f, "Label9", QStringLiteral("Veuillez donner un nombre."), 360, 480, 4320, 255);
    Text11 = textBox(f, "Text11", 360, 780, 4320, 315);
    label(f, "Label10", QStringLiteral("La racine carrée est :"), 360, 1320, 4320, 255);
    Text12 = textBox(f, "Text12", 360, 1620, 4320, 315);

    connect(Text11, &TextBox::changed, this, &RootFrame::text11Change);
}

// An empty field, a text that is no number yet and a negative number have
// no root: the result stays empty. Only a number has a working.
void RootFrame::text11Change()
{
    const auto x = regionalRead(Text11->text());
    if (!x) {
        Text12->write(QString());
        m_working.withdraw();
        return;
    }
    const NumberResult root = squareRoot(*x);
    Text12->write(root.value ? plainText(*root.value) : QString());
    m_working.publish(root.working);
}

} // namespace kalmora::utilities
