// The working of a result, as the panel "Détail du calcul" shows it: each
// step says what is computed, its formula in words, the same formula with the
// figures put in, and the value, in the program's display formats. The pure
// calculations fill it as they compute, so the working never disagrees with
// the figure shown.
#pragma once

#include "common/core/money.h"

#include <QList>
#include <QString>

namespace kalmora {

struct Step {
    QString what;      // "Montant HT"
    QString formula;   // "Montant TTC × 100 ÷ (100 + taux de TVA)"; empty for a given value
    QString figures;   // "1 000,00 F × 100 ÷ 120,6"; empty when it would repeat the formula
    QString value;     // "829,19 F"
    QString note;      // "arrondi au centime"; empty when there is nothing to say

    friend bool operator==(const Step &, const Step &) = default;
};

struct Working {
    QString title;     // "TVA contenue dans un montant TTC"
    QList<Step> steps;

    bool isEmpty() const { return steps.isEmpty(); }
    // Adds a step and returns it, for a note to be set after.
    Step &add(const QString &what, const QString &formula, const QString &figures, const QString &value,
              const QString &note = {});
    // A value the calculation starts from: "Montant TTC = 1 000,00 F".
    Step &given(const QString &what, const QString &value);
    // Appends another working's steps (a calculation made of smaller ones).
    void append(const Working &other) { steps += other.steps; }

    // The title on its line, then a line per step:
    // "Montant HT = Montant TTC × 100 ÷ (100 + taux de TVA) = 1 000,00 F × 100 ÷ 120,6 = 829,19 F, arrondi au centime."
    QString text() const;

    friend bool operator==(const Working &, const Working &) = default;
};

inline const QString kRoundedToCentime = QStringLiteral("arrondi au centime");

// How a step writes its figures. The calculations keep money to the
// ten-thousandth of a franc and the fields show it to the centime: the
// figures give an amount as it is kept, "1 422,2222 F", or "2 000,00 F" when
// the centimes say it all, so that they make the step's value.
QString heldMoney(Money m);
// "arrondi au centime (1 422,2222 F gardés)" when a field showing the amount
// to the centime does not show all of it; empty otherwise.
QString centimeNote(Money m);
// A factor of a formula (a rate, 1 + i, a divisor), to six decimals at most.
QString factorText(double x);

} // namespace kalmora
