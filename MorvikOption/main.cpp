// morvik-option: the configuration application of the Morvik mouse.
#include "AppDelegate.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("morvik-option"));
    QApplication::setApplicationDisplayName(QStringLiteral("Morvik"));
    // The name of the installed desktop entry (the application id): Wayland
    // compositors and desktops match the window to the entry by it.
    QApplication::setDesktopFileName(QStringLiteral("com.vexo.MorvikOption"));
    QApplication::setQuitOnLastWindowClosed(AppDelegate::applicationShouldTerminateAfterLastWindowClosed());
    return AppDelegate::shared().run();
}
