/*
 * Picks the window class that goes with a kind and returns a new object on each call. No parent is
 * passed, so the caller must take ownership. A value outside the five cases gets a plain
 * CalcWindow.
 */
#include "app/shell/calcfactory.h"
#include "app/frame/calcwindow.h"

#include "bank/window/bancairewindow.h"
#include "commercial/window/commercialwindow.h"
#include "finance/window/financierwindow.h"
#include "statistics/window/statistiquewindow.h"
#include "utilities/window/utiliteswindow.h"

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
    return new CalcWindow(kind);
}

} // namespace kalmora
