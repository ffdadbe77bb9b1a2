/*
 * Maps each calculator kind to a new window of its own class, returned as a base pointer that the
 * caller must give an owner.
 */
#include "app/calcfactory.h"
#include "app/calcwindow.h"

#include "bank/bancairewindow.h"
#include "commercial/commercialwindow.h"
#include "finance/financierwindow.h"
#include "statistics/statistiquewindow.h"
#include "utilities/utiliteswindow.h"

namespace kalmora {

CalcWindow *createCalcWindow(CalcKind kind)
{
    switch (kind) {
    case CalcKind::Bancaire: return new bank::Bancaire;
    case CalcKind::Commercial: return new commercial::Commercial;
    case CalcKind::Financier: return new finance::Financier;
    case CalcKind::Statistique: return new statistics::Statistique;
    case CalcKind::Utilites: return new utilities::Utilites;
    }
    // Reached only when no case matches: the caller gets the bare frame, not nullptr.
    return new CalcWindow(kind);
}

} // namespace kalmora
