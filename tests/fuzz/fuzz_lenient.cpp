// The lenient reading of the count and day fields: any text gives a number,
// never NaN, and its plain text shows no "Inf" or "NaN".
#include "fuzztarget.h"

#include "common/core/format.h"
#include "common/core/readers.h"

#include <cmath>

KALMORA_FUZZ_TARGET(lenient)
{
    const QString text = fuzz::textOf(data, size);
    const double value = kalmora::lenientRead(text);
    FUZZ_CHECK(std::isfinite(value), text);
    FUZZ_CHECK(fuzz::showsClean(kalmora::plainText(value)), text);
    return 0;
}
