// A window of a given app id, for the focus tests on Wayland: run with
// QT_QPA_PLATFORM=wayland, the desktop file name given as the argument
// becomes the window's app id. Shows one window until it is ended. When the
// window gets the keyboard focus it writes "active <ns>" on its standard
// output, the steady clock's time then, so that a test can tell how long
// the focus took to reach the mouse.
#include <QGuiApplication>
#include <QRasterWindow>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QGuiApplication::setDesktopFileName(QString::fromLocal8Bit(argv[1]));
    QRasterWindow window;
    window.setTitle(QStringLiteral("Morvik focus window %1").arg(QString::fromLocal8Bit(argv[1])));
    window.resize(200, 120);
    QObject::connect(&window, &QWindow::activeChanged, [&window] {
        if (!window.isActive())
            return;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("active %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
    });
    window.show();
    return app.exec();
}
