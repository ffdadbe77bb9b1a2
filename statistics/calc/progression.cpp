#include "statistics/calc/progression.h"

#include "common/core/format.h"
#include "common/core/money.h"
#include "common/core/readers.h"

#include <cmath>
#include <functional>

namespace kalmora::statistics {

namespace {

// Thrown inside a calculation that cannot go on; caught once at the top.
struct Impossible {};

double finite(double x)
{
    if (!std::isfinite(x))
        throw Impossible{};
    return x;
}

double valueOf(const Stored &stored)
{
    if (!stored)
        return 0.0;
    const std::optional<double> value = regionalRead(*stored);
    if (!value)
        throw Impossible{};
    return finite(*value);
}

double quotient(double a, double b)
{
    if (b == 0)
        throw Impossible{};
    return finite(a / b);
}

double power(double base, double exponent)
{
    if (base < 0 && std::trunc(exponent) != exponent)
        throw Impossible{};
    if (base == 0 && exponent < 0)
        throw Impossible{};
    return finite(std::pow(base, exponent));
}

double logarithm(double x)
{
    if (!(x > 0))
        throw Impossible{};
    return finite(std::log(x));
}

// A number written into a field: its text, and the value read back from it.
struct Written {
    QString text;
    double value;
};

Written written(double x)
{
    const QString text = plainText(finite(x));
    return {text, valueOf(text)};
}

void listTerms(ProgressionResult &result, double count, const std::function<double(int)> &term)
{
    if (!(count >= 1 && count <= kMaxTerms))
        throw Impossible{};
    result.columns = roundToInteger(count);
    const double last = count - 1;   // the bound is taken once
    for (int i = 0; i <= last; ++i)
        result.terms << plainText(finite(term(i)));
}

// ---- arithmetic: u(i+1) = u(i) + r ----------------------------------------

struct Arithmetic {
    const ProgressionValues &in;
    ProgressionResult out;

    double lastTerm(double u1, double n, double r) { return finite(u1 + finite((n - 1) * r)); }
    double sum(double n, double u1, double last) { return finite(finite(n * finite(u1 + last)) / 2); }

    // The inscribed terms, the last term, the sum and the list for n terms.
    void finish(double u1, double n, double r, bool inscribed = true)
    {
        if (inscribed)
            out.termCount = written(n - 2).text;
        out.lastTerm = lastTerm(u1, n, r);
        const Written s = written(sum(n, u1, *out.lastTerm));
        out.termSum = s.text;
        out.termSumValue = s.value;
        listTerms(out, n, [&](int i) { return u1 + finite(i * r); });
    }

    void raison()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), n = valueOf(in.nthRank);
        const Written r = written(quotient(finite(un - u1), finite(n - 1)));
        out.raison = r.text;
        finish(u1, n, r.value);
    }

    void rank()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), r = valueOf(in.raison);
        const Written n = written(quotient(finite(un - finite(u1 - r)), r));
        out.nthRank = n.text;
        finish(u1, n.value, r);
    }

    void terms()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), k = valueOf(in.termCount);
        const Written r = written(quotient(finite(un - u1), finite(k + 1)));
        out.raison = r.text;
        const Written n = written(k + 2);
        out.nthRank = n.text;
        finish(u1, n.value, r.value, false);
    }

    void nthTerm()
    {
        const double u1 = valueOf(in.firstTerm), n = valueOf(in.nthRank), r = valueOf(in.raison);
        out.nthTerm = written(lastTerm(u1, n, r)).text;
        finish(u1, n, r);
    }

    void sumOfTerms()
    {
        const double u1 = valueOf(in.firstTerm), r = valueOf(in.raison), count = valueOf(in.termCount);
        const double last = lastTerm(u1, count, r);
        const Written s = written(sum(count, u1, last));
        out.termSum = s.text;
        out.termSumValue = s.value;
        out.nthRank = written(count).text;
        out.lastTerm = last;
        out.nthTerm = written(last).text;
        listTerms(out, count, [&](int i) { return u1 + finite(i * r); });
    }
};

// ---- geometric: u(i+1) = u(i) x r -----------------------------------------

struct Geometric {
    const ProgressionValues &in;
    ProgressionResult out;

    // u1 x (r ^ n - 1) / (r - 1), from left to right.
    static double sum(double u1, double r, double n)
    {
        return quotient(finite(u1 * finite(power(r, n) - 1)), finite(r - 1));
    }
    // 1 + ln(un / u1) / ln(r)
    static double rankOf(double u1, double un, double r)
    {
        return finite(1 + quotient(logarithm(quotient(un, u1)), logarithm(r)));
    }

    // The sum and the list for n terms, after the inscribed terms if asked.
    void finish(double u1, double n, double r, bool inscribed = true)
    {
        if (inscribed)
            out.termCount = written(n - 2).text;
        const Written s = written(sum(u1, r, n));
        out.termSum = s.text;
        out.termSumValue = s.value;
        listTerms(out, n, [&](int i) { return finite(u1 * power(r, i)); });
    }

    void raison()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), n = valueOf(in.nthRank);
        const Written r = written(power(quotient(un, u1), quotient(1, finite(n - 1))));
        out.raison = r.text;
        finish(u1, n, r.value);
    }

    void rank()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), r = valueOf(in.raison);
        const Written n = written(rankOf(u1, un, r));
        out.nthRank = n.text;
        finish(u1, n.value, r);
    }

    void terms()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), k = valueOf(in.termCount);
        const Written r = written(power(quotient(un, u1), quotient(1, finite(k + 1))));
        out.raison = r.text;
        const Written n = written(rankOf(u1, un, r.value));
        out.nthRank = n.text;
        finish(u1, n.value, r.value, false);
    }

    void nthTerm()
    {
        const double u1 = valueOf(in.firstTerm), n = valueOf(in.nthRank), r = valueOf(in.raison);
        out.nthTerm = written(finite(u1 * power(r, finite(n - 1)))).text;
        finish(u1, n, r);
    }

    void sumOfTerms()
    {
        const double u1 = valueOf(in.firstTerm), r = valueOf(in.raison), count = valueOf(in.termCount);
        const Written s = written(sum(u1, r, count));
        out.termSum = s.text;
        out.termSumValue = s.value;
        out.nthRank = written(count).text;
        const double last = finite(u1 * power(r, finite(count - 1)));
        out.lastTerm = last;
        out.nthTerm = written(last).text;
        listTerms(out, count, [&](int i) { return finite(u1 * power(r, i)); });
    }
};

template <class Kind>
ProgressionResult run(Calculation calculation, const ProgressionValues &values)
{
    Kind kind{values, {}};
    switch (calculation) {
    case Calculation::Raison: kind.raison(); break;
    case Calculation::Rank: kind.rank(); break;
    case Calculation::Terms: kind.terms(); break;
    case Calculation::NthTerm: kind.nthTerm(); break;
    case Calculation::Sum: kind.sumOfTerms(); break;
    }
    return kind.out;
}

} // namespace

std::optional<ProgressionResult> calculate(Progression progression, Calculation calculation,
                                           const ProgressionValues &values)
{
    try {
        return progression == Progression::Arithmetic ? run<Arithmetic>(calculation, values)
                                                      : run<Geometric>(calculation, values);
    } catch (const Impossible &) {
        return std::nullopt;
    } catch (const Overflow &) {
        return std::nullopt;
    }
}

} // namespace kalmora::statistics
