/*
 * Switches the detail fields of one stage between the coefficient, the rate and no detail at all,
 * writing the figures of the way chosen.
 */
#include "commercial/window/pricedetails.h"
#include "commercial/calc/coefficients.h"

#include "common/ui/fields.h"
#include "common/core/format.h"

#include <QLabel>

#include <initializer_list>

namespace kalmora::commercial {

// The pointers start null and are used without a test, so they must be set first. The list type is
// spelled out because the fields are of two different classes.
void PriceDetails::hideAll()
{
    for (QWidget *field : std::initializer_list<QWidget *>{coefficient, coefficientAmount, rate, rateUnit, rateAmount})
        field->hide();
}

void PriceDetails::showCoefficientWay(double coefficientUsed, Money amount)
{
    rate->hide();
    rateUnit->hide();
    rateAmount->hide();
    coefficient->show();
    coefficient->write(formatNumber(coefficientUsed, kCoefficientPattern));
    coefficientAmount->show();
    coefficientAmount->write(formatMoney(amount));
}

void PriceDetails::showRateWay(double rateUsed, Money amount)
{
    coefficient->hide();
    coefficientAmount->hide();
    rate->show();
    rate->write(formatNumber(rateUsed, kCumulatedRatePattern));
    rateUnit->show();
    rateAmount->show();
    rateAmount->write(formatMoney(amount));
}

} // namespace kalmora::commercial
