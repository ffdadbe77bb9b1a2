#include "bank/calc/commondate.h"
#include "bank/calc/discount.h"

namespace kalmora::bank {

BillAtCommonDate billDueBefore(const Bill &bill, double ratePercent)
{
    const double a = bill.amount.toNumber();
    const Money value = Money::fromNumber(ratePercent * (bill.days * a) / kYearDaysPercent + a);
    return {value, value - bill.amount};
}

BillAtCommonDate billDueAfter(const Bill &bill, double ratePercent)
{
    const double a = bill.amount.toNumber();
    const Money value = Money::fromNumber(a - ratePercent * (bill.days * a) / kYearDaysPercent);
    return {value, value - bill.amount};
}

std::array<BillAtCommonDate, kBillCount> billsAtCommonDate(const std::array<Bill, kBillCount> &bills,
                                                          double ratePercent)
{
    std::array<BillAtCommonDate, kBillCount> result;
    for (int k = 0; k < kBillCount; ++k)
        result[k] = k < kBillsDueBefore ? billDueBefore(bills[k], ratePercent)
                                        : billDueAfter(bills[k], ratePercent);
    return result;
}

} // namespace kalmora::bank
