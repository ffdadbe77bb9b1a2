// The "Calculs bancaires" window: real discount rate and days to run, bills
// at a common due date, the equivalent bill and the credit by drafts.
#pragma once

#include "commondate.h"

#include "app/calcwindow.h"
#include "common/money.h"

#include <QString>
#include <array>
#include <optional>

namespace kalmora::bank {

class CreditFrame;
class EquivalenceTab;
class JoursFrame;
class TauxReelFrame;
class ValeurActuelleTab;

// The values the tabs of the window keep while it is open; zero until set.
struct BancaireState {
    // "Taux réel": the bill being discounted. The nominal value, the days
    // and the real rate also serve the "Valeur actuelle" tab.
    Money nominalValue;
    double dayCount = 0;
    Money feeAmount;
    double discountRate = 0;
    Money valueAfterDiscount, discountAmount, grossAmount, commissionAmount;
    Money feesAndCommissions, commissionVat, agiosTotal, presentValue;
    double rateBase = 0;
    std::optional<double> realRate = 0.0;   // no value when the days or the nominal value are 0

    // "Jours à courir": the texts of the picked items, empty until picked.
    QString billDay, billMonth, dueDay, dueMonth;
    double daysToRun = 0;

    // "Equivalence d'effets": index 0 holds bill 1 (billAmount1, ...).
    std::array<Money, kBillCount> billAmount{};
    std::array<double, kBillCount> billDays{};
    Money billTotal;
    double commonRate = 0;
    std::array<Money, kBillCount> billDiscount{};
    std::array<Money, kBillCount> billValue{};
    Money discountTotal, settlementAmount;

    // "Crédit"
    Money creditAmount;
    double creditRate = 0, draftCount = 0, firstDueMonth = 0;
    double rateFactor = 0, monthSum = 0, draftDenominator = 0;
    std::optional<Money> draftValue = Money();   // no value for a rate or a denominator of 0

    // "Valeur actuelle"
    double newDayCount = 0, realDiscount = 0, realPresentValue = 0, newRateFactor = 0;
    std::optional<Money> newNominalValue = Money();   // no value for 0 days or a factor equal to the rate
};

class Bancaire : public CalcWindow {
    Q_OBJECT
public:
    explicit Bancaire(QWidget *parent = nullptr);

    BancaireState &state() { return m_state; }

private:
    BancaireState m_state;
    TauxReelFrame *m_tauxReel;
    JoursFrame *m_jours;
    EquivalenceTab *m_equivalence;
    ValeurActuelleTab *m_valeurActuelle;
    CreditFrame *m_credit;
};

} // namespace kalmora::bank
