/*
 * Solves arithmetic and geometric progressions for one unknown, then derives the sum and the list
 * of terms from it. calculate picks the structure for the kind of progression and runs one of its
 * methods, which reads the stored texts, works out the unknown, records each formula with its
 * figures and ends in listTerms. Results pass through written, so later steps use the number as
 * its text shows it. A step without a value throws Impossible, which drops the half-filled result
 * and comes out as std::nullopt. termWorking explains a listed term with the same function that
 * listed it.
 */
#include "statistics/calc/progression.h"

#include "common/core/format.h"
#include "common/core/money.h"
#include "common/core/readers.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace kalmora::statistics {

namespace {

// Thrown inside a calculation that cannot go on; caught once at the top.
struct Impossible {};

// Wrapped around intermediate results as well as final ones: an infinite divisor, for instance,
// would give a quotient of 0 that looks valid.
double finite(double x)
{
    if (!std::isfinite(x))
        throw Impossible{};
    return x;
}

// A field not yet touched counts as 0, but a text that cannot be read stops the calculation.
// written also calls this on the output of plainText, so regionalRead must accept whatever
// plainText produces, or no result could be written.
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

// A negative base needs a whole exponent: (−2) ^ 3 gives −8, but (−8) ^ (1 ÷ 3) is refused
// although a real cube root exists. Zero to a negative exponent would be a division by zero, while
// 0 ^ 0 passes and gives 1, so a list of ratio 0 still starts with u₁.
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
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!(x > 0))
        throw Impossible{};
    return finite(std::log(x));
}

// A number written into a field: its text, the value read back from it, and
// the note for the working when the text rounds the number.
struct Written {
    QString text;
    double value;
    QString note;
};

Written written(double x)
{
    const QString text = plainText(finite(x));
    // Reading the text back gives the number the user sees. 2.5 comes back unchanged and has no
    // note; 1 ÷ 3 comes back slightly smaller, so it gets the note and the later steps use the
    // smaller value.
    const double value = valueOf(text);
    return {text, value, value == x ? QString() : QStringLiteral("arrondi à 15 chiffres significatifs")};
}

// ---- the working ------------------------------------------------------------

// A figure in a formula: negative numbers in brackets.
QString fig(double x)
{
    const QString text = plainText(x);
    return x < 0 ? u'(' + text + u')' : text;
}

// "u₇": the term of a rank, its digits as subscripts.
QString termName(int rank)
{
    QString name = QStringLiteral("u");
    // The subscript digits follow one another from U+2080, so adding the digit's value picks the
    // character: rank 12 becomes u₁₂.
    for (const QChar digit : QString::number(rank))
        name += digit == u'-' ? QChar(0x208B) : QChar(0x2080 + digit.digitValue());
    return name;
}

const QString kFirst = QStringLiteral("Premier terme u₁");
const QString kRaison = QStringLiteral("Raison r");
const QString kRank = QStringLiteral("Rang n");
const QString kInscribed = QStringLiteral("Nombre de termes inscrits");
const QString kLast = QStringLiteral("Dernier terme uₙ");
const QString kNth = QStringLiteral("N. énième terme uₙ");
const QString kSum = QStringLiteral("Somme des termes");

QString titleOf(Progression progression, const char *calculation)
{
    // The calculation names contain accents, hence the decoding from UTF-8.
    return (progression == Progression::Arithmetic ? QStringLiteral("Suite arithmétique : ")
                                                   : QStringLiteral("Suite géométrique : ")) +
           QString::fromUtf8(calculation);
}

