// The progression tabs: the five values as typed (a line each; a line
// holding only "-" stands for a value never typed), read step by step by
// every calculation of both progressions. A calculation gives a result or
// none; a result shows no "Inf" or "NaN", and lists as many terms as it
// counts, never more than a list can take.
#include "fuzztarget.h"

#include "statistics/calc/progression.h"

#include <QStringList>

KALMORA_FUZZ_TARGET(progression)
{
    using namespace kalmora::statistics;
    const QStringList lines = fuzz::textOf(data, size).split(u'\n');
    auto stored = [&lines](int i) -> Stored {
        if (i >= lines.size() || lines.at(i) == u"-")
            return std::nullopt;
        return lines.at(i);
    };
    const ProgressionValues values{stored(0), stored(1), stored(2), stored(3), stored(4)};
    for (Progression progression : {Progression::Arithmetic, Progression::Geometric})
        for (Calculation calculation : {Calculation::Raison, Calculation::Rank, Calculation::Terms,
                                        Calculation::NthTerm, Calculation::Sum}) {
            const std::optional<ProgressionResult> r = calculate(progression, calculation, values);
            if (!r)
                continue;
            FUZZ_CHECK(r->terms.size() <= kMaxTerms, lines.join(u'|'));
            QStringList shown = r->terms;
            for (const std::optional<QString> &text : {r->nthTerm, r->nthRank, r->raison, r->termCount})
                if (text)
                    shown << *text;
            shown << r->termSum;
            for (const QString &text : shown)
                FUZZ_CHECK(fuzz::showsClean(text), text);
        }
    return 0;
}
