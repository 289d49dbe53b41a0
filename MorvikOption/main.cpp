// morvik-option: the configuration application of the Morvik mouse.
#include "AppDelegate.h"
#include "AppTranslation.h"
#include "FontWarmUp.h"
#include "ProgramInfo.h"

#include <QApplication>

namespace {

constexpr const char kHelp[] =
    "Usage: morvik-option [--version] [--help] [Qt options]\n"
    "\n"
    "The configuration application of the Morvik mouse: the five profiles in\n"
    "the mouse's memory, its eight buttons (single keys, macros, launchers),\n"
    "the light mode and the lighting, macro and performance (DPI, report rate,\n"
    "pointer) settings. It reads every profile from the mouse at start and\n"
    "writes changes with Apply or OK. One instance runs per session; it ends\n"
    "when the mouse is unplugged, and the daemon starts it again when the\n"
    "mouse is back.\n"
    "\n"
    "Options:\n"
    "  --version    print the version and end\n"
    "  --help       print this help and end\n"
    "\n"
    "Environment:\n"
    "  MORVIK_DEVICE   hidraw (the mouse, the default) or sim:SOCKET (the\n"
    "                  virtual mouse of morvik-sim)\n"
    "  MORVIK_DEBUG    1 writes the debug lines of the log to stderr\n";

} // namespace

int main(int argc, char** argv)
{
    if (const auto status = Morvik::answerInfoOption(argc, argv, "morvik-option", kHelp))
        return *status;
    QApplication app(argc, argv);
    // Beside the bus's connection and the main window's set-up (see
    // FontWarmUp.h). Not before the QApplication: its display plugin edits
    // the environment while it starts, which fontconfig reads.
    FontWarmUp::begin();
    QApplication::setApplicationName(QStringLiteral("morvik-option"));
    // The window's words in the language its tooltips speak.
    MorvikTranslation::useSystemLanguage();
    QApplication::setApplicationDisplayName(QStringLiteral("Morvik"));
    // The name of the installed desktop entry (the application id): Wayland
    // compositors and desktops match the window to the entry by it.
    QApplication::setDesktopFileName(QStringLiteral("com.vexo.MorvikOption"));
    QApplication::setQuitOnLastWindowClosed(AppDelegate::applicationShouldTerminateAfterLastWindowClosed());
    const int status = AppDelegate::shared().run();
    FontWarmUp::finish();
    return status;
}
