#include "finance/calc/depreciation.h"

#include <cmath>

namespace kalmora::finance {

namespace {

bool wholeYearsWithin(double years, double least)
{
    return years >= least && years <= kMaxDepreciationYears && std::floor(years) == years;
}

} // namespace

std::optional<double> straightRate(double years)
{
    if (years == 0 || !std::isfinite(years))
        return std::nullopt;
    return 100 / years;
}

double firstYearDays(double day, double month)
{
    const double months = 13 - month;
    return months * 30 - day + 1;
}

std::optional<StraightLineTable> straightLineTable(Money amount, double years, double day, double month,
                                                   double purchaseYear)
{
    if (!wholeYearsWithin(years, 1))
        return std::nullopt;
    const double rate = 100 / years;
    StraightLineTable table;
    table.firstYearDays = firstYearDays(day, month);
    const double m = amount.toNumber();
    table.firstAnnuity = Money::fromNumber(((m * rate) * table.firstYearDays) / 36000);
    table.fullAnnuity = Money::fromNumber((m * rate) / 100);

    const int n = int(years);
    table.rows.reserve(n + 1);
    table.rows.push_back({1, purchaseYear, amount, table.firstAnnuity, table.firstAnnuity,
                          amount - table.firstAnnuity});
    for (int k = 1; k < n; ++k) {
        const Money cumulated = table.firstAnnuity + table.fullAnnuity * k;
        table.rows.push_back(
            {double(k + 1), purchaseYear + k, amount, table.fullAnnuity, cumulated, amount - cumulated});
    }
    // A prorated first year leaves part of its annuity for a closing row.
    if (table.firstYearDays != 360) {
        table.closingAnnuity = table.fullAnnuity - table.firstAnnuity;
        const Money cumulated = table.rows.back().cumulated + table.closingAnnuity;
        table.rows.push_back(
            {double(n + 1), purchaseYear + n, amount, table.closingAnnuity, cumulated, amount - cumulated});
    }
    return table;
}

double decliningCoefficient(double years, double previous)
{
    if (years > 1 && years <= 4)
        return 1.5;
    if (years > 4 && years <= 6)
        return 2;
    if (years > 6 && years < 99)
        return 2.5;
    return previous;
}

std::optional<double> decliningRate(double coefficient, double years)
{
    if (years == 0 || !std::isfinite(years))
        return std::nullopt;
    return coefficient * (100 / years);
}

std::optional<std::vector<DepreciationRow>> decliningTable(Money amount, double years, double ratePercent,
                                                           double purchaseYear)
{
    if (!wholeYearsWithin(years, kMinDecliningYears))
        return std::nullopt;
    const int n = int(years);
    std::vector<DepreciationRow> rows;
    rows.reserve(n);

    Money base = amount;
    Money annuity = Money::fromNumber((amount.toNumber() * ratePercent) / 100);
    Money cumulated = annuity;
    rows.push_back({1, purchaseYear, base, annuity, cumulated, amount - annuity});
    for (int k = 1; k <= n - 3; ++k) {
        base = base - annuity;
        annuity = Money::fromNumber((base.toNumber() * ratePercent) / 100);
        cumulated = annuity + cumulated;
        rows.push_back({double(k + 1), purchaseYear + k, base, annuity, cumulated, base - annuity});
    }

    // The last two years share what is left; any rounding falls in the last.
    const Money rest = rows.back().netValue;
    const Money half = Money::fromNumber(rest.toNumber() / 2);
    const Money cumulatedHalf = half + cumulated;
    const Money last = rest - half;
    rows.push_back({double(n - 1), purchaseYear + n - 2, rest, half, cumulatedHalf, last});
    rows.push_back({double(n), purchaseYear + n - 1, last, last, last + cumulatedHalf, last - last});
    return rows;
}

} // namespace kalmora::finance
