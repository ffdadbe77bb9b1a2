// The base converter's readings: any text in any base gives a number, which
// the other bases write and read back (a whole number fits 32 bits there).
#include "fuzztarget.h"

#include "utilities/calc/bases.h"

#include <cmath>

KALMORA_FUZZ_TARGET(bases)
{
    using namespace kalmora::utilities;
    const QString text = fuzz::textOf(data, size);
    for (Base base : {Base::None, Base::Hexadecimal, Base::Octal, Base::Decimal}) {
        const double number = readInBase(text, base);
        FUZZ_CHECK(std::isfinite(number), text);
        fitsTyping(text, base);
        for (QChar c : text)
            keyAccepted(c, base);
        for (Base to : {Base::Hexadecimal, Base::Octal, Base::Decimal}) {
            const std::optional<QString> written = textInBase(number, to);
            if (!written)
                continue;
            if (to != Base::Decimal && std::trunc(number) == number)
                FUZZ_CHECK(readInBase(*written, to) == number, *written);
        }
    }
    return 0;
}
