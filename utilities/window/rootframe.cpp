#include "utilities/window/rootframe.h"
#include "utilities/window/controls.h"
#include "utilities/calc/numberfunctions.h"

#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/core/readers.h"
#include "common/ui/widgets.h"

#include <QGroupBox>

namespace kalmora::utilities {

RootFrame::RootFrame(QWidget *page) : QObject(page)
{
    QGroupBox *f = utilityFrame(page, "SSFrame4", QStringLiteral(" Fonction racine carrée "), 1200, 3840, 8775, 2400);
    label(f, "Label9", QStringLiteral("Veuillez donner un nombre."), 360, 480, 4320, 255);
    Text11 = textBox(f, "Text11", 360, 780, 4320, 315);
    label(f, "Label10", QStringLiteral("La racine carrée est :"), 360, 1320, 4320, 255);
    Text12 = textBox(f, "Text12", 360, 1620, 4320, 315);

    connect(Text11, &TextBox::changed, this, &RootFrame::text11Change);
}

// An empty field, a text that is no number yet and a negative number have
// no root: the result stays empty.
void RootFrame::text11Change()
{
    const auto x = regionalRead(Text11->text());
    const auto root = x ? squareRoot(*x) : std::nullopt;
    Text12->write(root ? plainText(*root) : QString());
}

} // namespace kalmora::utilities
