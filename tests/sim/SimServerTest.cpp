// morvik-sim as programs meet it: a child process behind a socket in a
// temporary folder, driven over the wire and through `morvik-sim ctl`.
#include "SimProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace SimTest;

namespace {

// What a watcher is told about the mouse plugged in at start, which has handle 1. Later handles
// differ, so tests that replug the mouse spell their lines out.
const std::string kAdd1 = "ADD 1 12cf 0200 Morvik Gaming Mouse";

// Every test gets its own simulator process with a new memory file, so handles start at 1 and
// memory at zero.
class SimServerTest : public ::testing::Test {
protected:
    // A fatal assertion, so the test body is skipped when there is no simulator to talk to.
    void SetUp() override { ASSERT_TRUE(sim.start()) << sim.stderrText(); }

    // Runs ctl, expects OK, and returns what it printed.
    std::string ctlOk(const std::vector<std::string>& args)
    {
        // The check is not fatal, so the output is still returned and the caller's comparison
        // shows it as well.
        const Finished f = ctl(socket, args);
        EXPECT_EQ(f.status, 0) << f.err;
        return f.out;
    }

    // The order of these members matters: the paths are built from the folder and the process from
    // the paths. Destruction runs backwards, so the process object goes before the folder that
    // holds its files.
    TempDir dir;
    std::string socket = dir.file("sim.sock");
    std::string memory = dir.file("memory.bin");
    SimServerProcess sim{socket, memory};
};

} // namespace

TEST_F(SimServerTest, AWriteThroughSetIsLoggedAndReadBack)
{
    WireConnection host(socket);
    ASSERT_TRUE(host.connected());
    // After the handle come eight bytes in hex. Here de writes the value 5a to the address whose
    // low byte is 41 and whose high byte is 3b, which is 0x3b41.
    EXPECT_EQ(host.request("SET 1 de 41 5a 3b 00 00 00 00"), "OK");
    EXPECT_EQ(ctlOk({"log"}), "SET de 41 5a 3b 00 00 00 00\n");
    EXPECT_EQ(ctlOk({"peek", "0x3b41"}), "5a\n");

    // A read takes two steps: the SET with df names the address, and the following GET returns the
    // same bytes with the value in second place, so 41 becomes 5a.
    EXPECT_EQ(host.request("SET 1 df 41 00 3b 00 00 00 00"), "OK");
    EXPECT_EQ(host.request("GET 1"), "OK df 5a 00 3b 00 00 00 00");
    // A GET is logged with the bytes it answered, and entries stand in the order of the transfers.
    EXPECT_EQ(ctlOk({"log"}), "SET de 41 5a 3b 00 00 00 00\n"
                              "SET df 41 00 3b 00 00 00 00\n"
                              "GET df 5a 00 3b 00 00 00 00\n");
    EXPECT_EQ(ctlOk({"log", "--clear"}), "");
    EXPECT_EQ(ctlOk({"log"}), "");

    // Several requests in one write are answered in order.
    host.sendRaw("PEEK 0x3b40 3\nGET 1\n");
    // Three bytes from 0x3b40 have the written one in the middle. On the wire the data line comes
    // before its OK, while ctl prints the bytes alone.
    EXPECT_EQ(host.next(), "= 00 5a 00");
    EXPECT_EQ(host.next(), "OK");
    EXPECT_EQ(host.next(), "OK df 5a 00 3b 00 00 00 00");
}

