// File, XML, number and language helpers; the generic keyed-archive guards.
#include "KRAction.h"
#include "KRBinaryPlistCheck.h"
#include "KRXmlPlistCheck.h"
#include "KRKeyedArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include <plist/plist.h>

namespace {

TEST(KRAction, NumbersFromText)
{
    // Parsing skips leading blanks, takes a sign and stops at the first character that is no digit
    // of the base, so decimal "0xFF" is 0 and decimal "1f00 " is 1. A number too big for 32 bits
    // keeps its low 32 bits: 4294967297 is 2^32 + 1 and gives 1, while the same text read as hex
    // ends in 0x94967297, a negative number.
    struct Case {
        const char* text;
        int32_t hex;
        int32_t dec;
    } cases[] = {
        {"0xFF", 255, 0},   {"FF", 255, 0},      {"ff", 255, 0},     {"0X1a", 26, 0},  {"12", 18, 12},
        {"  -10", -16, -10}, {"+7z", 7, 7},      {"", 0, 0},         {"0x", 0, 0},     {"zz", 0, 0},
        {"1f00 ", 7936, 1}, {"0x100000001", 1, 0}, {"4294967297", static_cast<int32_t>(0x94967297u), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KRAction::getIntValueByHex(c.text), c.hex) << c.text;
        EXPECT_EQ(KRAction::getIntValueByDec(c.text), c.dec) << c.text;
    }
}

TEST(KRAction, LanguageCodes)
{
    // The region is dropped except where it changes the written language: Chinese regions select
    // the traditional or simplified script, and Brazilian Portuguese keeps its own code. Locales
    // that name no language give an empty string, which lets a caller go on to the next variable.
    struct Case {
        const char* locale;
        const char* code;
    } cases[] = {{"de_DE.UTF-8", "de"}, {"zh_TW.UTF-8", "zh-Hant"}, {"zh_HK", "zh-Hant"},
                 {"zh_CN.UTF-8", "zh-Hans"}, {"zh_SG", "zh-Hans"}, {"pt_BR.UTF-8", "pt-BR"},
                 {"pt_PT.UTF-8", "pt"}, {"en_GB.UTF-8", "en"}, {"sr_RS@latin", "sr"}, {"C", ""},
                 {"POSIX", ""}, {"C.UTF-8", ""}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(KRAction::languageCodeOfLocale(c.locale), c.code) << c.locale;
}

TEST(KRAction, LanguageVariablesInOrder)
{
    // The variables are cleared first because the machine's own settings would otherwise decide
    // the result. They are then set from the weakest to the strongest, so each step shows that the
    // new one overrides those before it.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        ::unsetenv(var);
    // With none of the four set, English is the fallback.
    EXPECT_EQ(KRAction::getSysLanName(), "en");
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(KRAction::getSysLanName(), "fr");
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(KRAction::getSysLanName(), "ja");
    ::setenv("LC_ALL", "C", 1);  // names no language: the next one counts
    EXPECT_EQ(KRAction::getSysLanName(), "ja");
    ::setenv("LANGUAGE", "zh_TW:zh_CN", 1);
    // LANGUAGE can hold a list separated by colons; the first entry, zh_TW, decides.
    EXPECT_EQ(KRAction::getSysLanName(), "zh-Hant");
}

TEST(KRAction, Utf8)
{
    // The literal with "e" is split because a hex escape takes in every hex digit that follows, so
    // \x9Fe would be read as one escape.
    for (const char* ok : {"", "abc", "Gr\xC3\xBC\xC3\x9F" "e", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"})
        EXPECT_TRUE(KRAction::isValidUtf8(ok)) << ok;
    // In order: a byte that never occurs in UTF-8, a sequence cut short, an overlong form of zero,
    // a surrogate half, a continuation byte without a lead, and a code point above U+10FFFF.
    for (const char* bad : {"\xFF", "\xC3", "\xC0\x80", "\xED\xA0\x80", "a\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(KRAction::isValidUtf8(bad)) << bad;
    // The limit counts bytes but never splits a character. The accented letter fills bytes 2 and
    // 3, so a limit of 2 falls inside it and leaves just "a", while 3 keeps it whole.
    EXPECT_EQ(KRAction::cutUtf8("a\xC3\xA9z", 2), "a");
    EXPECT_EQ(KRAction::cutUtf8("a\xC3\xA9z", 3), "a\xC3\xA9");
    EXPECT_EQ(KRAction::cutUtf8("abc", 5), "abc");
    const char field[4] = {'a', 'b', 'c', 'd'};  // no terminator: the size bounds it
    EXPECT_EQ(KRAction::getStrFromChar(field, 4), "abcd");
    // Bytes that are not valid UTF-8 give no value at all, which a caller can tell apart from an
    // empty string.
    EXPECT_EQ(KRAction::getStrFromChar("a\xFF", 3), std::nullopt);
    EXPECT_EQ(KRAction::getNonullStr(nullptr), "");
}

class KRActionFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kraction-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer it is given, so it needs writable data,
        // and pattern holds the real folder name only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(KRActionFiles, AtomicWriteCopyAndXml)
{
    ASSERT_TRUE(KRAction::creatDirectoryPro(dir / "a" / "b"));
    ASSERT_TRUE(KRAction::creatDirectoryPro(dir / "a" / "b"));  // existing folder
    ASSERT_TRUE(KRAction::writeFileAtomically(dir / "a" / "f.xml", "<r><x k=\"v\"><c> 5 </c></x></r>"));
    // The second write replaces an existing file; the values read back below, "w" and " 6 ", must
    // be the new ones.
    ASSERT_TRUE(KRAction::writeFileAtomically(dir / "a" / "f.xml", "<r><x k=\"w\"><c> 6 </c></x></r>"));
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir / "a"))
        ++files;
    EXPECT_EQ(files, 2u);  // f.xml and b: no temporary file left
    EXPECT_FALSE(KRAction::writeFileAtomically(dir / "missing" / "f", "x"));

    const auto doc = KRAction::loadXmlFromPath(dir / "a" / "f.xml");
    ASSERT_TRUE(doc);
    const auto x = doc->document_element().child("x");
    EXPECT_EQ(KRAction::getNodeAtrValue(x, "k"), "w");
    EXPECT_EQ(KRAction::getNodeAtrValue(x, "none"), std::nullopt);
    // Text comes back with its blanks untouched. A missing child or attribute gives nullopt, not
    // an empty string.
    EXPECT_EQ(KRAction::getNodeValue(x, "c"), " 6 ");
    EXPECT_EQ(KRAction::getNodeValue(x, "d"), std::nullopt);
    EXPECT_FALSE(KRAction::loadXmlFromPath(dir / "nothing.xml"));

    // The copy creates the missing user folder itself. Later calls succeed without copying once
    // the file is there, and a name the resource folder does not have is a failure.
    EXPECT_TRUE(KRAction::checkAddCopyFileFromResourceWithPath(dir / "user", "f.xml", dir / "a"));
    EXPECT_EQ(KRAction::readWholeFile(dir / "user" / "f.xml"), KRAction::readWholeFile(dir / "a" / "f.xml"));
    ASSERT_TRUE(KRAction::writeFileAtomically(dir / "user" / "f.xml", "mine"));
    EXPECT_TRUE(KRAction::checkAddCopyFileFromResourceWithPath(dir / "user", "f.xml", dir / "a"));
    EXPECT_EQ(KRAction::readWholeFile(dir / "user" / "f.xml"), "mine");  // the user's copy is kept
    EXPECT_FALSE(KRAction::checkAddCopyFileFromResourceWithPath(dir / "user", "g.xml", dir / "a"));
}

// What stands at a path, as a word, without following a link.
std::string kindAt(const std::filesystem::path& path)
{
    // lstat describes the link itself where stat would describe its target, which is how the tests
    // can tell that a link was not replaced by a plain file.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "nothing";
    if (S_ISLNK(st.st_mode))
        return "link";
    if (S_ISREG(st.st_mode))
        return "file";
    if (S_ISDIR(st.st_mode))
        return "folder";
    if (S_ISFIFO(st.st_mode))
        return "fifo";
    if (S_ISSOCK(st.st_mode))
        return "socket";
    if (S_ISCHR(st.st_mode))
        return "device";
    return "other";
}

// The names in `folder` that look like an atomic write's temporary file.
std::vector<std::string> temporariesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(".tmp"))
            names.push_back(name);
    }
    return names;
}

mode_t permissionsOf(const std::filesystem::path& path)
{
    // Unlike kindAt this follows links, so for a link it gives the permissions of the file at its
    // end. A path that leads nowhere gives 0, which the caller uses as the sign that the file is
    // new.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Every kind of thing that can stand where a file is replaced: a regular
// file and a link to one are written (the link stays a link, the file keeps
// its permissions); everything else is refused with a reason and left as
// it is; a new file needs its folder.
TEST_F(KRActionFiles, AtomicWriteTargets)
{
    enum class Expect { Written, Refused };
    struct Case {
        const char* what;
        std::function<bool(const std::filesystem::path& at)> make;  // false: cannot be made here
        Expect expect;
        const char* kind;    // what stands at the path afterwards
        const char* reason;  // part of the refusal's line
    };
    const std::filesystem::path elsewhere = dir / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    // The mode is set with chmod after the file exists, because the mode a file is created with is
    // reduced by the umask.
    const auto writeFile = [](const std::filesystem::path& p, const char* text, mode_t mode) {
        std::ofstream(p) << text;
        return ::chmod(p.c_str(), mode) == 0;
    };
    const Case cases[] = {
        {"a regular file", [&](const auto& at) { return writeFile(at, "old", 0640); }, Expect::Written, "file", ""},
        {"a link to a regular file",
         [&](const auto& at) {
             return writeFile(elsewhere / "real", "old", 0600) && ::symlink((elsewhere / "real").c_str(), at.c_str()) == 0;
         },
         Expect::Written, "link", ""},
        {"a link to a link to a regular file",
         [&](const auto& at) {
             return writeFile(elsewhere / "real2", "old", 0644)
                    && ::symlink((elsewhere / "real2").c_str(), (elsewhere / "hop").c_str()) == 0
                    && ::symlink((elsewhere / "hop").c_str(), at.c_str()) == 0;
         },
         Expect::Written, "link", ""},
        {"nothing", [](const auto&) { return true; }, Expect::Written, "file", ""},
        {"a link to nothing", [&](const auto& at) { return ::symlink((elsewhere / "gone").c_str(), at.c_str()) == 0; },
         Expect::Refused, "link", "a symbolic link to nothing"},
        {"a FIFO", [](const auto& at) { return ::mkfifo(at.c_str(), 0600) == 0; }, Expect::Refused, "fifo", "a FIFO"},
        {"a socket",
         [](const auto& at) {
             // A socket address has room for a short path only. When the temporary folder's path
             // is too long, bind is not tried, make returns false and the case is skipped. The
             // socket file stays behind after close, which is what the case needs.
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             std::strncpy(addr.sun_path, at.c_str(), sizeof addr.sun_path - 1);
             const bool bound = fd >= 0 && at.string().size() < sizeof addr.sun_path
                                && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
             ::close(fd);
             return bound;
         },
         Expect::Refused, "socket", "a socket"},
        {"a device node like /dev/null", [](const auto& at) { return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         Expect::Refused, "device", "a device"},
        {"a folder", [](const auto& at) { return ::mkdir(at.c_str(), 0755) == 0; }, Expect::Refused, "folder", "a folder"},
        {"a link to a FIFO",
         [&](const auto& at) {
             return ::mkfifo((elsewhere / "pipe").c_str(), 0600) == 0 && ::symlink((elsewhere / "pipe").c_str(), at.c_str()) == 0;
         },
         Expect::Refused, "link", "a symbolic link to a FIFO"},
    };
    // New files are expected to come out as 0644, that is 0666 without the bits of umask 022, so
    // the mask is pinned here and put back at the end.
    const mode_t mask = ::umask(022);
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own folder, so a temporary file found there can only come from that
        // case.
        const std::filesystem::path folder = dir / ("case" + std::to_string(n++));
        std::filesystem::create_directories(folder);
        const std::filesystem::path at = folder / "target";
        // Some kinds cannot be made everywhere; a device node, for one, normally needs root. Such
        // a case is reported as skipped and does not fail the test.
        if (!c.make(at)) {
            std::printf("[  SKIPPED ] %s: cannot be made here (%s)\n", c.what, std::strerror(errno));
            continue;
        }
        // Taken after make and before the write. For the link cases this is the mode of the file
        // the link leads to, for example 0600, and that mode has to survive.
        const mode_t before = permissionsOf(at);
        std::string why;
        // Cleared so that a non-zero errno after a refusal is known to have been set since this
        // point.
        errno = 0;
        const bool written = KRAction::writeFileAtomically(at, "new", &why);
        EXPECT_EQ(kindAt(at), c.kind) << c.what;
        EXPECT_TRUE(temporariesIn(folder).empty()) << c.what;
        if (c.expect == Expect::Written) {
            EXPECT_TRUE(written) << c.what << ": " << why;
            // The content is read for written targets only. Opening a FIFO for reading would
            // block, because nothing writes to it.
            EXPECT_EQ(KRAction::readWholeFile(at), "new") << c.what;
            EXPECT_EQ(permissionsOf(at), before ? before : 0644) << c.what;
        } else {
            EXPECT_FALSE(written) << c.what;
            EXPECT_NE(errno, 0) << c.what;
            EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
            EXPECT_NE(why.find("left as it is"), std::string::npos) << c.what << ": " << why;
        }
    }
    // Where the links led: the files were replaced there, no temporary left.
    EXPECT_EQ(KRAction::readWholeFile(elsewhere / "real"), "new");
    EXPECT_EQ(permissionsOf(elsewhere / "real"), 0600u);
    EXPECT_EQ(KRAction::readWholeFile(elsewhere / "real2"), "new");
    EXPECT_TRUE(temporariesIn(elsewhere).empty());

    // A new file in a folder that is not there: refused before anything.
    std::string why;
    EXPECT_FALSE(KRAction::writeFileAtomically(dir / "no-folder" / "f", "x", &why));
    EXPECT_NE(why.find("does not exist"), std::string::npos) << why;
    // The target can also be resolved without writing, and this step alone already refuses a
    // missing folder.
    EXPECT_FALSE(KRAction::resolveWriteTarget(dir / "no-folder" / "f"));
    ::umask(mask);
}

// A write that fails half way (the file size limit) leaves the target as
// it was and no temporary file; a write with a new file's mode of its own.
TEST_F(KRActionFiles, AFailedAtomicWriteLeavesNoTemporary)
{
    const auto target = dir / "f";
    ASSERT_TRUE(KRAction::writeFileAtomically(target, "old"));
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error instead, and that is the path under test.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process can raise the
    // soft one again afterwards. The 100 bytes written next do not fit into 16.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string why;
    // The result is stored and checked only after the limit is lifted, since the limit holds for
    // the whole process, including any file the test report goes to.
    const bool written = KRAction::writeFileAtomically(target, std::string(100, 'x'), &why);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(KRAction::readWholeFile(target), "old");
    EXPECT_TRUE(temporariesIn(dir).empty());

    const mode_t mask = ::umask(022);
    // A null reason pointer is accepted. The mode 0600 has no bits that umask 022 would remove, so
    // the file must end up with exactly 0600, not the usual 0644.
    ASSERT_TRUE(KRAction::writeFileAtomically(dir / "private", "x", nullptr, {.newFileMode = 0600, .flush = false}));
    ::umask(mask);
    EXPECT_EQ(permissionsOf(dir / "private"), 0600u);
}

// Temporaries a killed writer left are removed by the next one: only of
// that target, only old ones (a writer at work keeps its file).
TEST_F(KRActionFiles, StaleTemporariesOfATargetAreRemoved)
{
    const auto target = dir / "m.mirror";
    const auto make = [&](const std::string& name, std::chrono::seconds age) {
        std::ofstream(dir / name) << "x";
        const auto when = std::chrono::system_clock::now() - age;
        // The two entries are the access and the modification time; both are moved into the past
        // so that the file looks as old as asked.
        const timespec times[2] = {{std::chrono::system_clock::to_time_t(when), 0},
                                   {std::chrono::system_clock::to_time_t(when), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / name).c_str(), times, 0), 0);
    };
    const std::chrono::seconds old(120), young(0);
    make(".m.mirror.AbC123.tmp", old);       // a killed writer's
    make(".m.mirror.123456789.tmp", old);    // an earlier version's name
    make(".m.mirror.XyZ789.tmp", young);     // a writer at work
    make(".other.AbC123.tmp", old);          // another target's
    make(".m.mirror.notes", old);            // the user's
    make(".m.mirror.a-b.tmp", old);          // not a name a write makes
    // With a limit of 60 seconds, the files aged 120 count as left over and the one aged 0 does
    // not. Of the old ones, just the two whose names fit this target are removed.
    EXPECT_EQ(KRAction::removeStaleTemporaries(target, std::chrono::seconds(60)), 2u);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        left.push_back(e.path().filename().string());
    // Directory order is not defined, so the names are sorted. The order goes by byte value, which
    // puts the capital X before the small a.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".m.mirror.XyZ789.tmp", ".m.mirror.a-b.tmp", ".m.mirror.notes",
                                              ".other.AbC123.tmp"}));
    // A temporary's name is a dot, the target's name, a dot, a non-empty run of letters and
    // digits, and ".tmp". An empty middle part or a missing leading dot makes it somebody else's
    // file.
    EXPECT_TRUE(KRAction::isTemporaryFor(".m.mirror.AbC123.tmp", "m.mirror"));
    EXPECT_FALSE(KRAction::isTemporaryFor(".m.mirror..tmp", "m.mirror"));
    EXPECT_FALSE(KRAction::isTemporaryFor("m.mirror.AbC123.tmp", "m.mirror"));
}

