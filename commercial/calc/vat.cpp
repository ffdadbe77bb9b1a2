/*
 * Splits an amount including tax into its net and its tax, and writes both divisions into a
 * working.
 */
#include "commercial/calc/vat.h"

#include "common/core/format.h"

namespace kalmora::commercial {

VatSplit splitInclusiveAmount(Money inclTax, double ratePercent)
{
    const double exclFactor = 100.0 / (100.0 + ratePercent);
    const double vatFactor = ratePercent / (100.0 + ratePercent);
    // The two parts are rounded separately; the tax is not the total less the net. At 5.5 %, 1 000
    // gives 947.8673 and 52.1327.
    VatSplit split{Money::fromNumber(exclFactor * inclTax.toNumber()), Money::fromNumber(vatFactor * inclTax.toNumber()), {}};

    const QString incl = formatMoney(inclTax);
    const QString rate = plainText(ratePercent);
    // Already summed, so the figures read "÷ 120,6" where the formula in words says (100 + taux).
    const QString base = plainText(100.0 + ratePercent);
    Working &w = split.working;
    w.title = QStringLiteral("TVA contenue dans un montant TTC");
    w.given(QStringLiteral("Montant TTC"), incl);
    w.given(QStringLiteral("Taux de TVA"), formatNumber(ratePercent, QStringLiteral("0.00")) + QStringLiteral(" %"));
    w.add(QStringLiteral("Montant HT"), QStringLiteral("Montant TTC × 100 ÷ (100 + taux)"),
          QStringLiteral("%1 × 100 ÷ %2").arg(incl, base), formatMoney(split.exclTax), centimeNote(split.exclTax));
    w.add(QStringLiteral("TVA"), QStringLiteral("Montant TTC × taux ÷ (100 + taux)"),
          QStringLiteral("%1 × %2 ÷ %3").arg(incl, rate, base), formatMoney(split.vat), centimeNote(split.vat));
    return split;
}

} // namespace kalmora::commercial
