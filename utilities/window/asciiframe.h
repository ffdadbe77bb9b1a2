// Frame " ASCII ou CHR$ ": the 8-bit code of a character and the character
// of a code, picked in two counters.
#pragma once

#include "utilities/window/controls.h"

#include <QObject>

class QWidget;

namespace kalmora {
class ListBox;
class TextBox;
}

namespace kalmora::utilities {

class AsciiFrame : public QObject {
    Q_OBJECT
public:
    AsciiFrame(CalcWindow &window, QWidget *page);

    // At window loading: the characters of codes 33 to 255, then their numbers.
    void fillCounters();

    void list1Click();
    void list2Click();

private:
    ListBox *List1;
    ListBox *List2;
    TextBox *Text8;
    TextBox *Text10;
    ToolWorking m_working;
};

} // namespace kalmora::utilities
