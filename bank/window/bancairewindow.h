// The "Calculs bancaires" window: real discount rate and days to run, bills
// at a common due date, the equivalent bill and the credit by drafts.
#pragma once

#include "app/frame/calcwindow.h"
#include "common/core/money.h"

#include <optional>

namespace kalmora::bank {

class CreditFrame;
class EquivalenceTab;
class JoursFrame;
class TauxReelFrame;
class ValeurActuelleTab;

// The bill of the "Taux réel" frame, which the "Valeur actuelle" tab values
// again at another due date: the only values two tabs of the window share.
// Zero until set.
struct BancaireState {
    Money nominalValue;
    double dayCount = 0;
    std::optional<double> realRate = 0.0;   // no value when the days or the nominal value are 0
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
