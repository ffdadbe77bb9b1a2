/*
 * Builds straight-line and declining depreciation tables, their rates and the working behind them.
 * The annuity helpers and the two row functions take a Working that may be null: the tables are
 * filled without one, and a row's working is made later by running the same row function again
 * with one, so figures and explanation come from the same arithmetic. A straight-line row depends
 * on totals stored in its table, which must be set first; a declining row depends on the row
 * before it, so those are built in order.
 */
#include "finance/calc/depreciation.h"

#include "common/core/working.h"

#include "common/core/format.h"

#include <QStringList>

#include <cmath>

namespace kalmora::finance {

namespace {

// Callers rely on this before turning `years` into an int and a number of rows. Fractions such as
// 4.5 are refused, and NaN fails the comparisons.
bool wholeYearsWithin(double years, double least)
{
    return years >= least && years <= kMaxDepreciationYears && std::floor(years) == years;
}

QString yearsText(double years)
{
    // French keeps the singular below 2, so 1.5 takes "an".
    return plainText(years) + (std::abs(years) < 2 ? QStringLiteral(" an") : QStringLiteral(" ans"));
}

QString rateText(double ratePercent) { return formatNumber(ratePercent, kDepreciationRatePattern) + QStringLiteral(" %"); }

// "Amortissement linéaire : année 3 (1999)".
QString rowTitle(const QString &kind, const DepreciationRow &row)
{
    return QStringLiteral("%1 : année %2 (%3)").arg(kind, plainText(row.yearNumber), plainText(row.calendarYear));
}

// The annuities, each with its step when asked: the table's working names
// them, a row's calls its own "Annuité".
const QString kAnnuity = QStringLiteral("Annuité");
const QString kFirstAnnuity = QStringLiteral("Première annuité");

// The amount for a first year of `days` days out of 360. 10000 at 20 % for 90 days gives 10000 ×
// 20 × 90 ÷ 36000 = 500; 360 days would give the full 2000. `w` may be null, which leaves the
// result unchanged.
Money proratedAnnuity(Money amount, double ratePercent, double days, Working *w, const QString &what)
{
    // 36000 is 360 days times the 100 of the percentage. There is one division, at the end, and
    // one conversion to Money.
    const Money annuity = Money::fromNumber(((amount.toNumber() * ratePercent) * days) / 36000);
    if (w) {
        // A whole year says nothing of a prorating.
        QStringList notes;
        if (days != 360)
            notes << QStringLiteral("au prorata de %1 %2 sur 360")
                         .arg(plainText(days), std::abs(days) < 2 ? QStringLiteral("jour") : QStringLiteral("jours"));
        if (const QString rounded = centimeNote(annuity); !rounded.isEmpty())
            notes << rounded;
        // Either note may be missing; joining the list puts a comma only between two that are
        // there.
        const QString note = notes.join(QStringLiteral(", "));
        w->add(what, QStringLiteral("Montant × taux × jours ÷ 36 000"),
               QStringLiteral("%1 × %2 × %3 ÷ 36 000").arg(heldMoney(amount), factorText(ratePercent), plainText(days)),
               formatMoney(annuity), note);
    }
    return annuity;
}

// Gives what proratedAnnuity() gives for 360 days, without the days: 10000 at 20 % is 2000.
Money wholeYearAnnuity(Money amount, double ratePercent, Working *w, const QString &what)
{
    const Money annuity = Money::fromNumber((amount.toNumber() * ratePercent) / 100);
    if (w)
        w->add(what, QStringLiteral("Montant × taux ÷ 100"),
               QStringLiteral("%1 × %2 ÷ 100").arg(heldMoney(amount), factorText(ratePercent)), formatMoney(annuity),
               centimeNote(annuity));
    return annuity;
}

// The part of a full annuity that the first year did not take: 2000 − 500 = 1500.
Money closingAnnuity(Money full, Money first, Working *w, const QString &what)
{
    const Money annuity = full - first;
    if (w) {
        QString note = QStringLiteral("la part de la première année qui n'a pas été amortie");
        if (const QString rounded = centimeNote(annuity); !rounded.isEmpty())
            note += QStringLiteral(", ") + rounded;
        w->add(what, QStringLiteral("Annuité pleine − première annuité"),
               QStringLiteral("%1 − %2").arg(heldMoney(full), heldMoney(first)), formatMoney(annuity), note);
    }
    return annuity;
}

// Writes the step and calculates nothing: the caller passes a `net` that is already base less
// cumulated.
void addNetValue(Working *w, Money base, Money cumulated, Money net)
{
    if (w)
        w->add(QStringLiteral("Valeur nette"), QStringLiteral("Base − cumul des annuités"),
               QStringLiteral("%1 − %2").arg(heldMoney(base), heldMoney(cumulated)), formatMoney(net),
               centimeNote(net));
}

// Row `index` of a straight-line table whose annuities are known: the first
// year prorated, whole years after it, and the closing row past `years`.
DepreciationRow straightLineRow(const StraightLineTable &t, int index, Working *w)
{
    // Index 0 is year 1 and falls in the purchase year, so index 2 of a purchase in 1997 is year
    // 3, 1999. The base is the full amount in all rows.
    DepreciationRow row{double(index + 1), t.purchaseYear + index, t.amount, {}, {}, {}};
    if (w) {
        w->title = rowTitle(QStringLiteral("Amortissement linéaire"), row);
        w->given(QStringLiteral("Base (montant HT)"), formatMoney(t.amount));
    }
    if (index == 0) {
        // The examples below follow 10000 over 5 years with 90 days in the first: the rate is 20 %
        // and this annuity 500.
        row.annuity = proratedAnnuity(t.amount, t.ratePercent, t.firstYearDays, w, kAnnuity);
        row.cumulated = row.annuity;
        if (w)
            w->add(QStringLiteral("Cumul des annuités"), QStringLiteral("première annuité"), {},
                   formatMoney(row.cumulated));
    } else if (index < t.years) {
        row.annuity = wholeYearAnnuity(t.amount, t.ratePercent, w, kAnnuity);
        // Calculated from the table's annuities, not from the row before, so a row can be worked
        // out alone. `index` is also the number of full years so far: index 2 gives 500 + 2000 × 2
        // = 4500.
        row.cumulated = t.firstAnnuity + t.fullAnnuity * index;
        if (w)
            w->add(QStringLiteral("Cumul des annuités"), QStringLiteral("Première annuité + annuité pleine × (année − 1)"),
                   QStringLiteral("%1 + %2 × %3").arg(heldMoney(t.firstAnnuity), heldMoney(t.fullAnnuity)).arg(index),
                   formatMoney(row.cumulated), centimeNote(row.cumulated));
    } else {
        // Reached at index == years, a row the table has only when the first year was prorated.
        row.annuity = closingAnnuity(t.fullAnnuity, t.firstAnnuity, w, kAnnuity);
        // The first annuity and the closing one make up one full annuity, so the total is `years`
        // full annuities: 500 + 2000 × 4 + 1500 = 10000. The net value ends at 0, apart from what
        // rounding the full annuity leaves.
        row.cumulated = t.firstAnnuity + t.fullAnnuity * (t.years - 1) + row.annuity;
        if (w)
            w->add(QStringLiteral("Cumul des annuités"),
                   QStringLiteral("Première annuité + annuité pleine × %1 + annuité de clôture").arg(t.years - 1),
                   QStringLiteral("%1 + %2 × %3 + %4")
                       .arg(heldMoney(t.firstAnnuity), heldMoney(t.fullAnnuity))
                       .arg(t.years - 1)
                       .arg(heldMoney(row.annuity)),
                   formatMoney(row.cumulated), centimeNote(row.cumulated));
    }
    row.netValue = t.amount - row.cumulated;
    addNetValue(w, row.base, row.cumulated, row.netValue);
    return row;
}

// The coefficient a duration sets, with the band it falls in; no value for
// a duration outside the bands.
struct CoefficientBand {
    double coefficient;
    // Points to a string literal, so nothing has to be freed; decliningRateOf() decodes it as
    // UTF-8.
    const char *band;
};

// The upper limits of the first two bands belong to them: 4 years give 1.5, 4.5 and 6 give 2, and
// 7 give 2.5. Durations of 1 and 99 years fall outside, as does NaN, which fails the comparisons.
std::optional<CoefficientBand> coefficientBand(double years)
{
    if (years > 1 && years <= 4)
        return CoefficientBand{1.5, "durée de plus de 1 an, jusqu'à 4 ans"};
    if (years > 4 && years <= 6)
        return CoefficientBand{2, "durée de plus de 4 ans, jusqu'à 6 ans"};
    if (years > 6 && years < 99)
        return CoefficientBand{2.5, "durée de plus de 6 ans et de moins de 99 ans"};
    // The callers choose what applies instead; both keep the coefficient they were given.
    return std::nullopt;
}

// The rate is applied to the value still left, not to the purchase amount, so the annuities
// shrink: at 40 %, 10000 gives 4000, then 6000 gives 2400.
Money decliningAnnuity(Money base, double ratePercent, Working *w, const QString &what = kAnnuity)
{
    const Money annuity = Money::fromNumber((base.toNumber() * ratePercent) / 100);
    if (w)
        w->add(what, QStringLiteral("Base × taux ÷ 100"),
               QStringLiteral("%1 × %2 ÷ 100").arg(heldMoney(base), factorText(ratePercent)), formatMoney(annuity),
               centimeNote(annuity));
    return annuity;
}

Money halfShare(Money rest, Working *w, const QString &what = kAnnuity)
{
    // Any rounding happens here, in the first of the two shares; the last year takes what remains
    // rather than a second rounded half.
    const Money half = Money::fromNumber(rest.toNumber() / 2);
    if (w) {
        QString note = QStringLiteral("les deux dernières années se partagent la valeur nette restante");
        if (const QString rounded = centimeNote(half); !rounded.isEmpty())
            note += QStringLiteral(", ") + rounded;
        w->add(what, QStringLiteral("Valeur nette restante ÷ 2"), QStringLiteral("%1 ÷ 2").arg(heldMoney(rest)),
               formatMoney(half), note);
    }
    return half;
}

// Row `index` of a declining table of `years` rows, from the row before it
// (none for the first year): the rate on the net value left, then the last
// two years sharing the rest equally, any rounding in the last.
DepreciationRow decliningRow(const DecliningTable &t, int years, int index, const DepreciationRow *previous,
                             Working *w)
{
    // The base stays empty at this point because it depends on the position of the row. From index
    // 1 on, `previous` must point to the finished row before this one.
    DepreciationRow row{double(index + 1), t.purchaseYear + index, {}, {}, {}, {}};
    if (w)
        w->title = rowTitle(QStringLiteral("Amortissement dégressif"), row);
    if (index == 0) {
        row.base = t.amount;
        if (w)
            w->given(QStringLiteral("Base (montant HT)"), formatMoney(row.base));
        row.annuity = decliningAnnuity(row.base, t.ratePercent, w);
        row.cumulated = row.annuity;
        if (w)
            w->add(QStringLiteral("Cumul des annuités"), QStringLiteral("annuité de la première année"), {},
                   formatMoney(row.cumulated));
    } else {
        // Leaves out the last two rows. With 5 years the rate serves indexes 0 to 2: 10000 at 40 %
        // gives 4000, 2400 and 1440, and leaves 2160.
        if (index <= years - 3) {
            // The same amount as previous->netValue, written as a subtraction so that the working
            // can show both terms.
            row.base = previous->base - previous->annuity;
            if (w)
                w->add(QStringLiteral("Base"), QStringLiteral("Base précédente − annuité précédente"),
                       QStringLiteral("%1 − %2").arg(heldMoney(previous->base), heldMoney(previous->annuity)),
                       formatMoney(row.base), centimeNote(row.base));
            row.annuity = decliningAnnuity(row.base, t.ratePercent, w);
        } else {
            row.base = previous->netValue;
            if (w)
                w->add(QStringLiteral("Base"), QStringLiteral("valeur nette de l'année précédente"), {},
                       formatMoney(row.base), centimeNote(row.base));
            // The year before the last: 2160 ÷ 2 = 1080 in the example.
            if (index == years - 2) {
                row.annuity = halfShare(row.base, w);
            } else {
                // Takes the whole base, so the net value of the last row is exactly 0 however the
                // earlier annuities were rounded.
                row.annuity = row.base;
                if (w)
                    w->add(kAnnuity, QStringLiteral("la base"), {}, formatMoney(row.annuity),
                           QStringLiteral("la dernière année amortit ce qui reste"));
            }
        }
        // A running total, unlike the straight-line rows: an error in one row would carry into the
        // rows after it.
        row.cumulated = row.annuity + previous->cumulated;
        if (w)
            w->add(QStringLiteral("Cumul des annuités"), QStringLiteral("Cumul précédent + annuité"),
                   QStringLiteral("%1 + %2").arg(heldMoney(previous->cumulated), heldMoney(row.annuity)),
                   formatMoney(row.cumulated), centimeNote(row.cumulated));
    }
    // The base is already reduced by the earlier annuities, so only this year's is subtracted; a
    // straight-line row subtracts the total from the full amount instead.
    row.netValue = row.base - row.annuity;
    if (w)
        w->add(QStringLiteral("Valeur nette"), QStringLiteral("Base − annuité"),
               QStringLiteral("%1 − %2").arg(heldMoney(row.base), heldMoney(row.annuity)), formatMoney(row.netValue),
               centimeNote(row.netValue));
    return row;
}

} // namespace

std::optional<StraightRate> straightRate(double years)
{
    // Zero would divide by zero, and an infinite or NaN duration has no useful rate.
    if (years == 0 || !std::isfinite(years))
        return std::nullopt;
    StraightRate r;
    // 5 years give 20 % a year, and a twelfth of that, about 1.67 %, a month.
    r.yearly = 100 / years;
    r.monthly = r.yearly / 12;
    Working &w = r.working;
    w.title = QStringLiteral("Amortissement linéaire : taux");
    w.given(QStringLiteral("Durée"), yearsText(years));
    w.add(QStringLiteral("Taux d'amortissement"), QStringLiteral("100 ÷ nombre d'années"),
          QStringLiteral("100 ÷ %1").arg(plainText(years)), rateText(r.yearly));
    w.add(QStringLiteral("Taux mensuel"), QStringLiteral("Taux d'amortissement ÷ 12"),
          QStringLiteral("%1 % ÷ 12").arg(factorText(r.yearly)),
          formatNumber(r.monthly, kMonthlyRatePattern) + QStringLiteral(" %"));
    return r;
}

double firstYearDays(double day, double month)
{
    // Counts the purchase month itself: October gives 13 − 10 = 3 months. From 1 October that is
    // 90 − 1 + 1 = 90 days, from 1 January 360, and from 31 December 30 − 31 + 1 = 0.
    const double months = 13 - month;
    return months * 30 - day + 1;
}

std::optional<StraightLineTable> straightLineTable(Money amount, double years, double day, double month,
                                                   double purchaseYear)
{
    if (!wholeYearsWithin(years, 1))
        return std::nullopt;
    // Dereferenced without a test because the check above leaves a finite duration of at least 1,
    // for which straightRate() has a value.
    const StraightRate rate = *straightRate(years);
    StraightLineTable table;
    table.amount = amount;
    table.years = int(years);
    table.ratePercent = rate.yearly;
    table.purchaseYear = purchaseYear;

    Working &w = table.working;
    w.title = QStringLiteral("Amortissement linéaire : tableau");
    w.given(QStringLiteral("Montant HT"), formatMoney(amount));
    w.append(rate.working);
    // The days and the two annuities below are stored before the rows are built, because
    // straightLineRow() reads them from the table.
    table.firstYearDays = firstYearDays(day, month);
    // The field leaves 0 days blank; the working says 0.
    const QString days = formatNumber(table.firstYearDays, kFirstYearDaysPattern);
    w.add(QStringLiteral("Jours de la première annuité"), QStringLiteral("(13 − mois d'achat) × 30 − jour d'achat + 1"),
          QStringLiteral("(13 − %1) × 30 − %2 + 1").arg(plainText(month), plainText(day)),
          (days.isEmpty() ? plainText(table.firstYearDays) : days) + QStringLiteral(" j"),
          QStringLiteral("des mois de 30 jours"));
    table.firstAnnuity = proratedAnnuity(amount, table.ratePercent, table.firstYearDays, &w, kFirstAnnuity);
    table.fullAnnuity = wholeYearAnnuity(amount, table.ratePercent, &w, QStringLiteral("Annuité pleine"));

    const int n = table.years;
    // A prorated first year leaves part of its annuity for a closing row.
    const bool closing = table.firstYearDays != 360;
    if (closing)
        table.closingAnnuity = closingAnnuity(table.fullAnnuity, table.firstAnnuity, &w, QStringLiteral("Annuité de clôture"));
    const int rows = closing ? n + 1 : n;
    table.rows.reserve(rows);
    // The rows are built without working; straightLineRowWorking() supplies it for one row on
    // request.
    for (int k = 0; k < rows; ++k)
        table.rows.push_back(straightLineRow(table, k, nullptr));
    return table;
}

// Runs straightLineRow() again for its steps and drops the row it returns. An index outside the
// table gives an empty Working.
Working straightLineRowWorking(const StraightLineTable &table, int index)
{
    if (index < 0 || index >= int(table.rows.size()))
        return {};
    Working w;
    straightLineRow(table, index, &w);
    return w;
}

// `previous` is the coefficient in force until now; it stays for a duration such as 1 year, which
// no band covers.
double decliningCoefficient(double years, double previous)
{
    const std::optional<CoefficientBand> band = coefficientBand(years);
    return band ? band->coefficient : previous;
}

std::optional<double> decliningRate(double coefficient, double years)
{
    if (years == 0 || !std::isfinite(years))
        return std::nullopt;
    // A coefficient of 2 over 5 years gives 2 × 20 = 40 %.
    return coefficient * (100 / years);
}

DecliningRate decliningRateOf(double years, double previousCoefficient)
{
    DecliningRate r;
    const std::optional<CoefficientBand> band = coefficientBand(years);
    r.coefficient = band ? band->coefficient : previousCoefficient;
    // The coefficient is filled in even when there is no rate. A duration of 0 returns it with an
    // empty rate and an empty working.
    r.rate = decliningRate(r.coefficient, years);
    if (!r.rate)
        return r;
    Working &w = r.working;
    w.title = QStringLiteral("Amortissement dégressif : taux");
    w.given(QStringLiteral("Durée"), yearsText(years));
    // The note says where the coefficient comes from, its band or the earlier duration, since the
    // number alone does not show it.
    w.given(QStringLiteral("Coefficient"), plainText(r.coefficient)).note =
        band ? QString::fromUtf8(band->band)
             : QStringLiteral("durée hors barème : le coefficient reste celui de la durée tapée avant");
    w.add(QStringLiteral("Taux d'amortissement"), QStringLiteral("Coefficient × 100 ÷ nombre d'années"),
          QStringLiteral("%1 × 100 ÷ %2").arg(plainText(r.coefficient), plainText(years)), rateText(*r.rate));
    return r;
}

std::optional<DecliningTable> decliningTable(Money amount, double years, double ratePercent, double purchaseYear)
{
    // Three years is the shortest duration in which the row n − 2 used below is one of the two
    // shared years and not the first.
    if (!wholeYearsWithin(years, kMinDecliningYears))
        return std::nullopt;
    const int n = int(years);
    DecliningTable table{amount, ratePercent, purchaseYear, {}, {}};
    table.rows.reserve(n);
    // The order matters: a row reads the finished row before it, and the first receives null.
    for (int k = 0; k < n; ++k)
        table.rows.push_back(decliningRow(table, n, k, k > 0 ? &table.rows.back() : nullptr, nullptr));

    // The first annuity and the two equal shares, by the code of the rows.
    Working &w = table.working;
    w.title = QStringLiteral("Amortissement dégressif : tableau");
    w.given(QStringLiteral("Montant HT"), formatMoney(amount));
    w.given(QStringLiteral("Taux d'amortissement"), rateText(ratePercent));
    // Called for its step; the result is dropped because the first row already holds it.
    decliningAnnuity(amount, ratePercent, &w, kFirstAnnuity);
    // Index n − 2 is year n − 1, the first of the two shared years. Its base is the net value at
    // the end of year n − 2: 2160 at the end of year 3 in the 5-year example.
    const DepreciationRow &shared = table.rows.at(size_t(n - 2));
    w.add(QStringLiteral("Valeur nette restante"), QStringLiteral("valeur nette à la fin de l'année %1").arg(n - 2),
          {}, formatMoney(shared.base), centimeNote(shared.base));
    halfShare(shared.base, &w, QStringLiteral("Annuité de l'année %1").arg(n - 1));
    const DepreciationRow &last = table.rows.back();
    // Shown as a difference, not as a second half, because this share absorbs the rounding: 2160 −
    // 1080 = 1080.
    w.add(QStringLiteral("Annuité de l'année %1").arg(n), QStringLiteral("Valeur nette restante − annuité de l'année %1").arg(n - 1),
          QStringLiteral("%1 − %2").arg(heldMoney(shared.base), heldMoney(shared.annuity)), formatMoney(last.annuity),
          centimeNote(last.annuity));
    return table;
}

Working decliningRowWorking(const DecliningTable &table, int index)
{
    // The table does not store its duration, but it has one row a year, so the number of rows
    // stands for it. decliningRow() needs it to find the last two years.
    const int n = int(table.rows.size());
    if (index < 0 || index >= n)
        return {};
    Working w;
    // The previous row is read from the table, so one row can be explained without rebuilding
    // those before it.
    decliningRow(table, n, index, index > 0 ? &table.rows.at(size_t(index - 1)) : nullptr, &w);
    return w;
}

} // namespace kalmora::finance
