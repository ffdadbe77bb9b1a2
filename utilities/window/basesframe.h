// Frame " Décimal et/ou hexadécimal et/ou octal ": a whole number converted
// between hexadecimal, octal and decimal notation.
#pragma once

#include "utilities/calc/bases.h"
#include "utilities/window/controls.h"

#include <QObject>
#include <optional>

class QButtonGroup;
class QRadioButton;
class QValidator;
class QWidget;

namespace kalmora {
class TextBox;
}

namespace kalmora::utilities {

class BasesFrame : public QObject {
    Q_OBJECT
public:
    BasesFrame(CalcWindow &window, QWidget *page);

    void text1Change();
    void sSOption1Click();
    void sSOption2Click();
    void sSOption3Click();

protected:
    // Backspace, refused in Text1.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Base selectedBase() const;
    QRadioButton *optionOf(Base base) const;
    // Writes the number in the newly selected base; a number beyond 32 bits
    // has no hexadecimal or octal text: the box says so and the base shown
    // stays selected.
    void showIn(Base base);

    QButtonGroup *m_bases;
    QRadioButton *SSOption1;
    QRadioButton *SSOption2;
    QRadioButton *SSOption3;
    TextBox *Text1;
    QValidator *m_typing;   // Text1's key filter, for every way text reaches it
    // The number shown in Text1; no value until the field first changes.
    std::optional<double> m_currentNumber;
    Working m_reading;   // how Text1's text gave that number
    Base m_shownBase = Base::None;
    ToolWorking m_working;
};

} // namespace kalmora::utilities
