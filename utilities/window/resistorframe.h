// Frame "Code de couleurs - Résistances -": a four- or five-ring resistor
// read ring by ring from colour clicks, painted on a drawn resistor.
#pragma once

#include "utilities/calc/colourcode.h"

#include <QObject>
#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QWidget;

namespace kalmora {
class ShapeBox;
class TextBox;
}

namespace kalmora::utilities {

class ColourSquare;
class Utilites;

class ResistorFrame : public QObject {
    Q_OBJECT
public:
    ResistorFrame(Utilites &window, QWidget *page);

    void option5Click();
    void option6Click();
    // Ring box `box` (0 for Check1) ticked or unticked, by the user or by the
    // ring-count options.
    void checkClick(int box);
    void squareClick(RingColour colour);
    void text18Change();

private:
    ResistorTicks ticks() const;
    void untickFirstFour();
    void deselectRingCount();

    Utilites &m_window;
    QButtonGroup *m_ringCount;
    QRadioButton *Option5;
    QRadioButton *Option6;
    std::array<QCheckBox *, 5> m_checks{};           // Check1 to Check5
    std::array<ColourSquare *, 12> m_squares{};      // by colour, black to silver
    std::array<ShapeBox *, 5> m_strips{};            // Picture11 to Picture15
    TextBox *Text17;
    TextBox *Text18;
    // The third ring's digit and the last resistance, in ohms; the other
    // rings are shared with the capacitors.
    std::optional<int> m_ringDigit3;
    double m_resistorValue = 0;
};

} // namespace kalmora::utilities
