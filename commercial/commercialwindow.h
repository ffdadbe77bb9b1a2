// The "Calculs commerciaux" window: VAT, coefficients, cumulated rates, rate
// on the gross, and the selling price, one tab each.
#pragma once

#include "app/calcwindow.h"
#include "common/money.h"

class QButtonGroup;

namespace kalmora::commercial {

class MontantsTab;

// The values the tabs of the window keep while it is open; zero until set.
struct CommercialState {
    // "Montants"
    Money amountInclTax, amountExclTax, vatAmount;
};

class Commercial : public CalcWindow {
    Q_OBJECT
public:
    explicit Commercial(QWidget *parent = nullptr);

    CommercialState &state() { return m_state; }
    // Every option button of the window stands in this one exclusive group,
    // across the five tabs.
    QButtonGroup *options() const { return m_options; }

private:
    CommercialState m_state;
    QButtonGroup *m_options;
    MontantsTab *m_montants;
};

} // namespace kalmora::commercial
