/*
 * Builds the controls that ring frames have in common and routes their signals. A subclass fills
 * its frame with options, ring boxes and squares; a square's click then calls the subclass's
 * squareClick() with its colour, and a box's toggle calls the function given for its row. The ring
 * values themselves live in the window's state, not here.
 */
#include "utilities/window/colourringsframe.h"
#include "utilities/window/controls.h"
#include "utilities/window/drawing.h"
#include "utilities/window/utiliteswindow.h"

#include "common/ui/fields.h"
#include "common/ui/widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace kalmora::utilities {

ColourRingsFrame::ColourRingsFrame(Utilites &window, QWidget *page, const Design &design)
    : QObject(page), m_window(window),
      m_frame(utilityFrame(page, QString::fromLatin1(design.name), design.caption, design.place.x(),
                           design.place.y(), design.place.width(), design.place.height())),
      m_choices(new QButtonGroup(this)), m_working(window)
{
    label(m_frame, QString::fromLatin1(design.introName), design.intro, 120, 240, design.introWidth, 840)
        ->setWordWrap(true);
    m_choices->setExclusive(true);
}

QRadioButton *ColourRingsFrame::addChoice(const char *name, const QString &caption, int left, int top, int width)
{
    QRadioButton *option = optionButton(m_frame, QString::fromLatin1(name), caption, left, top, width, 285);
    m_choices->addButton(option);
    return option;
}

void ColourRingsFrame::deselect(std::initializer_list<QRadioButton *> options)
{
    // An exclusive group refuses to untick its ticked button, so setChecked(false) alone would
    // have no effect.
    m_choices->setExclusive(false);
    for (QRadioButton *option : options)
        option->setChecked(false);
    m_choices->setExclusive(true);
}

void ColourRingsFrame::addRingBoxes(std::span<QCheckBox *> boxes, int firstNumber, int left, int top,
                                    const std::function<void(int)> &toggled)
{
    static const QString captions[5] = {QStringLiteral("1er"), QStringLiteral("2me"), QStringLiteral("3me"),
                                        QStringLiteral("4me"), QStringLiteral("5me")};
    // The span may hold at most five boxes, the number of captions.
    for (int i = 0; i < int(boxes.size()); ++i) {
        boxes[i] = checkBox(m_frame, QStringLiteral("Check%1").arg(firstNumber + i), captions[i], left + i * 720, top,
                            660, 285);
        // The function is copied into the connection, which outlives this call. The new tick state
        // is dropped, so the handler learns only the box's index.
        connect(boxes[i], &QCheckBox::toggled, this, [toggled, i] { toggled(i); });
    }
}

ColourSquare *ColourRingsFrame::addSquare(const QString &name, RingColour colour, const QColor &shown, int left,
                                          int top, int size)
{
    ColourSquare *square = colourSquare(m_frame, name, shown, colourName(colour), left, top, size, size);
    connect(square, &ColourSquare::clicked, this, [this, colour] { squareClick(colour); });
    return square;
}

// Returns a reference into the window's state, so a ring stored through it is seen by whatever
// else reads that state.
RingValues &ColourRingsFrame::rings() { return m_window.state().rings; }

} // namespace kalmora::utilities
