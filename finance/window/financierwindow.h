// The "Calculs financiers" window: the straight-line and declining-balance
// depreciation tables, the loan table, simple and compound interest, one tab
// each. The tabs keep their own values; none reads another's.
#pragma once

#include "app/frame/calcwindow.h"

namespace kalmora::finance {

class LineaireTab;
class DegressifTab;
class PretTab;
class SimplesTab;
class ComposesTab;

class Financier : public CalcWindow {
    Q_OBJECT
public:
    explicit Financier(QWidget *parent = nullptr);

private:
    LineaireTab *m_lineaire;
    DegressifTab *m_degressif;
    PretTab *m_pret;
    SimplesTab *m_simples;
    ComposesTab *m_composes;
};

} // namespace kalmora::finance