// A linked chain of objects of one class: the shape that can form cycles.
struct ChainNode {
    int64_t value = 0;
    std::shared_ptr<ChainNode> next;
    static constexpr const char* kArchiveClassName = "ChainNode";
    // Encoding and decoding both go one level deeper for every link, so the length of a chain is
    // the nesting depth that the archive has to bound.
    void encodeWithCoder(KRKeyedArchiver& coder) const
    {
        coder.encodeInt(value, "value");
        // The last node writes no "next" key, and that missing key is what ends the chain on
        // decoding.
        if (next) {
            // The wrapper is built on a reference to the next node, which stays owned by the
            // shared pointer while it is encoded.
            const KRCodingRef<ChainNode> n(*next);
            coder.encodeObject(&n, "next");
        }
    }
    static std::shared_ptr<ChainNode> initWithCoder(const KRKeyedUnarchiver& coder)
    {
        auto node = std::make_shared<ChainNode>();
        node->value = coder.decodeInt("value");
        node->next = coder.decodeObject<ChainNode>("next");
        return node;
    }
};

std::string chainArchive(int length)
{
    // The nodes are numbered from 0 at the head, so the value of a node is its distance from the
    // root. A length of 1 or less still gives one node.
    auto head = std::make_shared<ChainNode>();
    auto tail = head;
    for (int i = 1; i < length; ++i) {
        tail->next = std::make_shared<ChainNode>();
        tail = tail->next;
        tail->value = i;
    }
    return KRKeyedArchiver::archivedDataWithRootObject(KRCodingRef<ChainNode>(*head));
}

