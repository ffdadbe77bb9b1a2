// Creating the controls of a calculator tab at their place in twips, each
// with its object name.
#pragma once

#include <QString>

class QColor;

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kalmora {

class ClickLabel;
class ListBox;
class MaskEdBox;
class TextBox;

// Places `widget` at left, top (twips) with that size and object name.
void place(QWidget *widget, const QString &name, int left, int top, int width, int height);

// A frame, a plain panel, or a captioned panel (a QLabel) with controls on
// it: a widget that holds controls placed inside it, rather than a control
// made of parts of its own.
bool holdsPlacedControls(const QWidget *widget);

// Fills the control's background with `colour` (banners, labels on white).
void fillBackground(QWidget *widget, const QColor &colour);

ClickLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                  int height, bool bordered = false);
MaskEdBox *maskedBox(QWidget *parent, const QString &name, const QString &mask, int left, int top, int width,
                     int height);
TextBox *textBox(QWidget *parent, const QString &name, int left, int top, int width, int height,
                 bool rightAligned = true);
QRadioButton *optionButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                           int width, int height);
QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                    int height);
QPushButton *commandButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                           int width, int height);
ListBox *listBox(QWidget *parent, const QString &name, int left, int top, int width, int height);
// A frame (Frame, common/ui/fields.h), returned as the QGroupBox it is.
QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                 int height);

} // namespace kalmora
