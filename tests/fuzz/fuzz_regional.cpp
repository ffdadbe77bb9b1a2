// The regional readings of typed amounts, rates and answers: a value read
// is finite, its plain text reads back, the typed readings agree with one
// another, and no amount written from it is "-0,00 F".
#include "fuzztarget.h"

#include "common/core/format.h"
#include "common/core/readers.h"

#include <cmath>

KALMORA_FUZZ_TARGET(regional)
{
    using namespace kalmora;
    const QString text = fuzz::textOf(data, size);
    const std::optional<double> value = regionalRead(text);
    FUZZ_CHECK(isNumeric(text) == value.has_value(), text);
    const std::optional<Money> money = regionalReadMoney(text);
    const std::optional<std::int16_t> integer = regionalReadInteger(text);
    const std::optional<std::int32_t> whole = regionalReadLong(text);
    if (!value) {
        FUZZ_CHECK(!money && !integer && !whole, text);
        return 0;
    }
    FUZZ_CHECK(std::isfinite(*value), text);
    if (integer)
        FUZZ_CHECK(whole && *whole == *integer, text);
    if (money)
        FUZZ_CHECK(std::fabs(money->toNumber() - *value) <= 0.00005 + std::fabs(*value) * 1e-14, text);
    const QString plain = plainText(*value);
    FUZZ_CHECK(fuzz::showsClean(plain), plain);
    const std::optional<double> again = regionalRead(plain);
    FUZZ_CHECK(again && std::fabs(*again - *value) <= std::fabs(*value) * 1e-14, plain);
    const QString amount = formatNumber(*value, QStringLiteral("#,##0.00 F"));
    FUZZ_CHECK(!amount.startsWith(QStringLiteral("-0,00")) && !amount.contains(u'E'), amount);
    // A money value keeps ten-thousandths: 0,0049999 is 0,0050 F, shown 0,01 F
    // where the number itself shows 0,00 F. Its own text is the number's.
    if (money && std::fabs(*value) < 1e15)
        FUZZ_CHECK(formatMoney(*money) == formatNumber(money->toNumber(), QStringLiteral("#,##0.00 F")), amount);
    return 0;
}
