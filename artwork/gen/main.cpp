// morvik-artgen: draws every picture of the suite from the sources in
// artwork/ into the resource folder. Run by the build; also by hand:
//   morvik-artgen <geometry folder> <output folder>
#include "Art.h"
#include "PanelArt.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing text needs a GUI application but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: morvik-artgen <geometry folder> <output folder>\n");
        return 2;
    }
    const QString geometry = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "artgen: cannot create %s\n", argv[2]);
        return 1;
    }
    const bool ok = MorvikArt::writeDialogPictures(geometry, out) && MorvikArt::writeMarkerPictures(geometry, out)
        && MorvikArt::writeLoadingAnimation(geometry, out) && MorvikArt::writeOsdPictures(geometry, out)
        && MorvikArt::writePanelFamilies(geometry, out) && MorvikArt::writeAppIcon(out);
    return ok ? 0 : 1;
}
