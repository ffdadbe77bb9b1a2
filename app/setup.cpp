#include "app/setup.h"
#include "app/appicon.h"

#include "common/kalmorastyle.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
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

namespace {
constexpr char kNoGlib[] = "QT_NO_GLIB";
bool g_eventLoopChosen = false;
} // namespace

// GLib's loop wakes itself with a system call for every event posted, and
// showing a window posts one to each of its controls: dozens at each
// opening. Qt's own loop wakes once for all the events posted meanwhile.
void chooseEventLoop()
{
    if (qEnvironmentVariableIsSet(kNoGlib))
        return;
    qputenv(kNoGlib, "1");
    g_eventLoopChosen = true;
}

void setUpApplication(QApplication &app)
{
    if (g_eventLoopChosen) {
        qunsetenv(kNoGlib);
        g_eventLoopChosen = false;
    }
    app.setApplicationName(QStringLiteral("Kalmora 96"));
    app.setOrganizationName(QStringLiteral("Brenlo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kalmora"));
    QApplication::setWindowIcon(appIcon());
    QApplication::setStyle(new KalmoraStyle);
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    // Liberation Sans has the widths of the sans serif the twips layout was
    // drawn with: at 11 pixels the captions and figures fit their places.
    // Its letters are set side by side at those widths, without kerning, as
    // that system set them: Latin texts then need no shaping, which was much
    // of what measuring and laying out a caption cost.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

} // namespace kalmora
