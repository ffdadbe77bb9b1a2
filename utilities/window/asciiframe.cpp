/*
 * Links two lists, one of characters and one of codes, to a lookup in the code page. A click in
 * either list finds the entry for the picked item, writes the answer in the field beside it and
 * publishes the working. The lists are empty after construction and need fillCounters before they
 * are of use.
 */
#include "utilities/window/asciiframe.h"
#include "utilities/calc/codepage.h"
#include "utilities/window/controls.h"

#include "common/ui/fields.h"
#include "common/ui/formrows.h"
#include "common/core/readers.h"
#include "common/ui/widgets.h"

#include <QGroupBox>

namespace kalmora::utilities {

namespace {
// Code 32 is the space, which would look like a blank item, so the lists begin just after it. Both
// lists use these bounds, which gives 255 − 33 + 1 = 223 items each.
constexpr int kFirstCode = 33;
constexpr int kLastCode = 255;
}

AsciiFrame::AsciiFrame(CalcWindow &window, QWidget *page) : QObject(page), m_working(window)
{
    QGroupBox *f = utilityFrame(page, "SSFrame3", QStringLiteral(" ASCII ou CHR$ "), 120, 2040, 5400, 2280);
    const FormRows rows{.parent = f, .firstTop = 360, .pitch = 510, .captions = {120, 3900, 480, -83},
                        .fields = {4200, 1050, 315, 0}, .units = {}, .wrapCaptions = true};
    rows.caption("Label5", QStringLiteral("Veuillez choisir un caractère puis cliquer dans le compteur."), 0);
    List1 = counter(f, "List1", rows.fields.left, rows.top(0), rows.fields.width);
    rows.caption("Label6", QStringLiteral("Le code ASCII du caractère est :"), 1);
    Text8 = rows.field("Text8", 1);
    rows.caption("Label7", QStringLiteral("Veuillez choisir un nombre puis cliquer dans le compteur."), 2);
    List2 = counter(f, "List2", rows.fields.left, rows.top(2), rows.fields.width);
    rows.caption("Label8", QStringLiteral("Le code ASCII correspond au caractère :"), 3);
    Text10 = rows.field("Text10", 3);
    Text10->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    connect(List1, &ListBox::clicked, this, &AsciiFrame::list1Click);
    connect(List2, &ListBox::clicked, this, &AsciiFrame::list2Click);
}

// Appends without clearing, so a second call would list everything twice.
void AsciiFrame::fillCounters()
{
    // Each character item keeps its code: the five codes the code page
    // leaves undefined all show the replacement character.
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        // Passing List1 as the parent both adds the item and gives the list its ownership.
        auto *item = new QListWidgetItem(QString(codePageCharacter(code)), List1);
        item->setData(Qt::UserRole, code);
    }
    List2->addItems(numbersFromTo(kFirstCode, kLastCode));
}

void AsciiFrame::list1Click()
{
    const QListWidgetItem *item = List1->currentItem();
    // An item can stay current after being deselected, so being current is not enough to count as
    // picked.
    if (item && item->isSelected()) {
        // The lookup starts from the stored code, not from the text shown, since several items may
        // look the same.
        const CodePageEntry entry = codePageEntry(item->data(Qt::UserRole).toInt(), LookUp::CodeOfCharacter);
        Text8->write(QString::number(entry.code));
        m_working.publish(entry.working);
    }
}

void AsciiFrame::list2Click()
{
    // When the selected text gives no integer, the field and the published working are left as
    // they were.
    if (const auto code = regionalReadInteger(List2->selectedText())) {
        const CodePageEntry entry = codePageEntry(*code, LookUp::CharacterOfCode);
        Text10->write(QString(entry.character));
        m_working.publish(entry.working);
    }
}

} // namespace kalmora::utilities
