// Kalmora 96: starts the main window.
#include "app/shell/firstpaint.h"
#include "app/shell/kalmora.h"
#include "app/shell/setup.h"
#include "app/shell/termination.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // Tested before QApplication is constructed, since Qt aborts the program when it can't open a
    // display.
    if (!kalmora::displayAvailable()) {
        std::fprintf(stderr, "Kalmora 96 a besoin d'un affichage graphique : aucun n'est disponible "
                             "(variable DISPLAY ou WAYLAND_DISPLAY absente).\n");
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    kalmora::setUpApplication(app);
    kalmora::quitOnTermination();
    // Declared after `app`, so destroyed before it, as widgets must be.
    kalmora::Kalmora window;
    // The zoom is restored before the window is first shown.
    window.restoreZoom();
    kalmora::quitAfterFirstPaintIfAsked(&window);
    window.showMaximized();
    return app.exec();
}
