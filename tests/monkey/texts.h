// The texts the monkey types, pastes and answers: plausible ones (amounts,
// rates, counts, dates, the largest values) and implausible ones (letters,
// signs, long strings, stray characters).
#pragma once

#include <QString>
#include <random>

namespace monkey {

using Random = std::mt19937_64;

// A whole number from `low` to `high`, both included.
int between(Random &random, int low, int high);
// True with the probability `percent` / 100.
bool chance(Random &random, int percent);

// Something typed into a field: mostly digits for a masked field.
QString typedText(Random &random, bool masked);
// Something pasted over a field's content.
QString pastedText(Random &random, bool masked);
// Something an input method commits: a dead key's accented letter, digits
// of another script, or what a person would type.
QString composedText(Random &random, bool masked);
// An answer to an input box.
QString answerText(Random &random);

} // namespace monkey
