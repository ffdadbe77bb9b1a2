#include "bank/calc/credit.h"

#include <cmath>

namespace kalmora::bank {

namespace {

// The sum of first + j for j = 0, 1, ... while j <= count - 1, in closed
// form so that a huge count typed by mistake costs nothing.
double monthsToRun(double count, double first)
{
    if (!(count - 1 >= 0))
        return 0;
    const double terms = std::floor(count - 1) + 1;
    return terms * first + terms * (terms - 1) / 2;
}

} // namespace

DraftValue draftValue(Money credit, double ratePercent, double draftCount, double firstDueMonth)
{
    DraftValue result;
    result.monthSum = monthsToRun(draftCount, firstDueMonth);
    if (ratePercent == 0)
        return result;
    result.rateFactor = 1200.0 / ratePercent;
    result.draftDenominator = result.rateFactor * draftCount - result.monthSum;
    if (result.draftDenominator == 0 || !std::isfinite(result.draftDenominator))
        return result;
    result.value = Money::fromNumber(result.rateFactor * credit.toNumber() / result.draftDenominator);
    return result;
}

} // namespace kalmora::bank
