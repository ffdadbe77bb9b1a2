// The "Calculs statistiques" window: the workbook "Tableaux statistiques",
// and the arithmetic and geometric progressions, one tab each.
#pragma once

#include "statistics/calc/progression.h"

#include "app/frame/calcwindow.h"

namespace kalmora::statistics {

class LinkedView;
class ProgressionTab;

// The values both progression tabs share while the window is open.
struct StatistiqueState {
    ProgressionValues values;   // firstTerm, nthTerm, nthRank, raison, termCount
    double lastTerm = 0;
    double termSum = 0;
};

class Statistique : public CalcWindow {
    Q_OBJECT
public:
    explicit Statistique(QWidget *parent = nullptr);

    StatistiqueState &state() { return m_state; }

private:
    StatistiqueState m_state;
    LinkedView *m_tableaux;
    ProgressionTab *m_arithmetic;
    ProgressionTab *m_geometric;
};

} // namespace kalmora::statistics
