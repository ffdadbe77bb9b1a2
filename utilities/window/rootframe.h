// Frame " Fonction racine carrée ": the square root of a number, computed on
// each change of the number.
#pragma once

#include "utilities/window/controls.h"

#include <QObject>

class QWidget;

namespace kalmora {
class TextBox;
}

namespace kalmora::utilities {

class RootFrame : public QObject {
    Q_OBJECT
public:
    RootFrame(CalcWindow &window, QWidget *page);

    void text11Change();

private:
    TextBox *Text11;
    TextBox *Text12;
    ToolWorking m_working;
};

} // namespace kalmora::utilities
