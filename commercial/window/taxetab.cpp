/*
 * Turns a rate on the net into the rate and coefficient on the gross when the instruction label is
 * clicked. grossRateOf() accepts or refuses the rate read: the two results and the working are
 * then shown together or emptied together. Typing recomputes nothing, so the results shown belong
 * to the last click.
 */
#include "commercial/window/taxetab.h"
#include "commercial/calc/coefficients.h"
#include "commercial/window/commercialwindow.h"
#include "commercial/window/tabcontrols.h"

#include "common/ui/fields.h"
#include "common/core/format.h"
#include "common/ui/maskedbox.h"
#include "common/ui/messages.h"
#include "common/ui/widgets.h"

namespace kalmora::commercial {

TaxeTab::TaxeTab(Commercial &window, QWidget *page) : QObject(page), m_window(window)
{
    ClickLabel *Label15 =
        label(page, "Label15", QStringLiteral("Veuillez d'abord entrer le taux sur le net puis cliquer ici."), 1200,
              1440, 2535, 615, true);
    MaskEdBox6 = maskedBox(page, "MaskEdBox6", QStringLiteral("##,## %"), 3840, 1560, 855, 255);
    label(page, "Label16", QStringLiteral("La taxe sur le brut est :"), 1200, 2520, 1785, 255);
    Text11 = textBox(page, "Text11", 3000, 2400, 585, 285, false);
    label(page, "Label10(6)", QStringLiteral("%."), 3600, 2520, 375, 255);
    label(page, "Label17", QStringLiteral("Le coefficient sur le brut est :"), 1200, 3360, 2145, 255);
    Text12 = textBox(page, "Text12", 3360, 3240, 1215, 285, false);
    raisedBox(page, 720, 960, 4800, 4200,
              {QStringLiteral("Line6(3)"), QStringLiteral("Line6(4)"), QStringLiteral("Line6(5)"),
               QStringLiteral("Line6(6)")});

    Label15->setClickable(true);
    connect(Label15, &ClickLabel::clicked, this, &TaxeTab::label15Click);
}

void TaxeTab::label15Click()
{
    rateOnNet = MaskEdBox6->amountReading();
    const GrossRate gross = grossRateOf(rateOnNet);
    if (!gross.accepted) {
        errorBox(QStringLiteral("Le taux maximum est de 66,6666 %."));
        // Results of an earlier click are emptied, or they would stand beside a rate they don't
        // belong to.
        Text11->write(QString());
        Text12->write(QString());
        m_window.setWorking({});
        return;
    }
    rateOnGross = gross.rateOnGross;
    // Only the text is rounded to a whole percent; rateOnGross keeps its decimals, and the
    // coefficient comes from the formula, not from the rounded rate.
    Text11->write(QString::number(roundToInteger(rateOnGross)));
    Text12->write(formatNumber(gross.coefficient, kGrossCoefficientPattern));
    m_window.setWorking(gross.working);
}

} // namespace kalmora::commercial
