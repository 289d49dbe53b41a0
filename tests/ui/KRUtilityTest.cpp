/*
 * Covers how launch entries are parsed and started, which addresses may be opened, font fallback,
 * key names and log filtering. The parser is first fed plain text; later tests write real scripts
 * and entries into temporary folders and start them through KRAction::openFile, so the parsing
 * rules show again in what runs. A started program runs beside the test, so its result is polled
 * for as a file. The working folder, the environment and the logger are shared by the whole
 * process, which is why the tests that change the folder or the log level set them again at their
 * end.
 */
#include "KRActionUI.h"
#include "KRDesktopEntry.h"
#include "KRKey.h"
#include "KRLogger.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

namespace {

TEST(KRDesktopEntry, SplitsExecLinesWithoutAShell)
{
    // Field codes are dropped: a word that is just %U disappears, while --file=%f keeps its front
    // part, and %% becomes one percent sign. Inside double quotes a backslash protects $ and the
    // quote, so "echo \$HOME \"q\"" becomes the single word echo $HOME "q" with nothing expanded.
    // An unclosed quote gives an empty list, not the words read so far.
    const struct {
        const char* exec;
        QStringList words;
    } cases[] = {
        {"editor %U", {"editor"}},
        {"/usr/bin/editor --new-window %f", {"/usr/bin/editor", "--new-window"}},
        {"\"/opt/My App/run\" \"a b\" c", {"/opt/My App/run", "a b", "c"}},
        {"sh -c \"echo \\$HOME \\\"q\\\"\"", {"sh", "-c", "echo $HOME \"q\""}},
        {"app --pct=50%% --file=%f", {"app", "--pct=50%", "--file="}},
        {"app ; rm -rf ~", {"app", ";", "rm", "-rf", "~"}},  // no shell: just words
        {"\"unterminated", {}},
        {"", {}},
        {" \"\" ", {}},           // an empty program name is no program
        {"\"\" --help", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KRDesktopEntry::splitExec(QString::fromUtf8(c.exec)), c.words) << c.exec;
}

// The file holds editor\s--x, where \s is the format's escape for a space, so the value is
// unescaped here. %F is still in it, because field codes are removed later by splitExec. Exec
// lines in groups before and after the right one prove that the group is tracked in both
// directions.
TEST(KRDesktopEntry, ReadsExecOfTheDesktopEntryGroupOnly)
{
    const QString file = QStringLiteral(
        "# comment\n[Desktop Action New]\nExec=wrong\n[Desktop Entry]\nName=Editor\nExec=editor\\s--x %F\n"
        "[Other]\nExec=also-wrong\n");
    EXPECT_EQ(KRDesktopEntry::execLine(file), QStringLiteral("editor --x %F"));
    EXPECT_FALSE(KRDesktopEntry::execLine(QStringLiteral("[Desktop Entry]\nName=x\n")).has_value());
}

TEST(KRAction, OpenFileLaunchesDesktopEntriesAndExecutablesDirectly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("args.txt"));
    // The blank in the file name makes the quoted %1 in the entry necessary; without working
    // quotes the program would be cut at "record".
    const QString script = dir.filePath(QStringLiteral("record args"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Prints each argument followed by a bar. The text goes to a temporary name first and is
        // then renamed, so args.txt appears complete; writing it directly would let the polling
        // test read half a line.
        f.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out.tmp\" && mv \"$0.out.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
        // Closed before it is started: the text must be on disk, and Linux can refuse to run a
        // file that is still open for writing.
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    const QString entry = dir.filePath(QStringLiteral("app.desktop"));
    {
        QFile f(entry);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Desktop Entry]\nType=Application\nExec=\"%1\" \"one two\" %U $(touch x)\n")
                    .arg(script)
                    .toUtf8());
    }
    ASSERT_TRUE(KRAction::openFile(entry));
    ASSERT_TRUE(MorvikUiTest::waitUntil([&] { return QFile::exists(out); }));
    QFile result(out);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // %U has gone, the quoted pair is one argument, and $(touch x) is split at its blank into two
    // ordinary words.
    EXPECT_EQ(result.readAll(), QByteArray("one two|$(touch|x)|"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x")))) << "no shell ran the line";
    result.close();
    // Without this the next wait would succeed at once on the first run's file.
    QFile::remove(out);

    ASSERT_TRUE(KRAction::openFile(script));
    ASSERT_TRUE(MorvikUiTest::waitUntil([&] { return QFile::exists(out); }));

    EXPECT_FALSE(KRAction::openFile(dir.filePath(QStringLiteral("missing.desktop"))));
    EXPECT_FALSE(KRAction::openFile(QString()));
}

// Entries that must not start, beside ones that must: a relative program
// would run whatever the working folder holds, a hidden entry counts as
// deleted, a TryExec program that is missing means the application is not
// installed, and an entry larger than any real one is not read at all.
TEST(KRAction, OpenFileStartsOnlyEntriesThatNameAnInstalledProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("rel.sh"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // The folder is changed to where rel.sh lies, so ./rel.sh really exists there and its refusal
    // must come from the path being relative.
    const QString oldCwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QByteArray exec = "Exec=" + script.toUtf8() + "\n";
    // Fills a comment line so the entry is exactly size bytes and means the same. With a 60-byte
    // start and size 100 it adds 39 letters and one newline. The size must be larger than the
    // start.
    const auto padded = [&](qint64 size) {
        QByteArray text = "[Desktop Entry]\n" + exec + "# ";
        text += QByteArray(size - text.size() - 1, 'x');
        return text + "\n";
    };
    const struct {
        const char* what;
        QByteArray entry;
        bool started;
    } cases[] = {
        {"absolute program", "[Desktop Entry]\n" + exec, true},
        {"bare name found in PATH", "[Desktop Entry]\nExec=true --flag\n", true},
        {"installed TryExec, Hidden=false",
         "[Desktop Entry]\nTryExec=" + script.toUtf8() + "\nHidden=false\n" + exec, true},
        {"TryExec by name in PATH", "[Desktop Entry]\nTryExec=true\n" + exec, true},
        {"exactly the largest entry read", padded(KRDesktopEntry::kMaxEntrySize), true},
        {"./ relative program", "[Desktop Entry]\nExec=./rel.sh\n", false},
        {"relative program in a sub-folder", "[Desktop Entry]\nExec=sub/../rel.sh\n", false},
        {"Hidden=true", "[Desktop Entry]\nHidden=true\n" + exec, false},
        {"TryExec absolute, missing", "[Desktop Entry]\nTryExec=" + dir.filePath("gone").toUtf8() + "\n" + exec,
         false},
        {"TryExec name not in PATH", "[Desktop Entry]\nTryExec=morvik-no-such-program\n" + exec, false},
        {"TryExec relative", "[Desktop Entry]\nTryExec=./rel.sh\n" + exec, false},
        {"one byte larger than the limit", padded(KRDesktopEntry::kMaxEntrySize + 1), false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new file name for each case, so no case can see an earlier entry.
        const QString entry = dir.filePath(QStringLiteral("entry%1.desktop").arg(n++));
        QFile f(entry);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.entry);
        f.close();
        // The return value alone is compared; the started program is not waited for.
        EXPECT_EQ(KRAction::openFile(entry), c.started) << c.what;
    }
    QDir::setCurrent(oldCwd);
}

TEST(KRAction, OpenPageAcceptsOnlyWebAddresses)
{
    // The last address has a web scheme but no host, so checking the scheme alone would not be
    // enough.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ssh://host", "not a url", "", "http://"})
        EXPECT_FALSE(KRAction::openPage(QString::fromUtf8(url))) << url;
}

TEST(KRAction, CustomFontsFallBackToTheSystemFont)
{
    EXPECT_FALSE(KRAction::hasCustomFont(QStringLiteral("BITSUMISHI")));
    const QFont fallback = KRAction::customTTFFontWithName(QStringLiteral("BITSUMISHI"), 90);
    EXPECT_EQ(fallback.pixelSize(), 90);
    // Both sides are resolved through QFontInfo because Arial may itself be replaced on this
    // machine; comparing names directly would then fail.
    EXPECT_EQ(QFontInfo(fallback).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_TRUE(KRAction::hasCustomFont(QStringLiteral("Liberation Sans")));
    // The lookup ignores case and gives back the installed spelling. This needs Liberation Sans on
    // the machine.
    EXPECT_EQ(KRAction::customTTFFontWithName(QStringLiteral("liberation sans"), 20).family(),
              QStringLiteral("Liberation Sans"));
}

TEST(KRKey, NamesStoredKeyCodes)
{
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "A"}, {11, "B"}, {29, "0"}, {36, "Return"}, {49, "Space"}, {53, "Esc"},
        {56, "Left Shift"}, {59, "Left Ctrl"}, {122, "F1"}, {111, "F12"}, {126, "Up"},
        {105, "Print Screen"}, {82, "Num 0"}, {200, "Key 200"},
    };
    // A code without a name, such as 200, comes back as "Key 200" and not as an empty string.
    for (const auto& [code, name] : cases)
        EXPECT_EQ(KRKey::getStrByKeycode(code).toStdString(), name) << code;
}

TEST(KRLogger, WritesDebugLinesWithTheirSourceToTheLogFileOnlyWhenAskedFor)
{
    QTemporaryDir dir;
    KRLogger& logger = KRLogger::getLogger();
    logger.setLogFolder(dir.path());
    logger.setLevel(KRLogger::Info);
    // The folder is set before the file is switched on, so the log lands in the temporary folder.
    ASSERT_TRUE(logger.setHasFile(true));
    logger.debug(QStringLiteral("dropped below the level"), "/src/MainView.cpp", 10);
    // The application's start sets the level: info unless MORVIK_DEBUG asks.
    qunsetenv("MORVIK_DEBUG");
    KRAction::setLoggerArcLevel();
    EXPECT_EQ(logger.level(), KRLogger::Info);
    logger.debug(QStringLiteral("not asked for"), "/src/MainView.cpp", 20);
    qputenv("MORVIK_DEBUG", "1");
    // The variable is read during this call, so it has to be set before and can be removed right
    // after.
    KRAction::setLoggerArcLevel();
    qunsetenv("MORVIK_DEBUG");
    logger.debug(QStringLiteral("Curr Profile Setp 3"), "/src/MainView.cpp", 42);
    KRAction::setLoggerHasFile(false);
    QFile file(logger.logFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The source path is cut to its file name, and the line number follows it.
    EXPECT_TRUE(text.contains("debug MainView.cpp:42 Curr Profile Setp 3")) << text.constData();
    EXPECT_FALSE(text.contains("dropped"));
    EXPECT_FALSE(text.contains("not asked for"));
    logger.setLevel(KRLogger::Info);
}

} // namespace
