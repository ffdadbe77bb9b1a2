// Several bills replaced by one settlement at a common due date: the bills
// due before that date gain simple interest up to it, those due after it are
// discounted back to it, on the 360-day year.
#pragma once

#include "common/core/money.h"
#include "common/core/working.h"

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
    Working working;    // the value, then the difference, of bill `number`
};

// Each value is computed as a number and stored as money. Throws Overflow.
// `number` (1 to 5) names the bill in the working.
BillAtCommonDate billDueBefore(const Bill &bill, double ratePercent, int number);
BillAtCommonDate billDueAfter(const Bill &bill, double ratePercent, int number);

// The five bills at the common date, bills 1 and 2 due before it.
std::array<BillAtCommonDate, kBillCount> billsAtCommonDate(const std::array<Bill, kBillCount> &bills,
                                                          double ratePercent);

struct BillsSum {
    Money value;
    Working working;   // one line: the five figures added
};

// The sums of the tab, in exact money arithmetic; each throws Overflow.
// The amounts of the five bills:
BillsSum billTotal(const std::array<Money, kBillCount> &amounts);
// The interests and discounts of the five bills:
BillsSum discountTotal(const std::array<Money, kBillCount> &differences);
// The values at the common date, the settlement:
BillsSum settlementAmount(const std::array<Money, kBillCount> &values);

// The working of a settlement: the rate, each bill's lines, then the total
// of the interests and discounts and the settlement.
Working settlementWorking(double ratePercent, const std::array<Working, kBillCount> &bills,
                          const Working &differences, const Working &settlement);

} // namespace kalmora::bank
