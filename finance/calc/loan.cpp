#include "finance/calc/loan.h"

#include "finance/calc/entrydate.h"

#include <cmath>

namespace kalmora::finance {

std::optional<LoanPayment> loanPayment(Money amount, double yearlyRate, double months)
{
    if (!(months >= 1 && months <= kMaxLoanMonths) || std::floor(months) != months)
        return std::nullopt;
    LoanPayment p;
    p.firstInterest = Money::fromNumber((amount.toNumber() * yearlyRate) / 12);
    const double divisor = 1 - std::pow(1 + yearlyRate / 12, -months);
    const double payment = p.firstInterest.toNumber() / divisor;
    if (!std::isfinite(payment))
        return std::nullopt;
    p.payment = Money::fromNumber(payment);
    p.totalRepaid = p.payment * std::int64_t(months);
    p.cost = p.totalRepaid - amount;
    return p;
}

std::vector<LoanRow> loanRows(Money amount, double yearlyRate, const LoanPayment &payment, int months,
                              const QDate &entryDate)
{
    std::vector<LoanRow> rows;
    rows.reserve(std::size_t(std::max(months, 0)));
    Money base = amount;
    Money interest = payment.firstInterest;
    Money amortisation = payment.payment - interest;
    Money remaining = amount - amortisation;
    for (int k = 0; k < months; ++k) {
        rows.push_back({addCalendarMonths(entryDate, k), k + 1, base, interest, amortisation, remaining});
        base = remaining;
        interest = Money::fromNumber((base.toNumber() * yearlyRate) / 12);
        amortisation = payment.payment - interest;
        remaining = base - amortisation;
    }
    return rows;
}

} // namespace kalmora::finance
