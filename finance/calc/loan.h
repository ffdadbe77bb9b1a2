// A loan repaid by equal monthly payments: the payment, what it costs, and
// the monthly repayment table.
#pragma once

#include "common/core/money.h"
#include "common/core/working.h"

#include <QDate>

#include <optional>
#include <vector>

namespace kalmora::finance {

// The longest loan the table lays out: 99 years.
constexpr double kMaxLoanMonths = 1188;

// The patterns of the months and of the rates, yearly and monthly.
inline const QString kLoanMonthsPattern = QStringLiteral("#,###");
inline const QString kLoanRatePattern = QStringLiteral("Percent");

struct LoanMonths {
    double months = 0;   // 12 a year
    Working working;
};
LoanMonths loanMonths(double years);

struct LoanMonthlyRate {
    double monthly = 0;   // a twelfth of the yearly rate, a fraction
    Working working;
};
// `yearlyRate` is a fraction (0.09 for 9 %).
LoanMonthlyRate loanMonthlyRate(double yearlyRate);

struct LoanPayment {
    Money firstInterest;   // (amount x rate) / 12
    Money payment;         // firstInterest / (1 - (1 + rate / 12)^-months)
    Money totalRepaid;     // months x payment
    Money cost;            // totalRepaid - amount
    Working working;
};

// `yearlyRate` is a fraction (0.09 for 9 %). No value unless the months are a
// whole number from 1 to kMaxLoanMonths and the payment is defined (a rate of
// 0 gives 0 / 0). Throws Overflow.
std::optional<LoanPayment> loanPayment(Money amount, double yearlyRate, double months);

struct LoanRow {
    QDate date;
    int month = 0;         // 1 for the first period
    Money base, interest, amortisation, remaining;
};

// One row per month from `entryDate`, the payment being the same every month:
// each month's interest on the capital left, the rest of the payment repaying
// the capital. Throws Overflow.
std::vector<LoanRow> loanRows(Money amount, double yearlyRate, const LoanPayment &payment, int months,
                              const QDate &entryDate);

// The working of `row` of the table of loanRows, by the code that laid it out
// from its capital due.
Working loanRowWorking(const LoanRow &row, double yearlyRate, const LoanPayment &payment);

} // namespace kalmora::finance
