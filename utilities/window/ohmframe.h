// Frame "Tension, résistance, intensité, puissance": Ohm's law and the power
// from the voltage, resistance and current typed.
#pragma once

#include "utilities/calc/numberfunctions.h"
#include "utilities/window/controls.h"

#include <QObject>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace kalmora {
class MaskEdBox;
class TextBox;
}

namespace kalmora::utilities {

class OhmFrame : public QObject {
    Q_OBJECT
public:
    OhmFrame(CalcWindow &window, QWidget *page);

    void maskEdBox1Change();
    void maskEdBox2Change();
    void maskEdBox3Change();
    void option1Click();
    void option2Click();
    void option3Click();
    void option4Click();

private:
    // Writes a result into its field and publishes its working.
    void showResult(TextBox *field, const NumberResult &result);

    QButtonGroup *m_quantities;
    MaskEdBox *MaskEdBox1;
    MaskEdBox *MaskEdBox2;
    MaskEdBox *MaskEdBox3;
    TextBox *Text2;
    TextBox *Text3;
    TextBox *Text7;
    TextBox *Text9;
    // The values typed, 0 until their field is first edited; the computed
    // results never change them.
    double m_typedVoltage = 0;
    double m_typedResistance = 0;
    double m_typedCurrent = 0;
    ToolWorking m_working;
};

} // namespace kalmora::utilities
