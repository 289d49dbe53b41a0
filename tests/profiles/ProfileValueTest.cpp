// Profile files: the 2776-byte image, read and written to the byte.
#include "MorvikProfiles/ProfileValue.h"
#include "TestHome.h"

#include <cstring>
#include <random>

namespace {

// Checks profile files from the outside: a test builds an image in memory, writes it under the
// test's root, loads it with ProfileValue::initWithPath(), saves it again and compares bytes.
// Random bytes fill the parts with no known meaning, so that a save which dropped or cleared them
// would show, and the fixed seeds give the same bytes on each run. The tests share a few offsets:
// the identifier at 24, the default mark at 40, the name from 41 to 296 and the record from 300.
std::string randomBytes(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(rng());
    return s;
}

using ProfileFile = TestHome;

TEST_F(ProfileFile, RoundTripIsByteIdenticalIncludingUninterpretedBytes)
{
    std::string bytes = randomBytes(ProfileValue::kFileSize, 7);
    // Random bytes would hardly ever make a valid name, so a proper one with its terminator is put
    // in. The noise left after the terminator has to come back from the save as well.
    std::memcpy(bytes.data() + 41, "Default1\0", 9);  // a valid name; the bytes after it are noise
    writeFile(root / "in.pro", bytes);

    const auto profile = ProfileValue::initWithPath(root / "in.pro");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->name(), "Default1");
    EXPECT_EQ(profile->pathName(), "in.pro");
    ASSERT_TRUE(profile->saveToPath(root / "out.pro"));
    // Compares the whole file, including bytes that no getter shows.
    EXPECT_EQ(readFile(root / "out.pro"), bytes);
}

TEST_F(ProfileFile, BlankProfileLayout)
{
    ProfileValue blank;
    blank.setName("Default3");
    blank.setProfileId(2);
    blank.setFwProfileID({0, 1, 2, 3, 4});
    ASSERT_TRUE(blank.saveToPath(root / "Default3.pro"));

    const std::string file = readFile(root / "Default3.pro");
    ASSERT_EQ(file.size(), 2776u);
    // Built by hand from the offsets and not with ProfileValue, so that a mistake in the layout
    // can't cancel itself out. Any byte not set here must be zero in the file.
    std::string expected(2776, '\0');
    expected[24] = 2;
    std::memcpy(expected.data() + 41, "Default3", 8);
    // Five entries of 8 bytes start at 2736; the last is at 2736 + 8 x 4 = 2768 and ends with the
    // file at 2776.
    for (int slot = 0; slot < 5; ++slot)
        expected[2736 + 8 * slot] = static_cast<char>(slot);
    EXPECT_EQ(file, expected);
}

TEST_F(ProfileFile, ShortLongEmptyAndMissingFiles)
{
    // 100 bytes: identity from the bytes present, record all zero.
    std::string shortFile(100, '\0');
    shortFile[24] = 3;
    shortFile[40] = 1;
    std::memcpy(shortFile.data() + 41, "Short", 5);
    writeFile(root / "short.pro", shortFile);
    const auto s = ProfileValue::initWithPath(root / "short.pro");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->profileId(), 3);
    EXPECT_EQ(s->isDefault(), 1);
    EXPECT_EQ(s->name(), "Short");
    const _Morvik_PROFILE zero{};
    EXPECT_EQ(std::memcmp(&s->profileData(), &zero, sizeof zero), 0);

    // Longer than 2776: read as if it ended there, and written back at 2776.
    std::string longFile = randomBytes(3000, 3);
    // Ends the name at once, so that the random bytes behind it are not read as text.
    longFile[41] = '\0';
    writeFile(root / "long.pro", longFile);
    const auto l = ProfileValue::initWithPath(root / "long.pro");
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->saveToPath(root / "long-out.pro"));
    // The last 224 of the 3000 bytes are gone, and those before them are unchanged.
    EXPECT_EQ(readFile(root / "long-out.pro"), longFile.substr(0, 2776));

    // An empty file still gives a profile, with blank values, while a missing one gives null.
    writeFile(root / "empty.pro", "");
    const auto e = ProfileValue::initWithPath(root / "empty.pro");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name(), "");
    EXPECT_EQ(e->profileId(), 0);

    EXPECT_EQ(ProfileValue::initWithPath(root / "missing.pro"), nullptr);
    EXPECT_EQ(ProfileValue::initWithPath(""), nullptr);
}

