// morvik-option: the configuration application of the Morvik mouse.
#include "AppDelegate.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("morvik-option"));
    QApplication::setApplicationDisplayName(QStringLiteral("Morvik"));
    QApplication::setDesktopFileName(QStringLiteral("morvik-option"));
    QApplication::setQuitOnLastWindowClosed(AppDelegate::applicationShouldTerminateAfterLastWindowClosed());
    return AppDelegate::shared().run();
}
