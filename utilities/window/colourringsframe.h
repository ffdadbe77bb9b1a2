// What the resistor and capacitor frames share: a frame read ring by ring
// from colour clicks. Its intro text, an exclusive QButtonGroup of the
// options that choose how the rings are read, the rows of "1er", "2me"...
// check boxes that say which ring is set next, and the palette of
// ColourSquare buttons whose clicks reach squareClick().
#pragma once

#include "utilities/calc/colourcode.h"
#include "utilities/window/controls.h"

#include <QObject>
#include <QRect>
#include <functional>
#include <initializer_list>
#include <span>

class QButtonGroup;
class QCheckBox;
class QColor;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace kalmora {
class ShapeBox;
class TextBox;
}

namespace kalmora::utilities {

class ColourSquare;
class Utilites;

class ColourRingsFrame : public QObject {
    Q_OBJECT
public:
    // A colour square clicked: paints and stores the ring being set, if any.
    virtual void squareClick(RingColour colour) = 0;

protected:
    struct Design {
        const char *name;   // the frame's objectName
        QString caption;
        QRect place;   // the frame, in twips
        const char *introName;
        QString intro;   // the instructions on top, word-wrapped to introWidth
        int introWidth;
    };
    ColourRingsFrame(Utilites &window, QWidget *page, const Design &design);

    // An option of the exclusive group, 285 twips high.
    QRadioButton *addChoice(const char *name, const QString &caption, int left, int top, int width);
    // Unticks those options, the group's exclusivity lifted meanwhile.
    void deselect(std::initializer_list<QRadioButton *> options);
    // Check boxes "1er", "2me"... named Check<firstNumber> onwards, 720
    // twips apart from left; toggled(i) runs as box i is ticked or unticked.
    void addRingBoxes(std::span<QCheckBox *> boxes, int firstNumber, int left, int top,
                      const std::function<void(int)> &toggled);
    // A square of the palette, `size` twips wide and high, named after the
    // colour it shows.
    ColourSquare *addSquare(const QString &name, RingColour colour, const QColor &shown, int left, int top,
                            int size);

    QGroupBox *frame() const { return m_frame; }
    RingValues &rings();
    // The working of the value this frame read last.
    ToolWorking &working() { return m_working; }

private:
    Utilites &m_window;
    QGroupBox *m_frame;
    QButtonGroup *m_choices;
    ToolWorking m_working;
};

} // namespace kalmora::utilities
