// Two successive rates of reduction ("minoration") or increase
// ("majoration") combined into one coefficient or one cumulated rate, and a
// rate on the net turned into the rate and coefficient on the gross.
#pragma once

#include "common/core/working.h"

namespace kalmora::commercial {

// How the window shows a coefficient and a cumulated rate.
inline const QString kCoefficientPattern = QStringLiteral("0.00####");
inline const QString kCumulatedRatePattern = QStringLiteral("#0.00");

// A coefficient or a cumulated rate, with its working.
struct CombinedRates {
    double value = 0;
    Working working;
};

// Rates are in percent. Each formula is evaluated left to right in doubles,
// as the course writes it.

// (100 − t1) / 100 × (100 − t2) / 100
CombinedRates minorationCoefficientOf(double t1, double t2);
// (100 + t1) / 100 × (100 + t2) / 100
CombinedRates majorationCoefficientOf(double t1, double t2);
// (t1 + t2) − (t1 × t2) / 100
CombinedRates cumulatedMinorationRateOf(double t1, double t2);
// (t1 + t2) + (t1 × t2) / 100
CombinedRates cumulatedMajorationRateOf(double t1, double t2);

// The largest rate on the net that has a rate on the gross here.
inline constexpr double kMaxRateOnNet = 66.6666;
// How the window shows the coefficient on the gross.
inline const QString kGrossCoefficientPattern = QStringLiteral("#.####");

struct GrossRate {
    bool accepted = false;      // false above kMaxRateOnNet
    double rateOnGross = 0;     // (t × 100) / (100 − t), in percent
    double coefficient = 0;     // 100 / (100 − t): turns a net amount into its gross
    Working working;            // empty when refused
};

GrossRate grossRateOf(double rateOnNet);

} // namespace kalmora::commercial
