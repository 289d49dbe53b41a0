// A window of a given app id, for the focus tests on Wayland: run with
// QT_QPA_PLATFORM=wayland, the desktop file name given as the argument
// becomes the window's app id. Shows one window until it is ended.
#include <QGuiApplication>
#include <QRasterWindow>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QGuiApplication::setDesktopFileName(QString::fromLocal8Bit(argv[1]));
    QRasterWindow window;
    window.resize(200, 120);
    window.show();
    return app.exec();
}
