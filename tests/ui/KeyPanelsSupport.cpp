/*
 * Gives the panel tests one private world per process: environment variables set during static
 * initialisation, then a simulated mouse started by the first setUpWorld call. Later calls reuse
 * that mouse and only reload the selected profile and clear the log. The log functions talk to the
 * simulator through the shared socket path, so they work only after that first call.
 */
#include "KeyPanelsSupport.h"

#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "SimProcess.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

namespace KeyPanelsTest {

namespace {

// The private folders, set before anything reads them.
struct PrivateFolders {
    std::string home;
    PrivateFolders()
    {
        // The process id keeps test programs that run side by side out of each other's folders.
        home = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/morvik-keypanels-"
               + std::to_string(::getpid());
        std::filesystem::create_directories(home);
        ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        // Picture parts and backgrounds the panels keep: not in the real home.
        ::setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        ::setenv("GSETTINGS_BACKEND", "memory", 1);
        ::setenv("MORVIK_RESOURCES", MORVIK_TEST_RESOURCES, 1);
        // A time scale given from outside wins; otherwise 0.01 is used.
        if (!std::getenv("MORVIK_TIME_SCALE"))
            ::setenv("MORVIK_TIME_SCALE", "0.01", 1);
    }
    ~PrivateFolders() { std::filesystem::remove_all(home); }
};
// A static object, so its constructor sets the variables before main runs and its destructor
// removes the folder at exit.
PrivateFolders folders;

std::unique_ptr<SimTest::TempDir> simDir;
// Declared after `simDir` and therefore destroyed before it: the server object goes first, then
// the directory with its socket and memory file.
std::unique_ptr<SimTest::SimServerProcess> sim;
std::string socketPath;

} // namespace

void setUpWorld()
{
    if (!sim) {
        simDir = std::make_unique<SimTest::TempDir>();
        socketPath = simDir->file("mouse.sock");
        sim = std::make_unique<SimTest::SimServerProcess>(socketPath, simDir->file("memory.bin"));
        ASSERT_TRUE(sim->start()) << sim->stderrText();
        ::setenv("MORVIK_DEVICE", ("sim:" + socketPath).c_str(), 1);
        // MORVIK_DEVICE has to name the socket before listening starts, and the server has to be
        // up by then.
        MorvikAction::startListenDev();
        ASSERT_TRUE(MorvikAction::checkListenDev());
        MorvikAction::initMenuList();
        ProfieController::getShareProCon().setCurrFWProfileIndex(0);
    }
    ProfieController::getShareProCon().refreshSelProfileFromData();
    clearSimLog();
}

std::vector<std::string> simLog()
{
    // A failed request is reported as a test failure, but whatever output came back is still split
    // into lines.
    const SimTest::Finished f = SimTest::ctl(socketPath, {"log"});
    EXPECT_EQ(f.status, 0) << f.err;
    std::vector<std::string> lines;
    std::istringstream in(f.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void clearSimLog()
{
    EXPECT_TRUE(simCtl({"log", "--clear"}));
}

bool simCtl(const std::vector<std::string>& args)
{
    return SimTest::ctl(socketPath, args).status == 0;
}

std::vector<uint8_t> writesTo(const std::vector<std::string>& log, uint16_t addr)
{
    std::vector<uint8_t> values;
    for (const std::string& line : log) {
        unsigned lo = 0, value = 0, hi = 0;
        // The address is split in the log: 1792 is 0x700, so it shows as low 00 and high 07.
        if (std::sscanf(line.c_str(), "SET de %x %x %x", &lo, &value, &hi) == 3 && ((hi << 8) | lo) == addr)
            values.push_back(uint8_t(value));
    }
    return values;
}

bool saveGallery(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    // The widget is rendered into a pixmap, not copied from the screen; false means the file could
    // not be saved.
    return widget->grab().save(QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(name));
}

} // namespace KeyPanelsTest
