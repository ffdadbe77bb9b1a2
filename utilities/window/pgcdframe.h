// Frame " Fonction PGCD ": the greatest common divisor of two numbers,
// computed when the instruction is clicked.
#pragma once

#include "utilities/window/controls.h"

#include <QObject>

class QWidget;

namespace kalmora {
class TextBox;
}

namespace kalmora::utilities {

class PgcdFrame : public QObject {
    Q_OBJECT
public:
    PgcdFrame(CalcWindow &window, QWidget *page);

    void label4Click();

private:
    TextBox *Text4;
    TextBox *Text5;
    TextBox *Text6;
    ToolWorking m_working;
};

} // namespace kalmora::utilities
