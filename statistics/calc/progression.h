// Arithmetic and geometric progressions: the common difference or ratio
// (the "raison"), the rank of a term, the terms between two given ones, the
// n-th term and the sum, each from the values the window keeps for its two
// progression tabs. A number a calculation writes into a field is its plain
// text, and the later steps of the same calculation use that text read back,
// as the user sees it, not the exact number.
#pragma once

#include "common/core/working.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kalmora::statistics {

// A value kept for the progression tabs: nothing until its field first
// changes, then the field's text as last changed. Nothing counts as 0; an
// empty or non-numeric text has no value.
using Stored = std::optional<QString>;

// The five values both tabs share; typing on either tab overwrites them.
struct ProgressionValues {
    Stored firstTerm;   // u1
    Stored nthTerm;     // un, the known or last term
    Stored nthRank;     // n, the rank of un
    Stored raison;      // r
    Stored termCount;   // the terms inscribed between u1 and un, or the total count N
};

enum class Progression { Arithmetic, Geometric };
enum class Calculation { Raison, Rank, Terms, NthTerm, Sum };

// What a list of terms is made from: u1 and r as the calculation used them.
struct TermRule {
    Progression progression = Progression::Arithmetic;
    double firstTerm = 0;
    double raison = 0;
};

// The working of the term of index `index` (rank index + 1) of a list made
// by `rule`, from the very code that lists it; empty when it has no value.
Working termWorking(const TermRule &rule, int index);

// What a calculation writes: the plain text of each number for the fields it
// fills (none for the others), and the terms it lists.
struct ProgressionResult {
    std::optional<QString> nthTerm, nthRank, raison, termCount;
    QString termSum;
    double termSumValue = 0;
    std::optional<double> lastTerm;   // computed by the arithmetic calculations and both sums
    int columns = 0;                  // the number of terms rounded, halves to even
    QStringList terms;                // u1, then each term while its index i <= n - 1
    TermRule rule;                    // how the terms were listed
    Working working;                  // every value written, in the order written
};

// The largest number of terms a list can take.
inline constexpr double kMaxTerms = 32767;

// std::nullopt when the calculation is impossible with these values: an
// empty or non-numeric value, a division by zero, the logarithm of a value
// not above zero, a fractional power of a negative number, a number of terms
// below 1 or above kMaxTerms, or a result beyond what a double holds.
std::optional<ProgressionResult> calculate(Progression progression, Calculation calculation,
                                           const ProgressionValues &values);

} // namespace kalmora::statistics