TEST(KRKeyedArchive, NestingIsBoundedAndCyclesAreRefused)
{
    const auto shallow = KRKeyedUnarchiver::unarchiveObjectWithData<ChainNode>(chainArchive(20));
    ASSERT_TRUE(shallow);
    EXPECT_EQ(shallow->next->next->value, 2);
    // 200 levels are past the allowed depth, and the whole archive is refused: the result is null
    // and not a chain cut short.
    EXPECT_EQ(KRKeyedUnarchiver::unarchiveObjectWithData<ChainNode>(chainArchive(200)), nullptr);

    // Point the second node's "next" back at the root: 1 -> 3 -> 1.
    std::string bytes = chainArchive(2);
    plist_t root = nullptr;
    plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    ASSERT_TRUE(root);
    plist_t objects = plist_dict_get_item(root, "$objects");
    uint64_t second = 0;
    // Objects refer to each other by their index in the "$objects" array, and the root is entry 1.
    // The second node's index is read from the root's "next" rather than assumed.
    plist_get_uid_val(plist_dict_get_item(plist_array_get_item(objects, 1), "next"), &second);
    // The dictionary takes over the new reference node, so it is released with the tree by
    // plist_free and must not be freed separately.
    plist_dict_set_item(plist_array_get_item(objects, static_cast<uint32_t>(second)), "next", plist_new_uid(1));
    char* bin = nullptr;
    uint32_t n = 0;
    plist_to_bin(root, &bin, &n);
    // The bytes are copied into a string before the library's buffer is released.
    const std::string cyclic(bin, n);
    plist_to_bin_free(bin);
    plist_free(root);
    EXPECT_EQ(KRKeyedUnarchiver::unarchiveObjectWithData<ChainNode>(cyclic), nullptr);
}

