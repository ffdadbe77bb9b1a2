// Frame "Code de couleurs - Résistances -": a four- or five-ring resistor
// read ring by ring from colour clicks, painted on a drawn resistor.
#pragma once

#include "utilities/window/colourringsframe.h"

#include <array>
#include <optional>

namespace kalmora::utilities {

class ResistorFrame final : public ColourRingsFrame {
    Q_OBJECT
public:
    ResistorFrame(Utilites &window, QWidget *page);

    void option5Click();
    void option6Click();
    // Ring box `box` (0 for Check1) ticked or unticked, by the user or by the
    // ring-count options.
    void checkClick(int box);
    void squareClick(RingColour colour) override;
    void text18Change();

private:
    ResistorTicks ticks() const;
    void untickFirstFour();

    QRadioButton *Option5;
    QRadioButton *Option6;
    std::array<QCheckBox *, 5> m_checks{};           // Check1 to Check5
    std::array<ColourSquare *, 12> m_squares{};      // by colour, black to silver
    std::array<ShapeBox *, 5> m_strips{};            // Picture11 to Picture15
    TextBox *Text17;
    TextBox *Text18;
    // The third ring's digit and the last resistance, in ohms; the other
    // rings are shared with the capacitors.
    OwnRing m_ringDigit3;
    double m_resistorValue = 0;
};

} // namespace kalmora::utilities
