/*
 * Splits an amount including tax into the amount excluding tax and the tax it contains. Typing the
 * amount opens the two rate options, and a click on one runs compute with the matching rate. The
 * results go to the two text fields and the working of the calculation to the window.
 */
#include "commercial/window/montantstab.h"
#include "commercial/window/commercialwindow.h"
#include "commercial/calc/vat.h"

#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/ui/maskedbox.h"
#include "common/ui/guarded.h"
#include "common/ui/widgets.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace kalmora::commercial {

MontantsTab::MontantsTab(Commercial &window, QWidget *page) : QObject(page), m_window(window)
{
    auto *prompt = label(page, "Label1(0)", QStringLiteral("Veuillez taper le montant TTC."), 1320, 1320, 1800, 495, true);
    prompt->setAlignment(Qt::AlignCenter);
    MaskEdBox1 = maskedBox(page, "MaskEdBox1", QStringLiteral("# ### ### ### ###,## F"), 3240, 1560, 1815, 255);
    label(page, "Label3", QStringLiteral("Choisissez le taux de TVA."), 1320, 2280, 3600, 255);
    Option2 = optionButton(page, "Option2", QStringLiteral("Taux à 5,50 %."), 3480, 2760, 1815, 255);
    Option1 = optionButton(page, "Option1", QStringLiteral("Taux à 20,60 %."), 3480, 3240, 1815, 255);
    Option1->setEnabled(false);
    Option2->setEnabled(false);
    // Joining the window's group makes these options exclude those of the other tabs too. By
    // parent alone, Qt would limit the exclusion to the buttons of one page.
    window.options()->addButton(Option1);
    window.options()->addButton(Option2);
    label(page, "Label4", QStringLiteral("Le montant HT est :"), 1320, 4260, 1800, 255);
    Text2 = textBox(page, "Text2", 3240, 4200, 1815, 285);
    label(page, "Label6", QStringLiteral("Le montant de TVA est :"), 1320, 5100, 1900, 255);
    Text3 = textBox(page, "Text3", 3240, 5040, 1815, 285);
    raisedBox(page, 960, 1080, 5760, 6000,
              {QStringLiteral("Line1"), QStringLiteral("Line2"), QStringLiteral("Line3"), QStringLiteral("Line4")});

    connect(MaskEdBox1, &MaskEdBox::changed, this, &MontantsTab::maskEdBox1Change);
    connect(Option1, &QRadioButton::clicked, this, &MontantsTab::option1Click);
    connect(Option2, &QRadioButton::clicked, this, &MontantsTab::option2Click);
}

// Typing only opens the options. The results shown stay those of the last click until a rate is
// clicked again.
void MontantsTab::maskEdBox1Change()
{
    Option1->setEnabled(true);
    Option2->setEnabled(true);
}

void MontantsTab::option1Click() { compute(kStandardVatRate); }

void MontantsTab::option2Click() { compute(kReducedVatRate); }

void MontantsTab::compute(double ratePercent)
{
    Working working;
    // The three members are assigned after both the reading and the split, so if either throws
    // they keep the figures of the previous click, still consistent with each other. For example,
    // 120,60 at 20.6 gives 120.60 x 100 / 120.6 = 100,00 excluding tax and 120.60 x 20.6 / 120.6 =
    // 20,60 of tax.
    const bool fits = withinMoneyRange([&] {
        const Money inclTax = MaskEdBox1->amount();
        VatSplit split = splitInclusiveAmount(inclTax, ratePercent);
        amountInclTax = inclTax;
        amountExclTax = split.exclTax;
        vatAmount = split.vat;
        // The split is local to the lambda, so its working is moved out to outlive it.
        working = std::move(split.working);
    });
    if (!fits)
        return;
    Text2->write(formatMoney(amountExclTax));
    Text3->write(formatMoney(vatAmount));
    m_window.setWorking(working);
}

} // namespace kalmora::commercial