// A binary property list of `levels` arrays, each holding the next one
// `fanOut` times, then an integer; `selfRef` makes the last array hold itself.
std::string nestedPlist(int levels, int fanOut, bool selfRef = false)
{
    // For 3 levels and a fan-out of 2 the arrays start at offsets 8, 11 and 14, the integer at 17
    // and the offset table at 19. Offsets are stored in one byte, so everything before the table
    // has to stay below 256 bytes.
    std::string out = "bplist00";
    std::string offsets;
    for (int i = 0; i < levels; ++i) {
        offsets.push_back(static_cast<char>(out.size()));
        // The high nibble 0xA marks an array and the low nibble is its count. A fan-out must stay
        // below 15, because 15 announces a separate count field.
        out.push_back(static_cast<char>(0xA0 | fanOut));
        for (int k = 0; k < fanOut; ++k)
            out.push_back(static_cast<char>(selfRef && i == levels - 1 ? i : i + 1));
    }
    offsets.push_back(static_cast<char>(out.size()));
    // The integer that ends the nesting: marker 0x10 for a one-byte integer, then the value 1. Its
    // index equals levels, which is what the last array refers to.
    out += std::string("\x10\x01", 2);
    const size_t table = out.size();
    out += offsets;
    // The trailer's counts are eight-byte big-endian numbers, so setting the last byte of each is
    // enough for small values. The root index in between stays 0, which makes the outermost array
    // the root.
    std::string trailer(32, '\0');
    trailer[6] = 1;  // offset size
    trailer[7] = 1;  // reference size
    trailer[15] = static_cast<char>(levels + 1);
    trailer[31] = static_cast<char>(table);
    return out + trailer;
}

