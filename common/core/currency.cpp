/*
 * Keeps the program's chosen currency and puts its sign into patterns and shown texts. Both
 * rewriting functions scan with isMoneySignAt(); the pattern form also accepts "#" before the
 * blank, but leaves a written euro sign alone. setCurrency() stores the choice before raising
 * changed(), so listeners that read it back get the new one.
 */
#include "common/core/currency.h"

namespace kalmora {

namespace {

constexpr QChar kFrancSign = u'F';
constexpr QChar kEuroSign = QChar(0x20AC);

Currency &current()
{
    static Currency chosen = Currency::Francs;
    return chosen;
}

// Whether text[i] is a money sign after an amount (or a pattern's digit
// positions): see withPatternSign() and withCurrencySign().
bool isMoneySignAt(const QString &text, qsizetype i, bool pattern)
{
    const QChar c = text.at(i);
    // The test on i comes first because it guards the reads at i - 1 and i - 2.
    if (i < 2 || text.at(i - 1) != u' ' || !(c == kFrancSign || (!pattern && c == kEuroSign)))
        return false;
    const QChar before = text.at(i - 2);
    if (!before.isDigit() && !(pattern && before == u'#'))
        return false;
    return i + 1 == text.size() || !text.at(i + 1).isLetterOrNumber();
}

QString withSign(const QString &text, bool pattern)
{
    const QChar sign = currencySign().at(0);
    QString out = text;
    // One character replaces one, so the index and length stay valid during the scan.
    for (qsizetype i = 2; i < out.size(); ++i)
        if (out.at(i) != sign && isMoneySignAt(out, i, pattern))
            out[i] = sign;
    return out;
}

} // namespace

Currency currency() { return current(); }

void setCurrency(Currency currency)
{
    if (currency == current())
        return;
    current() = currency;
    emit currencyNotifier().changed();
}

QString currencySign(Currency currency)
{
    return QString(currency == Currency::Euros ? kEuroSign : kFrancSign);
}

CurrencyNotifier &currencyNotifier()
{
    static CurrencyNotifier notifier;
    return notifier;
}

QString withPatternSign(const QString &pattern) { return withSign(pattern, true); }

QString withCurrencySign(const QString &text) { return withSign(text, false); }

std::optional<QString> amountWithoutSign(const QString &shown)
{
    // The shortest amount is three characters, as in "0 F"; chopping two removes the blank and the
    // sign.
    if (shown.size() < 3 || !isMoneySignAt(shown, shown.size() - 1, false))
        return std::nullopt;
    return shown.chopped(2);
}

} // namespace kalmora