// The term of index i of a list: u1 + i × r, or u1 × r ^ i.
double term(const TermRule &rule, int i, Working *working)
{
    const double u1 = rule.firstTerm, r = rule.raison;
    const bool arithmetic = rule.progression == Progression::Arithmetic;
    // Computed from the index and not from the term before, so rounding errors do not build up
    // along the list. With u1 = 5, r = 3 and i = 2, the arithmetic term is 11 and the geometric
    // one 45, both of rank 3.
    const double value = finite(arithmetic ? u1 + finite(i * r) : finite(u1 * power(r, i)));
    if (working) {
        const QString rank = QString::number(i + 1);
        working->title = titleOf(rule.progression, "terme de rang ") + rank;
        working->given(kFirst, plainText(u1));
        working->given(kRaison, plainText(r));
        if (arithmetic)
            working->add(termName(i + 1), QStringLiteral("u₁ + (n − 1) × r"),
                         QStringLiteral("%1 + (%2 − 1) × %3").arg(fig(u1), rank, fig(r)), plainText(value));
        else
            working->add(termName(i + 1), QStringLiteral("u₁ × r ^ (n − 1)"),
                         QStringLiteral("%1 × %2 ^ (%3 − 1)").arg(fig(u1), fig(r), rank), plainText(value));
    }
    return value;
}

// Needs result.rule to be set, since the terms are made from it. The range is checked before the
// conversion to an integer and before the loop, which bounds the length of the list.
void listTerms(ProgressionResult &result, double count)
{
    if (!(count >= 1 && count <= kMaxTerms))
        throw Impossible{};
    result.columns = roundToInteger(count);
    // A fractional count lists the ranks that fit: 4.6 gives last = 3.6, so the indexes 0 to 3 and
    // four terms, while columns holds 5.
    const double last = count - 1;   // the bound is taken once
    for (int i = 0; i <= last; ++i)
        result.terms << plainText(term(result.rule, i, nullptr));
}

// ---- arithmetic: u(i+1) = u(i) + r ----------------------------------------

struct Arithmetic {
    const ProgressionValues &in;
    ProgressionResult out;

    double lastTerm(double u1, double n, double r) { return finite(u1 + finite((n - 1) * r)); }
    // For n = 4, u1 = 2 and a last term of 11 this gives 4 × 13 ÷ 2 = 26. The product is checked
    // before it is halved, so it must itself fit in a double.
    double sum(double n, double u1, double last) { return finite(finite(n * finite(u1 + last)) / 2); }

    void start(const char *title, std::initializer_list<std::pair<QString, double>> given)
    {
        out.working.title = titleOf(Progression::Arithmetic, title);
        for (const auto &[what, value] : given)
            out.working.given(what, plainText(value));
    }

    // The inscribed terms, the last term (unless the calculation gave it),
    // the sum and the list for n terms.
    void finish(double u1, double n, double r, bool inscribed = true, bool lastGiven = false)
    {
        Working &w = out.working;
        if (inscribed) {
            // The first and the last term are not counted as inscribed: five terms leave three.
            const Written k = written(n - 2);
            out.termCount = k.text;
            w.add(kInscribed, QStringLiteral("n − 2"), QStringLiteral("%1 − 2").arg(fig(n)), k.text, k.note);
        }
        // Computed even when lastGiven is true, because the sum and the result need it; the flag
        // just avoids a second line in the working. It follows the rounded raison: u1 = 0, un = 1
        // and n = 4 give 0.999999999999999 here, not 1.
        out.lastTerm = lastTerm(u1, n, r);
        if (!lastGiven)
            w.add(kLast, QStringLiteral("u₁ + (n − 1) × r"),
                  QStringLiteral("%1 + (%2 − 1) × %3").arg(fig(u1), fig(n), fig(r)), plainText(*out.lastTerm));
        const Written s = written(sum(n, u1, *out.lastTerm));
        out.termSum = s.text;
        out.termSumValue = s.value;
        w.add(kSum, QStringLiteral("n × (u₁ + uₙ) ÷ 2"),
              QStringLiteral("%1 × (%2 + %3) ÷ 2").arg(fig(n), fig(u1), fig(*out.lastTerm)), s.text, s.note);
        out.rule = {Progression::Arithmetic, u1, r};
        listTerms(out, n);
    }

