/*
 * Holds the fixed table of window designs and works out the background gradient. bandColour
 * multiplies the steps found through windowDesign by the band number, while bandSize and bandAt
 * work on plain numbers in twips. A caller gets the size from bandSize and hands it to bandAt, so
 * that both speak of the same bands.
 */
#include "app/frame/windowdesigns.h"

#include "common/core/money.h"

#include <algorithm>

namespace kalmora {

// The table is built at the first call and lasts as long as the program, so callers may keep the
// reference.
const WindowDesign &windowDesign(CalcKind kind)
{
    // The rows must stay in the order of CalcKind, whose value is the index. Only Utilités sets
    // the last gradient field; the others keep its default, false.
    static const WindowDesign designs[] = {
        {QStringLiteral("Bancaire"), QStringLiteral(" Calculs bancaires."), QStringLiteral("mnuBancaire"),
         QStringLiteral("Calculs bancaires"), QRect(240, 540, 11535, 7215), {128, 128, 0},
         {QStringLiteral("Taux réel - Jours à courir"), QStringLiteral("Equivalence d'effets"),
          QStringLiteral("Valeur actuelle"), QStringLiteral("Crédit")}, 0,
         {3.5, 3, 1}},
        {QStringLiteral("Commercial"), QStringLiteral(" Calculs commerciaux."), QStringLiteral("mnuCommercial"),
         QStringLiteral("Calculs commerciaux"), QRect(1800, 180, 8655, 7575), {0, 128, 0},
         {QStringLiteral("Montants"), QStringLiteral("Coefficient"), QStringLiteral("Taux"),
          QStringLiteral("Taxe"), QStringLiteral("Prix de vente")}, 0,
         {1.25, 2.5, 1}},
        {QStringLiteral("Financier"), QStringLiteral(" Calculs financiers."), QStringLiteral("mnuFinancier"),
         QStringLiteral("Calculs financiers"), QRect(600, 360, 10935, 7575), {192, 0, 192},
         {QStringLiteral("Amortissement linéaire"), QStringLiteral("Amortissement dégressif"),
          QStringLiteral("Prêt"), QStringLiteral("Simples"), QStringLiteral("Composés")}, 2,
         {3.25, 1.5, 3.25}},
        {QStringLiteral("Statistique"), QStringLiteral(" Calculs statistiques."), QStringLiteral("mnuStatistiques"),
         QStringLiteral("Calculs statistiques"), QRect(960, 480, 9975, 6975), {255, 128, 128},
         {QStringLiteral("Tableaux"), QStringLiteral("Suite arithmétique"), QStringLiteral("Suite géométrique")}, 0,
         {5, 2, 2}},
        {QStringLiteral("Utilités"), QStringLiteral(" Calculs utilitaires."), QStringLiteral("mnuUtilité"),
         QStringLiteral("Calculs utilitaires"), QRect(360, 480, 11175, 7335), {0, 0, 255},
         {QStringLiteral("Conversions"), QStringLiteral("Fonctions"), QStringLiteral("Pensions alimentaires"),
          QStringLiteral("Système"), QStringLiteral("Electronique")}, 0,
         {2, 4, 8, true}},
    };
    return designs[static_cast<int>(kind)];
}

// Dividing by 64.0 keeps the fraction for the rounding: 12 000 gives 187.5, then 188, where an
// integer division would give 187.
int bandSize(int outerWidthTwips) { return roundToInteger(outerWidthTwips / 64.0); }

Rgb bandColour(CalcKind kind, int k)
{
    const GradientSteps &steps = windowDesign(kind).gradient;
    // Each band is computed from its number, not from the band before, so roundings do not add up:
    // Bancaire red at band 3 is 10.5, then 10, not three times 4.
    auto r = [k](double step) { return std::min<int>(255, roundToInteger(step * k)); };
    return {r(steps.red), r(steps.green), r(steps.blue)};
}

int bandAt(int xTwips, int yTwips, int bandSizeTwips)
{
    // A width of 32 twips or less gives a band size of 0, which must not reach the division.
    // Negative points are refused here because division truncates towards zero: -50 / 200 would
    // pass for band 0.
    if (bandSizeTwips <= 0 || xTwips < 0 || yTwips < 0)
        return -1;
    const int k = std::max(xTwips / bandSizeTwips, yTwips / bandSizeTwips);
    return k <= 64 ? k : -1;
}

} // namespace kalmora