TEST_F(SimServerTest, MemorySurvivesARestartWithTheSameFile)
{
    EXPECT_EQ(ctlOk({"peek", "256", "3"}), "00 00 00\n") << "a new image starts zeroed";
    // Addresses may be decimal or 0x hex, while values are hex with or without the prefix: 46 is
    // stored as 0x46, and address 256 is read back below as 0x100.
    ctlOk({"poke", "256", "46", "0x10", "ff"});
    // Unplugging before the stop shows that the memory file does not carry the plug state over:
    // the next start has its mouse plugged in again.
    ctlOk({"unplug"});
    EXPECT_EQ(sim.stop(SIGINT), 0);
    struct stat st {};
    EXPECT_NE(::lstat(socket.c_str(), &st), 0) << "the socket file goes with the simulator";
    EXPECT_EQ(ctl(socket, {"peek", "0"}).status, 1) << "nobody to answer";

    // The same two paths can be used only because the first simulator has ended; a running one
    // would hold both.
    SimServerProcess again{socket, memory};
    ASSERT_TRUE(again.start()) << again.stderrText();
    EXPECT_EQ(ctlOk({"peek", "0x100", "3"}), "46 10 ff\n");
    WireConnection host(socket);
    EXPECT_EQ(host.request("GET 1"), "OK 00 00 00 00 00 00 00 00") << "a restarted mouse is plugged, handle 1";
    EXPECT_EQ(again.stop(SIGTERM), 0);
}

// Each start draws its own boot id, told to requesters and watchers alike
// (after a watch's hand-shake, in order), the same for the whole run.
TEST(SimServerBoot, EachStartAnnouncesItsOwnBootId)
{
    TempDir dir;
    const std::string socket = dir.file("sim.sock");
    std::vector<std::string> ids;
    // Both runs share the socket path and the memory file, so a difference between the ids cannot
    // come from different arguments.
    for (int start = 0; start < 2; ++start) {
        SimServerProcess sim{socket, dir.file("memory.bin")};
        ASSERT_TRUE(sim.start()) << sim.stderrText();
        WireConnection host(socket), watcher(socket);
        const std::string id = host.request("BOOT");
        const auto answer = KRSim::parseOkAnswer(id);
        ASSERT_TRUE(answer.has_value()) << id;
        EXPECT_EQ(answer->bytes.size(), KRSim::kBootIdBytes);
        EXPECT_EQ(host.request("BOOT"), id);
        // Both requests go out before anything is read. The answer to BOOT must still wait until
        // the hand-shake has ended with SYNC.
        watcher.send("WATCH");
        watcher.send("BOOT");
        for (const char* line : {"OK", "ADD 1 12cf 0200 Morvik Gaming Mouse", "SYNC"})
            EXPECT_EQ(watcher.next(), line);
        EXPECT_EQ(watcher.next(), id);
        ids.push_back(id);
        EXPECT_EQ(sim.stop(SIGTERM), 0);
    }
    EXPECT_NE(ids[0], ids[1]);
}