    void raison()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), n = valueOf(in.nthRank);
        start("calcul de la raison", {{kFirst, u1}, {kNth, un}, {kRank, n}});
        // From 2 to 14 in n = 5 terms there are four steps, so r = 12 ÷ 4 = 3. A rank of 1 leaves
        // no step and is impossible.
        const Written r = written(quotient(finite(un - u1), finite(n - 1)));
        out.raison = r.text;
        out.working.add(kRaison, QStringLiteral("(uₙ − u₁) ÷ (n − 1)"),
                        QStringLiteral("(%1 − %2) ÷ (%3 − 1)").arg(fig(un), fig(u1), fig(n)), r.text, r.note);
        finish(u1, n, r.value);
    }

    void rank()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), r = valueOf(in.raison);
        start("calcul du rang", {{kFirst, u1}, {QStringLiteral("Terme connu uₙ"), un}, {kRaison, r}});
        // u1 − r is the value one rank before the first term. With u1 = 2, r = 3 and un = 14 the
        // rank is (14 + 1) ÷ 3 = 5. It is not forced to a whole number: un = 15 gives 5.33…, and
        // five terms are listed.
        const Written n = written(quotient(finite(un - finite(u1 - r)), r));
        out.nthRank = n.text;
        out.working.add(kRank, QStringLiteral("(uₙ − (u₁ − r)) ÷ r"),
                        QStringLiteral("(%1 − (%2 − %3)) ÷ %3").arg(fig(un), fig(u1), fig(r)), n.text, n.note);
        finish(u1, n.value, r);
    }

    void terms()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), k = valueOf(in.termCount);
        start("calcul des termes", {{kFirst, u1}, {QStringLiteral("Nombre de termes inscrits k"), k}, {kLast, un}});
        // k terms placed between the two ends make k + 1 steps: k = 3 between 2 and 14 gives r =
        // 12 ÷ 4 = 3, and the last term has rank 5.
        const Written r = written(quotient(finite(un - u1), finite(k + 1)));
        out.raison = r.text;
        out.working.add(kRaison, QStringLiteral("(uₙ − u₁) ÷ (k + 1)"),
                        QStringLiteral("(%1 − %2) ÷ (%3 + 1)").arg(fig(un), fig(u1), fig(k)), r.text, r.note);
        const Written n = written(k + 2);
        out.nthRank = n.text;
        out.working.add(QStringLiteral("Rang du dernier terme n"), QStringLiteral("k + 2"),
                        QStringLiteral("%1 + 2").arg(fig(k)), n.text, n.note);
        finish(u1, n.value, r.value, false);
    }

    void nthTerm()
    {
        const double u1 = valueOf(in.firstTerm), n = valueOf(in.nthRank), r = valueOf(in.raison);
        start("calcul du n. énième terme", {{kFirst, u1}, {kRank, n}, {kRaison, r}});
        const Written un = written(lastTerm(u1, n, r));
        out.nthTerm = un.text;
        out.working.add(kNth, QStringLiteral("u₁ + (n − 1) × r"),
                        QStringLiteral("%1 + (%2 − 1) × %3").arg(fig(u1), fig(n), fig(r)), un.text, un.note);
        // The last flag is set because the line above has already put this term in the working.
        finish(u1, n, r, true, true);
    }

    void sumOfTerms()
    {
        // termCount is the total number of terms here, whereas terms() reads the same stored value
        // as the number placed between the ends. This method therefore does its own closing steps
        // instead of calling finish, which would write n − 2 as the term count.
        const double u1 = valueOf(in.firstTerm), r = valueOf(in.raison), count = valueOf(in.termCount);
        start("calcul de la somme des termes", {{kFirst, u1}, {kRaison, r}, {QStringLiteral("Nombre de termes N"), count}});
        Working &w = out.working;
        const double last = lastTerm(u1, count, r);
        w.add(kLast, QStringLiteral("u₁ + (N − 1) × r"),
              QStringLiteral("%1 + (%2 − 1) × %3").arg(fig(u1), fig(count), fig(r)), plainText(last));
        const Written s = written(sum(count, u1, last));
        out.termSum = s.text;
        out.termSumValue = s.value;
        w.add(kSum, QStringLiteral("N × (u₁ + uₙ) ÷ 2"),
              QStringLiteral("%1 × (%2 + %3) ÷ 2").arg(fig(count), fig(u1), fig(last)), s.text, s.note);
        out.nthRank = written(count).text;
        w.add(QStringLiteral("Rang du dernier terme"), QStringLiteral("N"), {}, *out.nthRank);
        out.lastTerm = last;
        out.nthTerm = written(last).text;
        out.rule = {Progression::Arithmetic, u1, r};
        listTerms(out, count);
    }
};

