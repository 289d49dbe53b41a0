// The file that keeps unapplied edits across an unplug: what is written is
// read back whole, and at the start it is offered, offered with its age or
// the slot's change said, left for another mouse, or dropped when damaged.
#include "MorvikProfiles/EditRecovery.h"
#include "TestHome.h"

#include <cstring>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
namespace Recovery = MorvikAction::EditRecovery;

namespace {

// A fixed clock: look() takes the present time as an argument, so the ages below are exact to the
// second and don't depend on when the test runs.
constexpr int64_t kNow = 1'800'000'000;
const std::string kMouse = "/run/user/1000/morvik/usb-1-4";

// Edits that look() offers without any remark: kept 60 seconds before kNow, for kMouse, with the
// same hash slotHash() gives for slot 2. Each test starts from this and changes only what it is
// about.
Recovery::Kept sample()
{
    Recovery::Kept kept;
    kept.slot = 2;
    kept.mouse = kMouse;
    kept.keptAt = kNow - 60;
    // The text must stay the same as in slotHash(), or every test would see the slot as changed.
    kept.slotFileHash = Recovery::hashOf("slot 3 as it was");
    kept.record.btnInfo[1].FuncID = 30;
    kept.record.btnInfo[1].btnType = 1;
    kept.record.lightColorIndexArr[0] = 5;
    kept.record.xSensArr[3] = 44;
    return kept;
}

// Handed to look() as the way to learn a slot's present hash. Only slot 2 gives the hash sample()
// holds, so asking for a wrong slot would show up as slotChanged.
std::string slotHash(int32_t slot)
{
    return slot == 2 ? Recovery::hashOf("slot 3 as it was") : Recovery::hashOf("another slot");
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before look() reads it.
void writeText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

class EditRecoveryFile : public TestHome {
protected:
    fs::path file() const { return Recovery::fileIn(MorvikAction::sysPath()); }
};

} // namespace

TEST_F(EditRecoveryFile, WhatIsKeptIsReadBackWholeForTheSameMouseOnlyReadableByTheUser)
{
    const Recovery::Kept kept = sample();
    std::string why;
    ASSERT_TRUE(Recovery::keep(file(), kept, &why)) << why;
    // Only the bits of the group and of others are masked in; the owner's own bits are not
    // checked.
    EXPECT_EQ(fs::status(file()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    const Recovery::Look look = Recovery::look(file(), kMouse, kNow, slotHash);
    ASSERT_EQ(look.verdict, Recovery::Verdict::Offer);
    // Fatal, because the lines after it dereference look.found.
    ASSERT_TRUE(look.found);
    EXPECT_FALSE(look.found->stale);
    EXPECT_FALSE(look.found->slotChanged);
    EXPECT_EQ(look.found->kept.slot, 2);
    EXPECT_EQ(look.found->kept.mouse, kMouse);
    EXPECT_EQ(look.found->kept.keptAt, kept.keptAt);
    // Compares the whole record byte by byte, so a field lost on the way through the file shows
    // without being named here.
    EXPECT_EQ(std::memcmp(&look.found->kept.record, &kept.record, sizeof kept.record), 0);
    // Offering leaves the file until the user has answered.
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_TRUE(Recovery::drop(file()));
    // A file that is gone gives None, a verdict apart from Dropped, which is for a file that was
    // there and unusable.
    EXPECT_EQ(Recovery::look(file(), kMouse, kNow, slotHash).verdict, Recovery::Verdict::None);
}

TEST_F(EditRecoveryFile, OldEditsOrAChangedSlotAreOfferedWithThatSaid)
{
    // The two flags are independent, hence a case for each alone and one for both. The age limit
    // itself still counts as fresh: kStaleSeconds gives stale false, one second more gives true.
    const struct {
        const char* name;
        int64_t age;
        std::string hashWhenKept;
        bool stale, slotChanged;
    } cases[] = {
        {"fresh", 60, Recovery::hashOf("slot 3 as it was"), false, false},
        {"just under a day", Recovery::kStaleSeconds, Recovery::hashOf("slot 3 as it was"), false, false},
        {"more than a day", Recovery::kStaleSeconds + 1, Recovery::hashOf("slot 3 as it was"), true, false},
        {"slot changed", 60, Recovery::hashOf("slot 3 before an Apply elsewhere"), false, true},
        {"both", 3 * Recovery::kStaleSeconds, Recovery::hashOf("older"), true, true},
    };
    for (const auto& c : cases) {
        Recovery::Kept kept = sample();
        kept.keptAt = kNow - c.age;
        kept.slotFileHash = c.hashWhenKept;
        // Each case writes over the file of the one before, since an offer does not remove it.
        ASSERT_TRUE(Recovery::keep(file(), kept)) << c.name;
        const Recovery::Look look = Recovery::look(file(), kMouse, kNow, slotHash);
        ASSERT_EQ(look.verdict, Recovery::Verdict::Offer) << c.name;
        EXPECT_EQ(look.found->stale, c.stale) << c.name;
        EXPECT_EQ(look.found->slotChanged, c.slotChanged) << c.name;
    }
}

TEST_F(EditRecoveryFile, EditsForAnotherMouseAreLeftForIt)
{
    ASSERT_TRUE(Recovery::keep(file(), sample()));
    const Recovery::Look look = Recovery::look(file(), "/run/user/1000/morvik/usb-3-1", kNow, slotHash);
    EXPECT_EQ(look.verdict, Recovery::Verdict::OtherMouse);
    EXPECT_FALSE(look.found);
    // The line names the mouse the edits belong to, not the one look() was asked about.
    EXPECT_NE(look.logLine.find(kMouse), std::string::npos) << look.logLine;
    EXPECT_TRUE(fs::exists(file()));
}

TEST_F(EditRecoveryFile, ADamagedFileIsDroppedWithALineSayingWhy)
{
    const std::string whole = Recovery::serialize(sample());
    // Makes one change in an otherwise valid file, so that a refusal can only come from that
    // change. If the text to replace is not there, the check fails and the file stays whole. The
    // check is an EXPECT because a fatal ASSERT needs a function returning void.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // The last column is a piece of the log line, which has to name the field at fault. In "record
    // cut", four more base64 characters decode to three more bytes, so the record has the wrong
    // length though its encoding is valid; '*' is no base64 character at all.
    const struct {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2), "not JSON"},
        {"empty", "", "not JSON"},
        {"another version", replaced("\"version\": 1", "\"version\": 2"), "version"},
        {"slot past 4", replaced("\"slot\": 2", "\"slot\": 5"), "slot"},
        {"slot as text", replaced("\"slot\": 2", "\"slot\": \"2\""), "slot"},
        {"no mouse", replaced("\"mouse\"", "\"house\""), "mouse"},
        {"record cut", replaced("\"record\": \"", "\"record\": \"AAAA"), "record"},
        {"record not base64", replaced("\"record\": \"", "\"record\": \"*"), "record"},
    };
    for (const auto& c : cases) {
        // Written anew for each case, because look() removes the file it drops.
        writeText(file(), c.bytes);
        const Recovery::Look look = Recovery::look(file(), kMouse, kNow, slotHash);
        EXPECT_EQ(look.verdict, Recovery::Verdict::Dropped) << c.name;
        EXPECT_NE(look.logLine.find(c.why), std::string::npos) << c.name << ": " << look.logLine;
        EXPECT_FALSE(fs::exists(file())) << c.name;
    }
    // Something else in the file's place: a folder is refused, and dropped
    // only when that is possible (an empty one).
    fs::create_directories(file());
    EXPECT_EQ(Recovery::look(file(), kMouse, kNow, slotHash).verdict, Recovery::Verdict::Dropped);
}
