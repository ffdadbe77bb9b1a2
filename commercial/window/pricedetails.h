// The detail fields of one stage of "Prix de vente" (the minoration or the
// majoration): the coefficient used and the amount it gives, or the
// cumulated rate used, its "%." and the amount it gives. Each way of the
// stage shows its own fields and hides those of the two other ways.
#pragma once

#include "common/core/money.h"


namespace kalmora {
class ClickLabel;
class TextBox;
}

namespace kalmora::commercial {

struct PriceDetails {
    TextBox *coefficient = nullptr;
    TextBox *coefficientAmount = nullptr;
    TextBox *rate = nullptr;
    ClickLabel *rateUnit = nullptr;
    TextBox *rateAmount = nullptr;

    void hideAll();
    // The stage by amount: no detail.
    void showAmountWay() { hideAll(); }
    void showCoefficientWay(double coefficientUsed, Money amount);
    void showRateWay(double rateUsed, Money amount);
};

} // namespace kalmora::commercial
