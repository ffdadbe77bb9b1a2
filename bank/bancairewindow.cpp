/*
 * Sets up the bank window as the Bancaire kind of CalcWindow.
 */
#include "bancairewindow.h"

namespace kalmora::bank {

Bancaire::Bancaire(QWidget *parent) : CalcWindow(CalcKind::Bancaire, parent) {}

} // namespace kalmora::bank
