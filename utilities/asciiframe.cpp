/*
 * Converts both ways between a character and its code, for codes 33 to 255. A click in List1
 * writes the selected character's code in Text8, and a click in List2 writes the selected number's
 * character in Text10; the two directions share no state. The constructor leaves both lists empty,
 * so fillCounters() has to run before a click can give a result.
 */
#include "utilities/asciiframe.h"
#include "utilities/codepage.h"
#include "utilities/controls.h"

#include "common/fields.h"
#include "common/readers.h"
#include "common/widgets.h"

#include <QGroupBox>

namespace kalmora::utilities {

namespace {
constexpr int kFirstCode = 33;
constexpr int kLastCode = 255;
}

AsciiFrame::AsciiFrame(QWidget *page) : QObject(page)
{
    QGroupBox *f = utilityFrame(page, "SSFrame3", QStringLiteral(" ASCII ou CHR$ "), 120, 2040, 5400, 2280);
    // Each caption starts at 120 and is 3900 wide, so it ends at 4020, short of the controls at
    // 4200.
    auto caption = [f](const char *name, const QString &text, int top, int height) {
        label(f, QString::fromLatin1(name), text, 120, top, 3900, height)->setWordWrap(true);
    };
    caption("Label5", QStringLiteral("Veuillez choisir un caractère puis cliquer dans le compteur."), 300, 480);
    List1 = counter(f, "List1", 4200, 360, 1050);
    caption("Label6", QStringLiteral("Le code ASCII du caractère est :"), 900, 285);
    Text8 = textBox(f, "Text8", 4200, 885, 1050, 315);
    caption("Label7", QStringLiteral("Veuillez choisir un nombre puis cliquer dans le compteur."), 1320, 480);
    List2 = counter(f, "List2", 4200, 1380, 1050);
    caption("Label8", QStringLiteral("Le code ASCII correspond au caractère :"), 1920, 285);
    Text10 = textBox(f, "Text10", 4200, 1905, 1050, 315, false);
    Text10->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    connect(List1, &ListBox::clicked, this, &AsciiFrame::list1Click);
    connect(List2, &ListBox::clicked, this, &AsciiFrame::list2Click);
}

void AsciiFrame::fillCounters()
{
    // Each character item keeps its code: the five codes the code page
    // leaves undefined all show the replacement character.
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        // With List1 as its parent, the item is appended to the list and owned by it.
        auto *item = new QListWidgetItem(QString(codePageCharacter(code)), List1);
        item->setData(Qt::UserRole, code);
    }
    List2->addItems(numbersFromTo(kFirstCode, kLastCode));
}

void AsciiFrame::list1Click()
{
    const QListWidgetItem *item = List1->currentItem();
    // A list can keep a current item that is no longer selected, so both are checked before Text8
    // changes.
    if (item && item->isSelected())
        Text8->write(QString::number(item->data(Qt::UserRole).toInt()));
}

void AsciiFrame::list2Click()
{
    // When the selection does not read as an integer, Text10 keeps what it showed.
    if (const auto code = regionalReadInteger(List2->selectedText()))
        Text10->write(QString(codePageCharacter(*code)));
}

} // namespace kalmora::utilities
