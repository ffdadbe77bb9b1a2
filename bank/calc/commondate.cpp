/*
 * Brings five bills to one common due date at a single yearly rate and adds them up into one
 * settlement. billsAtCommonDate gives a value and a signed difference per bill; the amounts,
 * differences and values then go, as arrays of five, into three totals built by one summing
 * helper. Results carry a Working that spells out the arithmetic in French. settlementWorking
 * joins those pieces without calculating anything, so the bills and both sums must be ready before
 * it is called.
 */
#include "bank/calc/commondate.h"
#include "bank/calc/discount.h"
#include "bank/calc/figures.h"

#include "common/core/format.h"

namespace kalmora::bank {

namespace {

enum class Side { Before, After };

// For 1 000 at 9 % over 40 days the change is 9 × (40 × 1 000) ÷ 36 000 = 10. A bill due before
// the common date becomes 1 010 with a difference of +10, one due after it 990 with a difference
// of −10.
BillAtCommonDate billAtCommonDate(const Bill &bill, double ratePercent, int number, Side side)
{
    const double a = bill.amount.toNumber();
    const double change = ratePercent * (bill.days * a) / kYearDaysPercent;
    const Money value = Money::fromNumber(side == Side::Before ? change + a : a - change);
    // The difference is taken from the value already stored as money, so amount plus difference
    // gives back the value shown.
    BillAtCommonDate result{value, value - bill.amount, {}};

    const QString amount = formatMoney(bill.amount);
    const QString sign = side == Side::Before ? QStringLiteral("+") : QStringLiteral("−");
    Working &w = result.working;
    w.add(QStringLiteral("Valeur de l'effet %1 à l'échéance commune").arg(number),
          QStringLiteral("Montant %1 taux × (jours × montant) ÷ 36 000").arg(sign),
          QStringLiteral("%1 %2 %3 × (%4 × %1) ÷ 36 000")
              .arg(amount, sign, operand(numberText(ratePercent)), operand(numberText(bill.days))),
          formatMoney(value), centimeNote(value));
    w.add((side == Side::Before ? QStringLiteral("Intérêt de l'effet %1") : QStringLiteral("Escompte de l'effet %1"))
              .arg(number),
          QStringLiteral("Valeur − montant"), QStringLiteral("%1 − %2").arg(formatMoney(value), operand(amount)),
          formatMoney(result.difference));
    return result;
}

// The five figures added one after the other; a negative one is taken away.
BillsSum sum(const QString &what, const QString &formula, const std::array<Money, kBillCount> &values)
{
    // The sign of a later figure becomes the operator: 10, 5 and −3 read "10 + 5 − 3". The first
    // figure has no operator before it and keeps its own minus sign. The total itself adds the
    // signed values.
    BillsSum result;
    QString figures;
    for (int k = 0; k < kBillCount; ++k) {
        result.value += values[k];
        if (k == 0)
            figures = formatMoney(values[k]);
        else if (values[k] < Money())
            figures += QStringLiteral(" − ") + formatMoney(-values[k]);
        else
            figures += QStringLiteral(" + ") + formatMoney(values[k]);
    }
    result.working.add(what, formula, figures, formatMoney(result.value));
    return result;
}

} // namespace

BillAtCommonDate billDueBefore(const Bill &bill, double ratePercent, int number)
{
    return billAtCommonDate(bill, ratePercent, number, Side::Before);
}

BillAtCommonDate billDueAfter(const Bill &bill, double ratePercent, int number)
{
    return billAtCommonDate(bill, ratePercent, number, Side::After);
}

std::array<BillAtCommonDate, kBillCount> billsAtCommonDate(const std::array<Bill, kBillCount> &bills,
                                                          double ratePercent)
{
    std::array<BillAtCommonDate, kBillCount> result;
    // k counts from 0 while the working names bills from 1, hence k + 1. With kBillsDueBefore at
    // 2, k = 0 and 1 gain interest and k = 2 to 4 are discounted.
    for (int k = 0; k < kBillCount; ++k)
        result[k] = k < kBillsDueBefore ? billDueBefore(bills[k], ratePercent, k + 1)
                                        : billDueAfter(bills[k], ratePercent, k + 1);
    return result;
}

BillsSum billTotal(const std::array<Money, kBillCount> &amounts)
{
    BillsSum total =
        sum(QStringLiteral("Total des effets"), QStringLiteral("Somme des montants des effets 1 à 5"), amounts);
    // This total gets a title of its own; the two sums below set none, and settlementWorking puts
    // its title over the workings appended to it.
    total.working.title = QStringLiteral("Total des effets");
    return total;
}

BillsSum discountTotal(const std::array<Money, kBillCount> &differences)
{
    return sum(QStringLiteral("Total des intérêts et escomptes"),
               QStringLiteral("Intérêts des effets 1 et 2 + escomptes des effets 3 à 5"), differences);
}

BillsSum settlementAmount(const std::array<Money, kBillCount> &values)
{
    return sum(QStringLiteral("Règlement à l'échéance commune"),
               QStringLiteral("Somme des valeurs des effets à l'échéance commune"), values);
}

Working settlementWorking(double ratePercent, const std::array<Working, kBillCount> &bills,
                          const Working &differences, const Working &settlement)
{
    // The order follows the calculation: rate, bills 1 to 5, total of the differences, settlement.
    // The rate passed here must be the one the bills were worked out with, as nothing compares
    // them.
    Working working;
    working.title = QStringLiteral("Règlement des effets à une échéance commune");
    working.given(QStringLiteral("Taux réel d'escompte"), rateText(ratePercent));
    for (const Working &bill : bills)
        working.append(bill);
    working.append(differences);
    working.append(settlement);
    return working;
}

} // namespace kalmora::bank
