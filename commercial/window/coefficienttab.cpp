/*
 * Builds the tab that turns two successive rates into one multiplying coefficient, and handles its
 * events. A change of the first rate opens the two options, and a click on either passes both rate
 * boxes to combineTwoRates with the calculation to use. The result goes to CommercialState, where
 * "Prix de vente" picks it up, and to the field of that option.
 */
#include "commercial/window/coefficienttab.h"
#include "commercial/calc/coefficients.h"
#include "commercial/window/commercialwindow.h"
#include "commercial/window/tabcontrols.h"

#include "common/ui/fields.h"
#include "common/ui/maskedbox.h"
#include "common/ui/widgets.h"

#include <QRadioButton>

namespace kalmora::commercial {

// The page is the QObject parent, so Qt deletes the tab with its page. The window is held by
// reference and must outlive the tab.
CoefficientTab::CoefficientTab(Commercial &window, QWidget *page) : QObject(page), m_window(window)
{
    titleLabel(page, "Label5",
               QStringLiteral("Coefficient des taux de minoration et/ou majoration sur achat ou vente."), 480, 840,
               7335);
    label(page, "Label7", QStringLiteral("Veuillez entrer le premier taux :"), 1920, 1680, 1335, 585, true);
    MaskEdBox2 = maskedBox(page, "MaskEdBox2", QStringLiteral("##,## %"), 3360, 1800, 975, 255);
    label(page, "Label8", QStringLiteral("Veuillez entrer le deuxième taux :"), 1920, 2280, 1335, 585, true);
    MaskEdBox3 = maskedBox(page, "MaskEdBox3", QStringLiteral("##,## %"), 3360, 2400, 975, 255);
    Option13 = windowOption(window, page, "Option13", QStringLiteral("Minoration."), 1560, 3480, 1455, false);
    Option14 = windowOption(window, page, "Option14", QStringLiteral("Majoration."), 3240, 3480, 1455, false);
    label(page, "Label9(0)", QStringLiteral("Coefficient des minorations :"), 1440, 4560, 2145, 255);
    Text6[0] = textBox(page, "Text6(0)", 3600, 4440, 1215, 285);
    label(page, "Label9(1)", QStringLiteral("Coefficient des majorations :"), 1440, 5040, 2145, 255);
    Text6[1] = textBox(page, "Text6(1)", 3600, 4920, 1215, 285);
    // A disabled field takes no typing, so both start as pure outputs.
    for (TextBox *result : Text6)
        result->setEnabled(false);
    raisedBox(page, 1080, 1440, 4920, 5520,
              {QStringLiteral("Line5"), QStringLiteral("Line6(0)"), QStringLiteral("Line7(0)"),
               QStringLiteral("Line8")});

    // MaskEdBox3 has no such connection: typing the second rate neither opens the options nor
    // recomputes, and its value counts at the next click.
    connect(MaskEdBox2, &MaskEdBox::changed, this, &CoefficientTab::maskEdBox2Change);
    connect(Option13, &QRadioButton::clicked, this, &CoefficientTab::option13Click);
    connect(Option14, &QRadioButton::clicked, this, &CoefficientTab::option14Click);
}

// Only the first rate opens the options; the second may stay empty (zero).
void CoefficientTab::maskEdBox2Change()
{
    Option13->setEnabled(true);
    Option14->setEnabled(true);
}

// The function pointer picks the formula and the member pointer picks where in CommercialState the
// result is kept. These two and the field must belong to the same option, since the compiler would
// accept a mix of minoration and majoration.
void CoefficientTab::option13Click()
{
    combineTwoRates(m_window, MaskEdBox2, MaskEdBox3, &minorationCoefficientOf, &CommercialState::minorationCoefficient,
                    Text6[0], kCoefficientPattern);
}

void CoefficientTab::option14Click()
{
    combineTwoRates(m_window, MaskEdBox2, MaskEdBox3, &majorationCoefficientOf, &CommercialState::majorationCoefficient,
                    Text6[1], kCoefficientPattern);
}

} // namespace kalmora::commercial
