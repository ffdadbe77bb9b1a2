/*
 * Puts a centred reminder on a grey background across the given page, and returns its label so
 * that the caller can still adjust it.
 */
#include "bank/window/banner.h"

#include "common/ui/fields.h"
#include "common/ui/widgets.h"

namespace kalmora::bank {

ClickLabel *banner(QWidget *page, const QString &name)
{
    ClickLabel *banner = label(page, name,
        QStringLiteral("Il est convenu que vous ayez fait les calculs avec le programme connexe : "
                       "Taux réel - Jours à courir."),
        120, 480, 11295, 300);
    banner->setAlignment(Qt::AlignCenter);
    fillBackground(banner, QColor(192, 192, 192));
    return banner;
}

} // namespace kalmora::bank