// ---- geometric: u(i+1) = u(i) x r -----------------------------------------

struct Geometric {
    const ProgressionValues &in;
    ProgressionResult out;

    // u1 x (r ^ n - 1) / (r - 1), from left to right.
    static double sum(double u1, double r, double n)
    {
        // With u1 = 2, r = 3 and n = 4: 2 × (81 − 1) ÷ 2 = 80, which is 2 + 6 + 18 + 54. A ratio
        // of 1 makes the divisor 0, so it is impossible here, and with it the whole calculation.
        return quotient(finite(u1 * finite(power(r, n) - 1)), finite(r - 1));
    }
    // 1 + ln(un / u1) / ln(r)
    static double rankOf(double u1, double un, double r)
    {
        // With u1 = 2, un = 54 and r = 3: 1 + ln(27) ÷ ln(3) = 4. It needs u1 and un of the same
        // sign, and a ratio above 0 and other than 1.
        return finite(1 + quotient(logarithm(quotient(un, u1)), logarithm(r)));
    }
    static QString rankFigures(double u1, double un, const QString &r)
    {
        return QStringLiteral("1 + ln(%1 ÷ %2) ÷ ln(%3)").arg(fig(un), fig(u1), r);
    }

    void start(const char *title, std::initializer_list<std::pair<QString, double>> given)
    {
        out.working.title = titleOf(Progression::Geometric, title);
        for (const auto &[what, value] : given)
            out.working.given(what, plainText(value));
    }

    // The sum and the list for n terms, after the inscribed terms if asked.
    void finish(double u1, double n, double r, bool inscribed = true)
    {
        // Unlike the arithmetic version, this leaves out.lastTerm empty; among the geometric
        // calculations, sumOfTerms is the one that sets it.
        Working &w = out.working;
        if (inscribed) {
            const Written k = written(n - 2);
            out.termCount = k.text;
            w.add(kInscribed, QStringLiteral("n − 2"), QStringLiteral("%1 − 2").arg(fig(n)), k.text, k.note);
        }
        const Written s = written(sum(u1, r, n));
        out.termSum = s.text;
        out.termSumValue = s.value;
        w.add(kSum, QStringLiteral("u₁ × (r ^ n − 1) ÷ (r − 1)"),
              QStringLiteral("%1 × (%2 ^ %3 − 1) ÷ (%2 − 1)").arg(fig(u1), fig(r), fig(n)), s.text, s.note);
        out.rule = {Progression::Geometric, u1, r};
        listTerms(out, n);
    }

