#include "app/shell/setup.h"
#include "app/shell/appicon.h"

#include "common/ui/kalmorastyle.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdlib>

namespace kalmora {

bool displayAvailable()
{
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

void setUpApplication(QApplication &app)
{
    app.setApplicationName(QStringLiteral("Kalmora 96"));
    app.setOrganizationName(QStringLiteral("Brenlo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kalmora"));
    QApplication::setWindowIcon(appIcon());
    // Over the style the desktop or the -style argument chose.
    QApplication::setStyle(new KalmoraStyle(QStyleFactory::create(QApplication::style()->name())));
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    // Liberation Sans has the widths of the sans serif the twips layout was
    // drawn with: at 11 pixels the captions and figures fit their places.
    // Its letters are set side by side at those widths, without kerning, as
    // the layout's captions were measured.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

} // namespace kalmora