TEST_F(ProfileFile, NamesAreCutAtCharacterBoundariesAndInvalidUtf8ReadsAsNoName)
{
    // 127 two-byte characters and a third byte: 255 bytes allow 127 whole characters.
    std::string name;
    // 128 characters of two bytes make 256 bytes. With room for 255, cutting by bytes would split
    // the last character, so 127 characters or 254 bytes are expected back.
    for (int i = 0; i < 128; ++i)
        name += "\xC3\xA9";  // é
    ProfileValue p;
    p.setName(name);
    ASSERT_TRUE(p.saveToPath(root / "long-name.pro"));
    const auto back = ProfileValue::initWithPath(root / "long-name.pro");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), name.substr(0, 254));

    std::string bad(2776, '\0');
    // 0xFF can't occur in UTF-8. The whole name is dropped, not just the byte that spoils it.
    std::memcpy(bad.data() + 41, "Bad\xFF", 4);
    writeFile(root / "bad.pro", bad);
    EXPECT_EQ(ProfileValue::initWithPath(root / "bad.pro")->name(), "");

    // A name field filled to its end without a terminator reads as what a
    // save can write back, so reading and saving keep the same name.
    std::string full(2776, '\0');
    // Fills 41 to 296 and leaves no room for a terminator. Reading gives 255 characters, since a
    // save needs the last byte to end the name.
    std::memset(full.data() + 41, 'h', 256);
    writeFile(root / "full.pro", full);
    const auto unterminated = ProfileValue::initWithPath(root / "full.pro");
    ASSERT_TRUE(unterminated);
    EXPECT_EQ(unterminated->name(), std::string(255, 'h'));
    ASSERT_TRUE(unterminated->saveToPath(root / "full-again.pro"));
    EXPECT_EQ(ProfileValue::initWithPath(root / "full-again.pro")->name(), unterminated->name());
}

TEST_F(ProfileFile, SettersTouchOnlyTheirFields)
{
    const std::string bytes = randomBytes(2776, 11);
    writeFile(root / "p.pro", bytes);
    struct Case {
        // A pointer to the setter, so that both setters run through the same checks.
        void (ProfileValue::*set)(int32_t);
        size_t fileOffset;
    };
    for (const Case c : {Case{&ProfileValue::setOSD, 300 + 2424}, Case{&ProfileValue::setProRate, 300 + 2420}}) {
        auto p = ProfileValue::initWithPath(root / "p.pro");
        ((*p).*c.set)(0x01020304);
        ASSERT_TRUE(p->saveToPath(root / "q.pro"));
        std::string expected = bytes;
        // The value is stored with its lowest byte first. Its four bytes all differ, so a wrong
        // order would show.
        expected.replace(c.fileOffset, 4, "\x04\x03\x02\x01", 4);
        const std::string got = readFile(root / "q.pro");
        // The name field, 41 to 296, is left out of the comparison: it holds random bytes here,
        // which need not read as a name. The bytes before it and from 297 on must match.
        EXPECT_EQ(got.substr(0, 41), expected.substr(0, 41)) << c.fileOffset;
        EXPECT_EQ(got.substr(297), expected.substr(297)) << c.fileOffset;
    }
}

TEST_F(ProfileFile, SysPathFollowsXdgDataHome)
{
    EXPECT_EQ(MorvikAction::sysPath(), root / "data" / "com.vexo.MorvikOption");
    EXPECT_TRUE(std::filesystem::is_directory(MorvikAction::sysPath()));
}

} // namespace
