/*
 * Turns numbers into the text used in the workings, with up to six decimals for plain numbers and
 * two to six for francs.
 */
#include "bank/calc/figures.h"

#include "common/core/format.h"

namespace kalmora::bank {

QString numberText(double value)
{
    QString text = formatNumber(value, QStringLiteral("#,##0.######"));
    if (text.endsWith(u','))   // a whole value leaves the decimal comma alone
        text.chop(1);
    return text;
}

QString francsText(double value) { return formatNumber(value, QStringLiteral("#,##0.00#### F")); }

QString rateText(double ratePercent) { return formatNumber(ratePercent, QStringLiteral("0.00")) + QStringLiteral(" %"); }

// Brackets a negative figure so that its sign does not run into the operator before it, as in "3 −
// (-5)".
QString operand(const QString &figure)
{
    return figure.startsWith(u'-') ? QStringLiteral("(%1)").arg(figure) : figure;
}

} // namespace kalmora::bank