TEST(SimServerFactory, ANewMemoryFileStartsFromTheFactoryImageOnly)
{
    TempDir dir;
    const std::string socket = dir.file("sim.sock");
    const std::string memory = dir.file("memory.bin");
    const std::string factory = dir.file("factory.bin");
    {
        // The image has the full 65536 bytes, with two marked ones far enough apart to show that
        // more than its beginning is copied.
        std::vector<char> image(65536, 0);
        image[140] = 0x52;
        image[0x100] = 0x46;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the simulator opens it.
        std::ofstream(factory, std::ios::binary).write(image.data(), static_cast<std::streamsize>(image.size()));
    }
    {
        SimServerProcess sim{socket, memory, {}, {"--factory", factory}};
        ASSERT_TRUE(sim.start()) << sim.stderrText();
        EXPECT_EQ(ctl(socket, {"peek", "140"}).out, "52\n");
        EXPECT_EQ(ctl(socket, {"peek", "0x100"}).out, "46\n");
        // This makes memory differ from the factory image. After the restart 50 means the file was
        // kept, whereas 52 would mean the image had been copied over it again.
        EXPECT_EQ(ctl(socket, {"poke", "140", "50"}).status, 0);
        EXPECT_EQ(sim.stop(SIGTERM), 0);
    }
    // An existing memory file keeps what the mouse holds.
    SimServerProcess again{socket, memory, {}, {"--factory", factory}};
    ASSERT_TRUE(again.start()) << again.stderrText();
    EXPECT_EQ(ctl(socket, {"peek", "140"}).out, "50\n");
    EXPECT_EQ(again.stop(SIGTERM), 0);

    // A factory image of the wrong size is refused with a reason.
    std::ofstream(dir.file("short.bin")) << "abc";
    // Socket and memory paths are both new here, so neither can be the cause of the refusal.
    const Finished bad = runSim({"serve", "--socket", dir.file("other.sock"), "--memory", dir.file("other.bin"),
                                 "--factory", dir.file("short.bin")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("is not 65536 bytes"), std::string::npos) << bad.err;
}

TEST_F(SimServerTest, UnplugPlugAndPortResetAnnounceNewHandles)
{
    WireConnection watcher(socket), host(socket);
    EXPECT_EQ(watcher.request("WATCH"), "OK");
    EXPECT_EQ(watcher.next(), kAdd1);
    EXPECT_EQ(watcher.next(), "SYNC");

    ctlOk({"unplug"});
    EXPECT_EQ(watcher.next(), "REMOVE 1");
    // 19 is ENODEV on Linux: the handle no longer names a mouse, for writes and reads alike.
    EXPECT_EQ(host.request("SET 1 de 00 01 00 00 00 00 00"), "ERR 19");
    EXPECT_EQ(host.request("GET 1"), "ERR 19");

    WireConnection late(socket);
    EXPECT_EQ(late.request("WATCH"), "OK");
    EXPECT_EQ(late.next(), "SYNC") << "no mouse to announce";

    ctlOk({"plug"});
    // Handles are not reused: the same mouse comes back as 2, and as 3 after the port reset below.
    EXPECT_EQ(watcher.next(), "ADD 2 12cf 0200 Morvik Gaming Mouse");
    EXPECT_EQ(late.next(), "ADD 2 12cf 0200 Morvik Gaming Mouse");
    // If the old handle still worked, a program that had missed the replug would write to a device
    // it never opened.
    EXPECT_EQ(host.request("SET 1 de 00 01 00 00 00 00 00"), "ERR 19") << "stale handle after the replug";
    EXPECT_EQ(host.request("SET 2 de 00 01 00 00 00 00 00"), "OK");

    // To watchers a port reset looks like a quick replug: a REMOVE, then an ADD with the next
    // handle.
    EXPECT_EQ(host.request("RESETPORT 2"), "OK");
    EXPECT_EQ(watcher.next(), "REMOVE 2");
    EXPECT_EQ(watcher.next(), "ADD 3 12cf 0200 Morvik Gaming Mouse");
    EXPECT_EQ(host.request("GET 2"), "ERR 19");
    // The bytes last sent are gone after the reset, so GET answers zeros. Memory stays, as the 01
    // written through handle 2 shows in the next line.
    EXPECT_EQ(host.request("GET 3"), "OK 00 00 00 00 00 00 00 00");
    EXPECT_EQ(ctlOk({"peek", "0"}), "01\n");
}

TEST_F(SimServerTest, ButtonPressesReachReportWatchersOnly)
{
    WireConnection events(socket), reports(socket);
    EXPECT_EQ(events.request("WATCH"), "OK");
    EXPECT_EQ(reports.request("WATCH reports"), "OK");
    // Both forms of WATCH begin with the same hand-shake. It has to be read off first, or the
    // later checks would meet these lines instead.
    for (WireConnection* w : {&events, &reports}) {
        EXPECT_EQ(w->next(), kAdd1);
        EXPECT_EQ(w->next(), "SYNC");
    }

    ctlOk({"press", "profile"});
    EXPECT_EQ(reports.next(), "REPORT 1 00 00 00 00 00 00 00 00 00 90 00 00 00 00 00 00");
    // The press also changes memory: the byte at decimal 140 goes from 0 to 0x51, which makes slot
    // 1 the active one for the presses below. Do not confuse this address with 0x140, where the
    // settings of slot 1 are.
    EXPECT_EQ(ctlOk({"peek", "140"}), "51\n");

    ctlOk({"poke", "0x140", "0x46"}); // slot 1 settings: stage 2, 500 Hz
    ctlOk({"poke", "0x144", "20"});   // slot 1, stage 3: X code
    ctlOk({"poke", "0x148", "21"});   //                  Y code
    ctlOk({"press", "dpi-up"});
    // Going up from stage 2 reports stage 3 together with the X and Y codes poked above, 20 and
    // 21.
    EXPECT_EQ(reports.next(), "REPORT 1 00 00 00 00 00 00 00 00 00 03 20 21 00 00 00 00");
    ctlOk({"press", "rate"});
    EXPECT_EQ(reports.next(), "REPORT 1 00 00 00 00 00 00 00 00 00 00 00 00 00 08 00 00");
    // One byte holds both stage and rate, so the two presses together turned 0x46 into 0x43.
    EXPECT_EQ(ctlOk({"peek", "0x140"}), "43\n");
    ctlOk({"press", "launch", "4", "7"});
    EXPECT_EQ(reports.next(), "REPORT 1 00 00 00 00 00 00 00 00 00 00 00 00 ab 00 00 00");
    // A raw report shorter than 16 bytes is filled up with zeros.
    ctlOk({"report", "de", "ad"});
    EXPECT_EQ(reports.next(), "REPORT 1 de ad 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

    ctlOk({"unplug"});
    // Lines arrive in order, so a report sent to this watcher by mistake would be read here in
    // place of the REMOVE.
    EXPECT_EQ(events.next(), "REMOVE 1") << "a plain watcher gets no reports";
    EXPECT_EQ(reports.next(), "REMOVE 1");

    const Finished refused = ctl(socket, {"press", "profile"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("unplugged"), std::string::npos) << refused.err;
    // The refused press must leave no trace: another profile step would have changed this byte.
    EXPECT_EQ(ctlOk({"peek", "140"}), "51\n");
}

TEST_F(SimServerTest, FailedTransfersAnswerEpipeAndStayOutOfTheLog)
{
    WireConnection host(socket);
    // The count covers transfers of either kind: the SET and the GET below use up both failures,
    // and the third transfer succeeds.
    ctlOk({"fail", "2"});
    EXPECT_EQ(host.request("SET 1 de 10 01 00 00 00 00 00"), "ERR 32");
    EXPECT_EQ(host.request("GET 1"), "ERR 32");
    EXPECT_EQ(host.request("SET 1 de 10 02 00 00 00 00 00"), "OK");
    EXPECT_EQ(ctlOk({"log"}), "SET de 10 02 00 00 00 00 00\n");
    EXPECT_EQ(ctlOk({"peek", "0x10"}), "02\n");
}

TEST_F(SimServerTest, ADelayedTransferWaitsWhileOthersAreServed)
{
    WireConnection host(socket);
    EXPECT_EQ(host.request("GET 1"), "OK 00 00 00 00 00 00 00 00");
    // The delay is meant to outlast the test by far, so the SET can finish only because the delay
    // is lowered later, not because time ran out.
    ctlOk({"delay", "600000"});
    host.send("SET 1 de 20 07 00 00 00 00 00");
    // The server has the SET before it reads this ctl request, yet answers
    // the ctl at once and keeps the SET waiting.
    EXPECT_EQ(ctlOk({"log"}), "GET 00 00 00 00 00 00 00 00\n");
    EXPECT_EQ(host.pending(), std::nullopt);
    // The write takes effect when the transfer completes and not when the request arrives, so the
    // old value is still there.
    EXPECT_EQ(ctlOk({"peek", "0x20"}), "00\n");

    // A new delay also applies to the transfer already waiting, which is what releases it here.
    ctlOk({"delay", "0"});
    EXPECT_EQ(host.next(), "OK");
    EXPECT_EQ(ctlOk({"peek", "0x20"}), "07\n");

    // A transfer still waiting when the mouse is pulled finds it gone.
    ctlOk({"delay", "600000"});
    host.send("GET 1");
    ctlOk({"unplug"});
    ctlOk({"delay", "0"});
    // Only the kind of answer matters: the test does not tell whether it came with the unplugging
    // or once the delay was lowered.
    EXPECT_EQ(host.next(), "ERR 19");
}

TEST_F(SimServerTest, MalformedInputIsRefusedAndServingGoesOn)
{
    WireConnection host(socket);
    // The string with raw bytes is given its length, since a plain literal would end at the zero
    // inside it. 0x10000 is the first address past the 65536 bytes of memory.
    const std::string lines[] = {
        "",
        "HELLO",
        "SET 1 de 41",
        "GET one",
        "WATCH everything",
        std::string("\x01\xff\x00\x7f", 4),
        "PEEK 0x10000",
    };
    for (const std::string& line : lines) {
        host.send(line);
        const std::optional<std::string> answer = host.next();
        ASSERT_TRUE(answer);
        // Only the prefix is compared, so the error number may differ from one kind of mistake to
        // another.
        EXPECT_EQ(answer->substr(0, 4), "ERR ") << '"' << line << '"';
    }
    // A line far beyond the limit gets one answer once it ends.
    host.sendRaw(std::string(300000, 'A') + "\nGET 1\n");
    EXPECT_EQ(host.next(), "ERR 22");
    EXPECT_EQ(host.next(), "OK 00 00 00 00 00 00 00 00");

    // A client that leaves in the middle of a line harms nobody.
    {
        // The connection closes at the end of this block with no line end sent, so the unfinished
        // SET must be dropped and not carried out.
        WireConnection rude(socket);
        rude.sendRaw("SET 1 de");
    }
    EXPECT_EQ(ctlOk({"peek", "0"}), "00\n");
    EXPECT_EQ(host.request("GET 1"), "OK 00 00 00 00 00 00 00 00");
}

TEST_F(SimServerTest, RefusesToShareSocketOrMemoryWithALiveSimulator)
{
    // Each attempt shares just one path with the running simulator, so each message belongs to one
    // check.
    const Finished sameSocket = runSim({"serve", "--socket", socket, "--memory", dir.file("other.bin")});
    EXPECT_EQ(sameSocket.status, 1);
    EXPECT_NE(sameSocket.err.find("already listening"), std::string::npos) << sameSocket.err;

    const Finished sameMemory = runSim({"serve", "--socket", dir.file("other.sock"), "--memory", memory});
    EXPECT_EQ(sameMemory.status, 1);
    EXPECT_NE(sameMemory.err.find("in use"), std::string::npos) << sameMemory.err;

    EXPECT_EQ(ctlOk({"peek", "0"}), "00\n") << "the first simulator still serves";
}

TEST(SimServerStart, TakesOverAStaleSocketButNoOtherFile)
{
    TempDir dir;
    const std::string socket = dir.file("stale.sock");
    {
        // A socket file that nobody listens on, as a killed simulator leaves it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // copy() adds no terminator; the zero-filled structure supplies it, as long as the path is
        // shorter than sun_path.
        socket.copy(addr.sun_path, socket.size());
        // Binding creates the file, and closing the descriptor does not remove it, so a socket
        // file without a listener remains.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
    }
    SimServerProcess sim{socket, dir.file("memory.bin")};
    ASSERT_TRUE(sim.start()) << sim.stderrText();
    EXPECT_EQ(ctl(socket, {"peek", "0"}).status, 0);
    EXPECT_EQ(sim.stop(SIGTERM), 0);

    const std::string notASocket = dir.file("notes.txt");
    std::ofstream(notASocket) << "keep me";
    // The simulator above has stopped and released its memory file, so only the socket path can be
    // the reason for refusing. Reading the text back shows that the file was not deleted or
    // replaced.
    const Finished refused = runSim({"serve", "--socket", notASocket, "--memory", dir.file("memory.bin")});
    EXPECT_EQ(refused.status, 1);
    std::ifstream kept(notASocket);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");

    const std::string shortImage = dir.file("short.bin");
    std::ofstream(shortImage) << "0123456789";
    const Finished wrongSize = runSim({"serve", "--socket", dir.file("s2.sock"), "--memory", shortImage});
    EXPECT_EQ(wrongSize.status, 1);
    struct stat st {};
    ASSERT_EQ(::stat(shortImage.c_str(), &st), 0);
    // Still 10 bytes: the file was neither extended to 65536 nor emptied before the refusal.
    EXPECT_EQ(st.st_size, 10) << "a file that is no memory image is left as it is";
}

TEST(SimServerStart, DefaultMemoryFileLivesInAPrivateRuntimeFolder)
{
    TempDir dir;
    const std::string runtime = dir.file("run");
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    const std::string socket = dir.file("sim.sock");
    // No memory path is given, so the simulator has to choose one itself, below the runtime folder
    // passed in its environment.
    SimServerProcess sim{socket, std::nullopt, {{"XDG_RUNTIME_DIR", runtime}}};
    ASSERT_TRUE(sim.start()) << sim.stderrText();
    EXPECT_EQ(ctl(socket, {"poke", "0x3b00", "2a"}).status, 0);
    EXPECT_EQ(sim.stop(SIGTERM), 0);

    struct stat st {};
    ASSERT_EQ(::stat((runtime + "/morvik-sim").c_str(), &st), 0);
    // The mask leaves only the permission bits: the owner has full access and nobody else has any.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const std::string file = runtime + "/morvik-sim/memory.bin";
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 65536);
    std::ifstream in(file, std::ios::binary);
    // The file is a plain image in which the offset equals the address, so the poked byte is found
    // at 0x3b00.
    in.seekg(0x3b00);
    EXPECT_EQ(in.get(), 0x2a);
}

TEST(SimCtl, ExitStatusTellsUsageFromRefusal)
{
    TempDir dir;
    const std::string socket = dir.file("sim.sock");
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Nobody listens on this socket, so a mistake in the arguments must be noticed before
    // connecting; otherwise these cases would end with 1 like the last one, whose command is
    // correct.
    const Case cases[] = {
        {{"ctl", "--socket", socket}, 2},
        {{"ctl", "--socket", socket, "frob"}, 2},
        {{"ctl", "--socket", socket, "peek"}, 2},
        {{"ctl", "--socket", socket, "peek", "0x10000"}, 2},
        {{"ctl", "--socket", socket, "poke", "1"}, 2},
        {{"ctl", "--socket", socket, "log", "--all"}, 2},
        {{"ctl", "--socket", socket, "press", "launch", "5", "0"}, 2},
        {{"ctl", "--socket", socket, "--verbose", "log"}, 2},
        {{"ctl", "--socket"}, 2},
        {{"bogus"}, 2},
        {{"ctl", "--socket", socket, "peek", "0"}, 1}, // nobody listening
    };
    for (const Case& c : cases) {
        // Setting the variable here keeps a value from the tester's own environment out of the
        // result.
        const Finished f = runSim(c.args, {{"MORVIK_DEVICE", ""}});
        EXPECT_EQ(f.status, c.status) << ::testing::PrintToString(c.args) << ": " << f.err;
        EXPECT_EQ(f.out, "");
        EXPECT_NE(f.err, "");
    }
}

// Help is asked for with --help or -h, with a socket or without, and names
// every command; it is an answer, not a usage error.
TEST(SimCtl, HelpAnswersWithTheCommands)
{
    TempDir dir;
    const std::string socket = dir.file("sim.sock");
    // No simulator runs in this test, so help must be answered without a connection. In the last
    // case it also wins over the command after it, which lacks its address.
    const std::vector<std::string> asks[] = {
        {"ctl", "--help"},
        {"ctl", "-h"},
        {"ctl", "--socket", socket, "--help"},
        {"ctl", "--help", "peek"},
    };
    for (const auto& args : asks) {
        const Finished f = runSim(args, {{"MORVIK_DEVICE", ""}});
        EXPECT_EQ(f.status, 0) << ::testing::PrintToString(args) << ": " << f.err;
        EXPECT_EQ(f.err, "") << ::testing::PrintToString(args);
        EXPECT_NE(f.out.find("usage: morvik-sim ctl --socket PATH COMMAND"), std::string::npos) << f.out;
        for (const char* command : {"peek ADDR", "poke ADDR", "log [--clear]", "press BUTTON", "unplug", "plug"})
            EXPECT_NE(f.out.find(command), std::string::npos) << command << " missing from: " << f.out;
    }
}
