// The "Calculs utilitaires" window: number bases and character codes, wind
// speeds, dates, GCD and square root, the colour mixer, Ohm's law and the
// resistor and capacitor colour codes.
#pragma once

#include "utilities/calc/colourcode.h"

#include "app/frame/calcwindow.h"

namespace kalmora::statistics {
class LinkedView;
}

namespace kalmora::utilities {

class AsciiFrame;
class BasesFrame;
class BeaufortFrame;
class CapacitorFrame;
class ColoursFrame;
class DatesFrame;
class OhmFrame;
class PgcdFrame;
class ResistorFrame;
class RootFrame;

// What several tools of the window share: the resistor and capacitor colour
// codes read their digits, multiplier and tolerance from the same rings.
struct UtilitesState {
    RingValues rings;
};

class Utilites : public CalcWindow {
    Q_OBJECT
public:
    explicit Utilites(QWidget *parent = nullptr);

    UtilitesState &state() { return m_state; }

private:
    // Fills the character and number counters and the year counters.
    void load();

    UtilitesState m_state;
    // "Conversions"
    BasesFrame *m_bases;
    AsciiFrame *m_ascii;
    BeaufortFrame *m_beaufort;
    DatesFrame *m_dates;
    statistics::LinkedView *m_pensions;   // the tab "Pensions alimentaires"
    // "Fonctions"
    PgcdFrame *m_pgcd;
    RootFrame *m_root;
    // "Système"
    ColoursFrame *m_colours;
    // "Electronique"
    OhmFrame *m_ohm;
    ResistorFrame *m_resistor;
    CapacitorFrame *m_capacitor;
};

} // namespace kalmora::utilities
