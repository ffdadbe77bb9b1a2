// The grey banner at the top of the tabs that work on the values of the
// "Taux réel - Jours à courir" tab.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace kalmora {
class ClickLabel;
}

namespace kalmora::bank {

ClickLabel *banner(QWidget *page, const QString &name);

// Fills the label's background with `colour`.
void fillBackground(ClickLabel *label, const QColor &colour);

} // namespace kalmora::bank