TEST(KRBinaryPlistCheck, RefusesExpansionBombsCyclesAndBrokenTables)
{
    EXPECT_TRUE(KRAction::isSafeBinaryPlist(nestedPlist(3, 2)));
    plist_t parsed = nullptr;
    const std::string ok = nestedPlist(3, 2);
    plist_from_bin(ok.data(), static_cast<uint32_t>(ok.size()), &parsed);
    ASSERT_TRUE(parsed);  // the hand-made file is a real property list
    plist_free(parsed);

    // The file itself is only about 200 bytes long, because each array names the same next object
    // twice. The size appears when every reference is followed, so the file's length says nothing
    // about it.
    EXPECT_FALSE(KRAction::isSafeBinaryPlist(nestedPlist(40, 2)));       // 2^40 nodes once expanded
    EXPECT_FALSE(KRAction::isSafeBinaryPlist(nestedPlist(3, 2, true)));  // refers to itself
    // With a fan-out of 1 there are just 71 objects, so it is the depth and not the number of
    // nodes that gets this one refused.
    EXPECT_FALSE(KRAction::isSafeBinaryPlist(nestedPlist(70, 1)));       // nested too deeply
    std::string badRef = nestedPlist(3, 2);
    // Byte 9 is the first reference of the root array, right after the eight header bytes and the
    // array's marker. The file has four objects, so index 50 does not exist.
    badRef[9] = 50;  // a reference past the object table
    EXPECT_FALSE(KRAction::isSafeBinaryPlist(badRef));
    std::string badTable = nestedPlist(3, 2);
    // The last byte of the file is the low byte of the table's offset.
    badTable[badTable.size() - 1] = 2;  // offset table inside the header
    EXPECT_FALSE(KRAction::isSafeBinaryPlist(badTable));
    // A bare header has no trailer, so there is no table to look up.
    EXPECT_FALSE(KRAction::isSafeBinaryPlist("bplist00"));
}

} // namespace

