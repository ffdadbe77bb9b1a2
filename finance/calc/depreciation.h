// Depreciation tables: straight-line with the first year prorated on a
// 360-day year of twelve 30-day months, and declining-balance whose last two
// years share the remaining net value equally.
#pragma once

#include "common/core/money.h"
#include "common/core/working.h"

#include <optional>
#include <vector>

namespace kalmora::finance {

// The longest table either tab lays out.
constexpr double kMaxDepreciationYears = 999;

// One row of a depreciation table: year number (1 for the first year),
// calendar year, depreciation base, the year's annuity, cumulated annuities
// and net book value at the end of the year.
struct DepreciationRow {
    double yearNumber = 0;
    double calendarYear = 0;
    Money base, annuity, cumulated, netValue;
    friend bool operator==(const DepreciationRow &, const DepreciationRow &) = default;
};

// The patterns of the rate fields: the yearly rate, the monthly rate, and
// the days of the first annuity.
inline const QString kDepreciationRatePattern = QStringLiteral("#0.00");
inline const QString kMonthlyRatePattern = QStringLiteral("0.00");
inline const QString kFirstYearDaysPattern = QStringLiteral("###");

struct StraightRate {
    double yearly = 0;    // per cent a year: 100 / years
    double monthly = 0;   // a twelfth of it
    Working working;
};

// No value for 0 years.
std::optional<StraightRate> straightRate(double years);

// Days of the first annuity: (13 - month) x 30 - day + 1; 360 for 1 January.
double firstYearDays(double day, double month);

struct StraightLineTable {
    Money amount;
    int years = 0;
    double ratePercent = 0, purchaseYear = 0;
    double firstYearDays = 0;
    Money firstAnnuity, fullAnnuity, closingAnnuity;
    std::vector<DepreciationRow> rows;
    Working working;   // the rate, the days and the annuities
};

// The table of `years` rows, plus a closing row carrying the rest of the first
// annuity whenever the first year is prorated (any purchase but on 1 January),
// so that the table ends at net value 0. No table unless the years are a whole
// number from 1 to kMaxDepreciationYears. Throws Overflow.
std::optional<StraightLineTable> straightLineTable(Money amount, double years, double day, double month,
                                                   double purchaseYear);

// The working of row `index` (0 for the first year) of `table`, by the code
// that laid the row out. Empty for an index outside the table.
Working straightLineRowWorking(const StraightLineTable &table, int index);

// Coefficient of the declining rate by duration: 1.5 above 1 and up to 4
// years, 2 above 4 and up to 6, 2.5 above 6 and under 99; any other duration
// keeps `previous`.
double decliningCoefficient(double years, double previous);
// coefficient x (100 / years); no value for 0 years.
std::optional<double> decliningRate(double coefficient, double years);

struct DecliningRate {
    double coefficient = 0;
    std::optional<double> rate;   // per cent a year
    Working working;
};
// The coefficient of `years` (or `previous`) and the rate it gives.
DecliningRate decliningRateOf(double years, double previousCoefficient);

// The fewest years a declining table lays out: the first year and the two
// equal shares.
constexpr double kMinDecliningYears = 3;

struct DecliningTable {
    Money amount;
    double ratePercent = 0, purchaseYear = 0;
    std::vector<DepreciationRow> rows;
    Working working;   // the first annuity and the two equal shares
};

// Each year's annuity is the rate applied to the net value left, the last two
// years share the rest equally. No table unless the years are a whole number
// from 3 to kMaxDepreciationYears. Throws Overflow.
std::optional<DecliningTable> decliningTable(Money amount, double years, double ratePercent, double purchaseYear);

// The working of row `index` (0 for the first year) of `table`, by the code
// that laid the row out from the row before it. Empty for an index outside
// the table.
Working decliningRowWorking(const DecliningTable &table, int index);

} // namespace kalmora::finance
