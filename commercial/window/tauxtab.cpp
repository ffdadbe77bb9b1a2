/*
 * Takes two rates and combines them into one cumulated rate, as minorations or as majorations. The
 * options start disabled; a change in either rate field enables both, and a click on one hands the
 * fields, a formula and a place in the window's state to combineTwoRates(). The results live in
 * that state and not in this object.
 */
#include "commercial/window/tauxtab.h"
#include "commercial/calc/coefficients.h"
#include "commercial/window/commercialwindow.h"
#include "commercial/window/tabcontrols.h"

#include "common/ui/fields.h"
#include "common/ui/maskedbox.h"
#include "common/ui/widgets.h"

#include <QRadioButton>

namespace kalmora::commercial {

namespace {
const QString kPercentUnit = QStringLiteral("%.");
}

// The page is the QObject parent and deletes this tab with itself; the window is held by reference
// and must outlive it.
TauxTab::TauxTab(Commercial &window, QWidget *page) : QObject(page), m_window(window)
{
    titleLabel(page, "Label11",
               QStringLiteral("Cumul des taux de minoration et/ou de majoration sur achat ou vente."), 600, 960,
               7335);
    label(page, "Label12", QStringLiteral("Veuillez entrer le premier taux."), 960, 1800, 2175, 495, true);
    MaskEdBox4 = maskedBox(page, "MaskEdBox4", QStringLiteral("##,## % "), 3360, 1920, 975, 255);
    label(page, "Label13", QStringLiteral("Veuillez entrer le deuxième taux."), 960, 2400, 2175, 495, true);
    MaskEdBox5 = maskedBox(page, "MaskEdBox5", QStringLiteral("##,## %"), 3360, 2520, 975, 255);
    Option3 = windowOption(window, page, "Option3", QStringLiteral("Minoration."), 1440, 3240, 1455, false);
    Option4 = windowOption(window, page, "Option4", QStringLiteral("Majoration."), 3240, 3240, 1455, false);
    label(page, "Label14(0)", QStringLiteral("Cumul des taux de minoration :"), 1680, 4560, 2265, 255);
    Text9[0] = textBox(page, "Text9(0)", 3960, 4410, 705, 285);
    label(page, "Label10(4)", kPercentUnit, 4680, 4440, 375, 255);
    label(page, "Label14(1)", QStringLiteral("Cumul des taux de majoration :"), 1680, 5040, 2265, 255);
    Text9[1] = textBox(page, "Text9(1)", 3960, 4920, 705, 285);
    label(page, "Label10(7)", kPercentUnit, 4680, 5040, 375, 255);
    for (TextBox *result : Text9)
        result->setEnabled(false);
    raisedBox(page, 360, 1560, 5280, 5640,
              {QStringLiteral("Line6(1)"), QStringLiteral("Line6(2)"), QStringLiteral("Line7(1)"),
               QStringLiteral("Line7(2)")});

    // Connected last, once the options exist, because both change handlers dereference them.
    connect(MaskEdBox4, &MaskEdBox::changed, this, &TauxTab::maskEdBox4Change);
    connect(MaskEdBox5, &MaskEdBox::changed, this, &TauxTab::maskEdBox5Change);
    connect(Option3, &QRadioButton::clicked, this, &TauxTab::option3Click);
    connect(Option4, &QRadioButton::clicked, this, &TauxTab::option4Click);
}

void TauxTab::maskEdBox4Change() { enableOptions(); }

void TauxTab::maskEdBox5Change() { enableOptions(); }

// One typed rate is enough, as an empty field reads as zero. Nothing here disables the options
// again, even when a field is emptied.
void TauxTab::enableOptions()
{
    Option3->setEnabled(true);
    Option4->setEnabled(true);
}

void TauxTab::option3Click()
{
    // Each option has its own formula, state member and result field, so a click on one leaves the
    // other's last result in place.
    combineTwoRates(m_window, MaskEdBox4, MaskEdBox5, &cumulatedMinorationRateOf, &CommercialState::cumulatedMinorationRate,
                    Text9[0], kCumulatedRatePattern);
}

void TauxTab::option4Click()
{
    combineTwoRates(m_window, MaskEdBox4, MaskEdBox5, &cumulatedMajorationRateOf, &CommercialState::cumulatedMajorationRate,
                    Text9[1], kCumulatedRatePattern);
}

} // namespace kalmora::commercial