    void raison()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), n = valueOf(in.nthRank);
        start("calcul de la raison", {{kFirst, u1}, {kNth, un}, {kRank, n}});
        // The ratio is the root of order n − 1 of un ÷ u1: 54 ÷ 2 = 27 with n = 4 gives 3. A
        // negative quotient needs a whole exponent, so it works for n = 2, where 2 and −6 give −3,
        // but not for n = 4.
        const Written r = written(power(quotient(un, u1), quotient(1, finite(n - 1))));
        out.raison = r.text;
        out.working.add(kRaison, QStringLiteral("(uₙ ÷ u₁) ^ (1 ÷ (n − 1))"),
                        QStringLiteral("(%1 ÷ %2) ^ (1 ÷ (%3 − 1))").arg(fig(un), fig(u1), fig(n)), r.text, r.note);
        finish(u1, n, r.value);
    }

    void rank()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), r = valueOf(in.raison);
        start("calcul du rang", {{kFirst, u1}, {QStringLiteral("Terme connu uₙ"), un}, {kRaison, r}});
        // Writing the rank as text can round away the last-digit error of the logarithms. This
        // matters to listTerms, where a rank just below 4 would lose the fourth term.
        const Written n = written(rankOf(u1, un, r));
        out.nthRank = n.text;
        out.working.add(kRank, QStringLiteral("1 + ln(uₙ ÷ u₁) ÷ ln(r)"), rankFigures(u1, un, fig(r)), n.text,
                        n.note);
        finish(u1, n.value, r);
    }

    void terms()
    {
        const double u1 = valueOf(in.firstTerm), un = valueOf(in.nthTerm), k = valueOf(in.termCount);
        start("calcul des termes", {{kFirst, u1}, {QStringLiteral("Nombre de termes inscrits k"), k}, {kLast, un}});
        const Written r = written(power(quotient(un, u1), quotient(1, finite(k + 1))));
        out.raison = r.text;
        out.working.add(kRaison, QStringLiteral("(uₙ ÷ u₁) ^ (1 ÷ (k + 1))"),
                        QStringLiteral("(%1 ÷ %2) ^ (1 ÷ (%3 + 1))").arg(fig(un), fig(u1), fig(k)), r.text, r.note);
        // The rank comes from the logarithms of the rounded ratio and not from k + 2, so this
        // calculation also needs a ratio above 0 and other than 1: equal first and last terms are
        // impossible here.
        const Written n = written(rankOf(u1, un, r.value));
        out.nthRank = n.text;
        out.working.add(QStringLiteral("Rang du dernier terme n"), QStringLiteral("1 + ln(uₙ ÷ u₁) ÷ ln(r)"),
                        rankFigures(u1, un, fig(r.value)), n.text, n.note);
        finish(u1, n.value, r.value, false);
    }

    void nthTerm()
    {
        const double u1 = valueOf(in.firstTerm), n = valueOf(in.nthRank), r = valueOf(in.raison);
        start("calcul du n. énième terme", {{kFirst, u1}, {kRank, n}, {kRaison, r}});
        // With u1 = 2, r = 3 and n = 4 this is 2 × 3 ^ 3 = 54. A negative ratio needs a whole
        // rank, or power refuses it.
        const Written un = written(finite(u1 * power(r, finite(n - 1))));
        out.nthTerm = un.text;
        out.working.add(kNth, QStringLiteral("u₁ × r ^ (n − 1)"),
                        QStringLiteral("%1 × %2 ^ (%3 − 1)").arg(fig(u1), fig(r), fig(n)), un.text, un.note);
        finish(u1, n, r);
    }

    void sumOfTerms()
    {
        const double u1 = valueOf(in.firstTerm), r = valueOf(in.raison), count = valueOf(in.termCount);
        start("calcul de la somme des termes", {{kFirst, u1}, {kRaison, r}, {QStringLiteral("Nombre de termes N"), count}});
        Working &w = out.working;
        const Written s = written(sum(u1, r, count));
        out.termSum = s.text;
        out.termSumValue = s.value;
        w.add(kSum, QStringLiteral("u₁ × (r ^ N − 1) ÷ (r − 1)"),
              QStringLiteral("%1 × (%2 ^ %3 − 1) ÷ (%2 − 1)").arg(fig(u1), fig(r), fig(count)), s.text, s.note);
        out.nthRank = written(count).text;
        w.add(QStringLiteral("Rang du dernier terme"), QStringLiteral("N"), {}, *out.nthRank);
        // The geometric sum does not depend on the last term, so that term is worked out
        // afterwards, the reverse of the arithmetic order. The working shows its written text,
        // while out.lastTerm keeps the unrounded number.
        const double last = finite(u1 * power(r, finite(count - 1)));
        out.lastTerm = last;
        out.nthTerm = written(last).text;
        w.add(kLast, QStringLiteral("u₁ × r ^ (N − 1)"),
              QStringLiteral("%1 × %2 ^ (%3 − 1)").arg(fig(u1), fig(r), fig(count)), *out.nthTerm);
        out.rule = {Progression::Geometric, u1, r};
        listTerms(out, count);
    }
};

// Kind must offer these five methods and start with the members in and out, in that order, for the
// braces below to fill them. in is a reference, so values has to outlive the run.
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
        // The result being filled belonged to run and is gone by now, so the caller gets a
        // complete result or none.
        return std::nullopt;
    } catch (const Overflow &) {
        return std::nullopt;
    }
}

Working termWorking(const TermRule &rule, int index)
{
    Working working;
    try {
        // index counts from 0, so index 0 explains u₁. term calculates the value before it fills
        // the working, and an impossible term returns an empty one.
        term(rule, index, &working);
    } catch (const Impossible &) {
        return {};
    }
    return working;
}

} // namespace kalmora::statistics