namespace {

// An XML property list: `depth` arrays around `inner`.
std::string xmlPlist(int depth, const std::string& inner = "<true/>")
{
    std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">";
    // Only the arrays add to the depth given; inner sits inside the innermost one and may bring
    // markup of its own.
    for (int i = 0; i < depth; ++i)
        xml += "<array>";
    xml += inner;
    for (int i = 0; i < depth; ++i)
        xml += "</array>";
    return xml + "</plist>\n";
}

// `open` + 70 nested arrays + `close` in a dictionary: markup that some
// reading of `open` and `close` passes over whole, while libplist's reader
// builds the arrays.
std::string hiddenNesting(const std::string& open, const std::string& close)
{
    std::string arrays;
    // Built from the inside out, each pass wrapping the text so far in one more array. 70 is more
    // than the check allows, so the result is harmless only if the arrays are not counted.
    for (int i = 0; i < 70; ++i)
        arrays = "<array>" + arrays + "</array>";
    return "<plist><dict><key>k</key>" + open + arrays + close + "</dict></plist>";
}

} // namespace

// The XML form gets the binary form's limits before the parser, which
// recurses once per level, sees it.
TEST(KRXmlPlistCheck, RefusesDeepNestingManyElementsAndCutMarkup)
{
    std::string many = "<plist><array>";
    // The loop includes its upper bound, so there is one element more than the limit even before
    // the enclosing array is counted.
    for (uint64_t i = 0; i <= KRAction::kMaxPlistNodes; ++i)
        many += "<true/>";
    many += "</array></plist>";
    struct Case {
        const char* what;
        std::string text;
        bool safe;
    };
    // A scanner that honoured single quotes would run from the quote after x= to the one after y=
    // and miss the 70 arrays between them. In the instruction case the double quotes hide the
    // first "?>", so the second one ends it and the arrays follow as normal markup. A scanner
    // stopping at the first "?>" would take them for quoted text inside the tag "<a".
    const Case cases[] = {
        {"as deep as the binary check allows", xmlPlist(KRAction::kMaxPlistDepth), true},
        {"one level deeper", xmlPlist(KRAction::kMaxPlistDepth + 1), false},
        {"65 000 levels", xmlPlist(65000), false},
        {"markup in comments and text sections is no element",
         xmlPlist(2, "<!-- <array><array> --><string><![CDATA[<array><array>]]></string>"), true},
        {"'>' inside an attribute", "<plist version=\"1>0\"><dict/></plist>", true},
        {"more elements than the binary check allows", many, false},
        {"a tag cut off", "<plist><dict><key", false},
        {"a comment cut off", "<plist><!-- <dict>", false},
        {"more closing than opening", "<plist></plist></plist>", false},
        {"single quotes around an attribute", "<plist version='1.0'><dict/></plist>", true},
        {"a document type with an internal subset",
         "<!DOCTYPE plist [ <!ENTITY a \"<array>\"> ]><plist><dict/></plist>", true},
        // The reader skips double-quoted runs only: nesting the check must not
        // skip where the reader builds it.
        {"nesting inside single quotes of a tag", hiddenNesting("<array x='>", "</array y='>"), false},
        {"nesting inside brackets of a tag", hiddenNesting("<array x=[>", "</array y=]>"), false},
        {"'?>' in double quotes does not end an instruction",
         hiddenNesting("<? \"?> <a \"?><array>", "</array><!-- \" -->"), false},
        {"a '<' inside a tag", "<plist><dict <array>></dict></plist>", false},
        {"markup the reader refuses", "<plist><!ELEMENT x><dict/></plist>", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KRAction::isSafeXmlPlist(c.text), c.safe) << c.what;

    // The reader does build the arrays those cases hide.
    for (const std::string& hidden :
         {hiddenNesting("<array x='>", "</array y='>"), hiddenNesting("<array x=[>", "</array y=]>"),
          hiddenNesting("<? \"?> <a \"?><array>", "</array><!-- \" -->")}) {
        // The parser reports through this pointer, so it starts as null and a non-null value
        // afterwards means that a tree was built. Without this proof the refusals above could be
        // about text that no reader accepts anyway.
        plist_t built = nullptr;
        plist_from_xml(hidden.data(), static_cast<uint32_t>(hidden.size()), &built);
        EXPECT_TRUE(built) << hidden.substr(0, 40);
        plist_free(built);
    }

    plist_t parsed = nullptr;
    // The deepest text the check accepts is also given to the real parser, so the limit is shown
    // to leave usable files alone.
    const std::string deepest = xmlPlist(KRAction::kMaxPlistDepth);
    plist_from_xml(deepest.data(), static_cast<uint32_t>(deepest.size()), &parsed);
    ASSERT_TRUE(parsed);  // what the check lets through is a real property list
    plist_free(parsed);
}
