// Frame "Code de couleurs - Condensateurs - ": tantalum and polyester
// capacitors read ring by ring from colour clicks, painted on their drawings.
#pragma once

#include "utilities/window/colourringsframe.h"

#include <array>
#include <optional>

namespace kalmora::utilities {

class DrawnShape;

class CapacitorFrame final : public ColourRingsFrame {
    Q_OBJECT
public:
    CapacitorFrame(Utilites &window, QWidget *page);

    void option7Click();
    void option8Click();
    // Ring box `box` (0 for "1er") of a family ticked or unticked, by the user
    // or by the family options.
    void tantalumCheckClick(int box);
    void polyesterCheckClick(int box);
    void squareClick(RingColour colour) override;
    void text19Change();
    void text20Change();
    void text21Change();
    void text22Change();

private:
    void enableAllSquares();
    void changeSquares(const SquareChanges &changes);
    void showValue(TextBox *field, CapacitorFamily family);

    QRadioButton *Option7;
    QRadioButton *Option8;
    std::array<QCheckBox *, 4> m_tantalumChecks{};    // Check11 to Check14
    std::array<QCheckBox *, 5> m_polyesterChecks{};   // Check6 to Check10
    std::array<ColourSquare *, 10> m_squares{};       // Picture27 to Picture36
    std::array<DrawnShape *, 4> m_tantalumParts{};    // Shape2, Shape5, Shape6, Shape4
    std::array<ShapeBox *, 5> m_polyesterStrips{};    // Picture22 to Picture26
    TextBox *Text19;
    TextBox *Text20;
    TextBox *Text21;
    TextBox *Text22;
    TextBox *Text23;
    // The working voltage and the last value (µF or pF); the digits,
    // multiplier and tolerance are shared with the resistor.
    OwnRing m_ringVoltage;
    double m_capacitorValue = 0;
};

} // namespace kalmora::utilities
