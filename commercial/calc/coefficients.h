// Two successive rates of reduction ("minoration") or increase
// ("majoration") combined into one coefficient or one cumulated rate, and a
// rate on the net turned into the rate and coefficient on the gross.
#pragma once

namespace kalmora::commercial {

// Rates are in percent. Each formula is evaluated left to right in doubles,
// as the course writes it.

// (100 − t1) / 100 × (100 − t2) / 100
double minorationCoefficientOf(double t1, double t2);
// (100 + t1) / 100 × (100 + t2) / 100
double majorationCoefficientOf(double t1, double t2);
// (t1 + t2) − (t1 × t2) / 100
double cumulatedMinorationRateOf(double t1, double t2);
// (t1 + t2) + (t1 × t2) / 100
double cumulatedMajorationRateOf(double t1, double t2);

// The largest rate on the net that has a rate on the gross here.
inline constexpr double kMaxRateOnNet = 66.6666;

struct GrossRate {
    bool accepted = false;      // false above kMaxRateOnNet
    double rateOnGross = 0;     // (t × 100) / (100 − t), in percent
    double coefficient = 0;     // 100 / (100 − t): turns a net amount into its gross
};

GrossRate grossRateOf(double rateOnNet);

} // namespace kalmora::commercial
