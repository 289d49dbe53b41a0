// The checks every macro import runs: steps the mouse can play, and macro
// files refused by size before their archive is parsed.
#include "MorvikCatalogues/MacroValidation.h"
#include "TestHome.h"

namespace {

using MorvikAction::kMaxMacroFileSize;
using MorvikAction::kMaxMacroSteps;
using MorvikAction::readMacroFile;
using MorvikAction::validateMacro;

// One step of every kind, with the extreme values each accepts.
MacroInfo playable()
{
    MacroInfo m;
    m.loopTime = 3;
    m.keyInfoArr = {{0, 0, 0},     {0, 1, 25500}, {59, 0, 100}, {59, 1, 0},
                    {0x101, 2, 0}, {120, 3, 20},  {122, 4, 0}};
    return m;
}

TEST(MacroValidation, AcceptsEveryPlayableStep)
{
    std::string why = "unchanged";
    EXPECT_TRUE(validateMacro(playable(), &why));
    EXPECT_EQ(why, "unchanged");
    MacroInfo fresh;  // a macro just created: no steps, loop value 0
    EXPECT_TRUE(validateMacro(fresh));
    MacroInfo full;
    full.keyInfoArr.assign(kMaxMacroSteps, MacroKeyInfo{0, 0, 0});
    EXPECT_TRUE(validateMacro(full));
}

TEST(MacroValidation, RefusesWhatTheMouseCannotPlay)
{
    struct Case {
        const char* what;
        MacroKeyInfo step;
        const char* reason;
    };
    const Case cases[] = {
        {"unknown kind", {0, 5, 0}, "step 8: kind 5 is not 0 to 4"},
        {"negative kind", {0, -1, 0}, "kind -1"},
        {"key without a device code", {127, 0, 0}, "key code 127"},
        {"negative key code", {-4, 1, 0}, "key code -4"},
        {"button below left", {119, 3, 0}, "button code 119"},
        {"button above middle", {123, 4, 0}, "button code 123"},
        {"negative command", {-1, 2, 0}, "command -1"},
        {"negative delay", {0, 0, -100}, "delay -100 ms"},
        {"delay beyond one byte of 100 ms", {0, 0, 25600}, "delay 25600 ms"},
    };
    for (const Case& c : cases) {
        MacroInfo m = playable();
        m.keyInfoArr.push_back(c.step);
        std::string why;
        EXPECT_FALSE(validateMacro(m, &why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }

    MacroInfo tooLong;
    tooLong.keyInfoArr.assign(kMaxMacroSteps + 1, MacroKeyInfo{0, 0, 0});
    std::string why;
    EXPECT_FALSE(validateMacro(tooLong, &why));
    EXPECT_NE(why.find("257 steps"), std::string::npos) << why;
    for (int32_t loop : {-1, 256}) {
        MacroInfo m = playable();
        m.loopTime = loop;
        EXPECT_FALSE(validateMacro(m, &why)) << loop;
        EXPECT_NE(why.find("loop value"), std::string::npos) << why;
    }
}

using MacroFileImport = TestHome;

TEST_F(MacroFileImport, ReadsAValidFileAndRefusesBadSteps)
{
    const MacroInfo good = playable();
    ASSERT_TRUE(KRAction::SaveObject(KRCodingRef<MacroInfo>(good), root / "good.mac"));
    std::string why;
    const auto back = readMacroFile(root / "good.mac", &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->keyInfoArr, good.keyInfoArr);
    EXPECT_EQ(back->loopTime, good.loopTime);

    MacroInfo bad = playable();
    bad.keyInfoArr[1].keyFlag = 9;
    ASSERT_TRUE(KRAction::SaveObject(KRCodingRef<MacroInfo>(bad), root / "bad.mac"));
    EXPECT_FALSE(readMacroFile(root / "bad.mac", &why));
    EXPECT_EQ(why, "not a usable macro: step 2: kind 9 is not 0 to 4");

    writeFile(root / "noise.mac", "bplist00 but not really");
    EXPECT_FALSE(readMacroFile(root / "noise.mac", &why));
    EXPECT_EQ(why, "not a macro file");
    EXPECT_FALSE(readMacroFile(root / "missing.mac", &why));
    EXPECT_EQ(why, "no such file");
    std::filesystem::create_directory(root / "folder.mac");
    EXPECT_FALSE(readMacroFile(root / "folder.mac", &why));
    EXPECT_EQ(why, "no such file");
}

// The largest valid macro, with the widest values, fits the size limit of
// 64 KiB; a file one byte over it is refused by its size alone, before the
// archive reader (which would take most of a minute over a few megabytes)
// sees it.
TEST_F(MacroFileImport, SizeLimitKeepsValidMacrosAndRefusesHugeFilesUnparsed)
{
    MacroInfo widest;
    widest.loopTime = MorvikAction::kMaxMacroLoop;
    widest.nameStr = std::string(255, 'n');
    for (size_t i = 0; i < kMaxMacroSteps; ++i)
        widest.keyInfoArr.push_back({i % 2 ? 0x7fffffff : 0, 2, MorvikAction::kMaxMacroDelay - static_cast<int32_t>(i)});
    ASSERT_TRUE(KRAction::SaveObject(KRCodingRef<MacroInfo>(widest), root / "widest.mac"));
    EXPECT_LT(std::filesystem::file_size(root / "widest.mac"), kMaxMacroFileSize / 2);
    std::string why;
    EXPECT_TRUE(readMacroFile(root / "widest.mac", &why)) << why;

    struct Case {
        size_t size;
        const char* why;
    };
    const Case cases[] = {
        {65536, "not a macro file"},  // at the limit: read, and refused for what it holds
        {65537, "too large for a macro file"},
    };
    for (const Case& c : cases) {
        writeFile(root / "big.mac", std::string(c.size, 'x'));
        EXPECT_FALSE(readMacroFile(root / "big.mac", &why)) << c.size;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.size << ": " << why;
    }
}

// The export writes only what the import reads back: a macro whose file
// would be larger than the import takes (a name of many kilobytes), or one
// it would refuse for its steps, is not written.
TEST_F(MacroFileImport, ExportWritesOnlyWhatTheImportReadsBack)
{
    MacroInfo longName = playable();
    longName.nameStr = std::string(kMaxMacroFileSize, 'n');
    MacroInfo badStep = playable();
    badStep.keyInfoArr.push_back({0, 9, 0});
    MacroInfo named = playable();
    named.nameStr = std::string(4000, 'n');
    struct Case {
        const char* what;
        MacroInfo macro;
        const char* refusal;  // none: written and read back
    };
    const Case cases[] = {
        {"a playable macro", playable(), nullptr},
        {"a name of 4000 bytes", named, nullptr},
        {"a name as long as a whole macro file", longName, "larger than a macro file can be"},
        {"a step the mouse cannot play", badStep, "not a usable macro"},
    };
    for (const Case& c : cases) {
        const auto path = root / "export.mac";
        std::filesystem::remove(path);
        std::string why;
        EXPECT_EQ(MorvikAction::writeMacroFile(c.macro, path, &why), c.refusal == nullptr) << c.what << ": " << why;
        if (c.refusal) {
            EXPECT_NE(why.find(c.refusal), std::string::npos) << c.what << ": " << why;
            EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
        } else {
            EXPECT_TRUE(readMacroFile(path, &why)) << c.what << ": " << why;
        }
    }
}

} // namespace
