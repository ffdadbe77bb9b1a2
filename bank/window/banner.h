// The grey banner at the top of the tabs that work on the values of the
// "Taux réel - Jours à courir" tab.
#pragma once

#include <QString>

class QWidget;

namespace kalmora {
class ClickLabel;
}

namespace kalmora::bank {

ClickLabel *banner(QWidget *page, const QString &name);

} // namespace kalmora::bank
