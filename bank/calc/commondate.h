// Several bills replaced by one settlement at a common due date: the bills
// due before that date gain simple interest up to it, those due after it are
// discounted back to it, on the 360-day year.
#pragma once

#include "common/core/money.h"

#include <array>

namespace kalmora::bank {

inline constexpr int kBillCount = 5;
// Bills 1 and 2 fall due before the common date, bills 3 to 5 after it.
inline constexpr int kBillsDueBefore = 2;

struct Bill {
    Money amount;
    double days = 0;   // between the bill's due date and the common date
};

struct BillAtCommonDate {
    Money value;        // worth of the bill at the common date
    Money difference;   // value less amount: interest (+) or discount (-)
};

// Each value is computed as a number and stored as money. Throws Overflow.
BillAtCommonDate billDueBefore(const Bill &bill, double ratePercent);
BillAtCommonDate billDueAfter(const Bill &bill, double ratePercent);

// The five bills at the common date, bills 1 and 2 due before it.
std::array<BillAtCommonDate, kBillCount> billsAtCommonDate(const std::array<Bill, kBillCount> &bills,
                                                          double ratePercent);

} // namespace kalmora::bank
