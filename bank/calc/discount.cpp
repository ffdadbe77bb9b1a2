/*
 * Works out what discounting a bill costs, from the discount to the real yearly rate. The
 * deduction (fees or discount) plus the commissions, then plus their VAT, gives the agios; these
 * are taken from the nominal value for the present value and set against nominal and days for the
 * real rate. The functions hold no state, so the caller passes each result on to the next.
 * discountBill and realRate build a Working of their own under the same title, while the steps
 * between append to the one they are given, so the call order sets the order of the lines.
 */
#include "bank/calc/discount.h"
#include "bank/calc/figures.h"

#include "common/core/format.h"

#include <cmath>

namespace kalmora::bank {

namespace {

// The capital form opens a formula, the small one follows a minus sign within it.
QString deductedName(Deduction kind, bool capital)
{
    if (kind == Deduction::Fees)
        return capital ? QStringLiteral("Frais") : QStringLiteral("frais");
    return capital ? QStringLiteral("Escompte") : QStringLiteral("escompte");
}

} // namespace

Discount discountBill(Money nominal, double days, double ratePercent)
{
    const double v = nominal.toNumber();
    // For 10 000 over 90 days at 8 % the discount is 8 × (90 × 10 000) ÷ 36 000 = 200, which
    // leaves 9 800.
    const Money after = Money::fromNumber(v - ratePercent * (days * v) / kYearDaysPercent);
    // Subtracting the stored value, rather than rounding the discount separately, makes the two
    // parts add up to the nominal value.
    Discount result{after, nominal - after, {}};

    const QString n = formatMoney(nominal);
    Working &w = result.working;
    w.title = kRealRateTitle;
    w.given(QStringLiteral("Valeur nominale"), n);
    w.given(QStringLiteral("Nombre de jours"), numberText(days));
    w.given(QStringLiteral("Taux d'escompte"), rateText(ratePercent));
    w.add(QStringLiteral("Valeur après escompte"), QStringLiteral("Nominal − taux × (jours × nominal) ÷ 36 000"),
          QStringLiteral("%1 − %2 × (%3 × %1) ÷ 36 000").arg(n, numberText(ratePercent), operand(numberText(days))),
          formatMoney(after), centimeNote(after));
    w.add(QStringLiteral("Montant de l'escompte"), QStringLiteral("Nominal − valeur après escompte"),
          QStringLiteral("%1 − %2").arg(n, operand(formatMoney(after))), formatMoney(result.discountAmount));
    return result;
}

Money commissionVat(Money commissions, Working *working)
{
    // The one step between the discount and the real rate that goes through a double and back to
    // money: commissions of 100 give 20.60. The steps around it add or subtract money directly.
    const Money vat = Money::fromNumber(commissions.toNumber() * kCommissionVatFactor);
    if (working)
        working->add(QStringLiteral("Montant de TVA"),
                     QStringLiteral("Commissions × %1 %").arg(numberText(kCommissionVatFactor * 100)),
                     QStringLiteral("%1 × %2").arg(operand(formatMoney(commissions)), numberText(kCommissionVatFactor)),
                     formatMoney(vat), centimeNote(vat));
    return vat;
}

Money grossAmount(Money nominal, Money deducted, Deduction kind, Working *working)
{
    // The later steps do not take this gross amount as input; they start again from the deduction
    // and the nominal value.
    const Money gross = nominal - deducted;
    if (working) {
        // Fees are an input the working has not derived, so they are listed as given. For a
        // discount, discountBill writes the lines that lead to the amount.
        if (kind == Deduction::Fees)
            working->given(QStringLiteral("Frais date de valeur"), formatMoney(deducted));
        working->add(QStringLiteral("Montant brut"), QStringLiteral("Nominal − ") + deductedName(kind, false),
                     QStringLiteral("%1 − %2").arg(formatMoney(nominal), operand(formatMoney(deducted))),
                     formatMoney(gross));
    }
    return gross;
}

Money feesAndCommissions(Money deducted, Money commissions, Deduction kind, Working *working)
{
    // With a discount of 200 and commissions of 100 the total is 300. VAT is not in it yet;
    // agiosTotal adds it, giving 320.60.
    const Money total = deducted + commissions;
    if (working) {
        working->given(QStringLiteral("Commissions cumulées"), formatMoney(commissions));
        working->add(QStringLiteral("Total frais et commissions"),
                     deductedName(kind, true) + QStringLiteral(" + commissions"),
                     QStringLiteral("%1 + %2").arg(formatMoney(deducted), operand(formatMoney(commissions))),
                     formatMoney(total));
    }
    return total;
}

Money agiosTotal(Money feesAndCommissions, Money commissionVat, Working *working)
{
    const Money agios = feesAndCommissions + commissionVat;
    if (working)
        working->add(QStringLiteral("Total des agios"), QStringLiteral("Frais et commissions + TVA"),
                     QStringLiteral("%1 + %2").arg(formatMoney(feesAndCommissions), operand(formatMoney(commissionVat))),
                     formatMoney(agios));
    return agios;
}

Money presentValue(Money nominal, Money agios, Working *working)
{
    // Starts from the nominal value and not from the gross amount, because the agios already
    // contain the deduction; it would otherwise be taken off twice. Here 10 000 − 320.60 = 9
    // 679.40.
    const Money present = nominal - agios;
    if (working)
        working->add(QStringLiteral("Valeur actuelle de l'effet"), QStringLiteral("Nominal − agios"),
                     QStringLiteral("%1 − %2").arg(formatMoney(nominal), operand(formatMoney(agios))),
                     formatMoney(present));
    return present;
}

RealRate realRate(Money agios, Money nominal, double days)
{
    RealRate result;
    // The base is what one percent a year costs over the bill's days: 10 000 × 90 ÷ 36 000 = 25.
    // Agios of 320.60 then make a rate of 320.60 ÷ 25 = 12.824 %.
    result.rateBase = nominal.toNumber() * days / kYearDaysPercent;
    Working &w = result.working;
    w.title = kRealRateTitle;
    w.add(QStringLiteral("Base du taux"), QStringLiteral("Nominal × jours ÷ 36 000"),
          QStringLiteral("%1 × %2 ÷ 36 000").arg(formatMoney(nominal), operand(numberText(days))),
          numberText(result.rateBase));
    const QString what = QStringLiteral("Taux réel de l'escompte");
    const QString formula = QStringLiteral("Agios ÷ base");
    const QString figures = QStringLiteral("%1 ÷ %2").arg(formatMoney(agios), operand(numberText(result.rateBase)));
    // The base is 0 when the days or the nominal value are 0. The rate then stays empty, which
    // callers must tell apart from a real rate of 0.
    if (result.rateBase == 0 || !std::isfinite(result.rateBase)) {
        w.add(what, formula, {}, {}, result.rateBase == 0 ? QStringLiteral("pas de valeur : la base est nulle")
                                                          : QStringLiteral("pas de valeur : la base est hors mesure"));
        return result;
    }
    const double rate = agios.toNumber() / result.rateBase;
    // A finite but tiny base can still push the quotient beyond the range of a double.
    if (!std::isfinite(rate)) {
        w.add(what, formula, figures, {}, QStringLiteral("pas de valeur : le quotient est hors mesure"));
        return result;
    }
    // The rate is kept unrounded; the two decimals apply to the working's text, so 12.824 is
    // stored and 12,82 shown.
    result.rate = rate;
    w.add(what, formula, figures, formatNumber(rate, QStringLiteral("#0.00")),
          QStringLiteral("en % l'an, arrondi au centième"));
    return result;
}

} // namespace kalmora::bank
