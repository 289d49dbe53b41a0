// Owns a name on the session bus until ended, for the real-kernel test: the
// daemon sends a profile press to the bus only while the configuration
// application's name has an owner (else it shows its display).
// usage: kernel_bus_name NAME   (prints "owned" once it holds the name)
#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 || !QDBusConnection::sessionBus().registerService(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "kernel_bus_name: cannot own the name\n");
        return 1;
    }
    std::printf("owned\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
