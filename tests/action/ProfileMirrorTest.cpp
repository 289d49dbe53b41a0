// The mirror of the mouse's profile memory and its file: what it knows,
// and which files it refuses.
#include "MorvikTransport/ProfileMirror.h"

#include <gtest/gtest.h>

#include <functional>

using MorvikAction::ProfileMirror;

namespace {

const std::string kArrival = "sim /run/mouse.sock inode 12 handle 3";

ProfileMirror sample()
{
    ProfileMirror mirror(kArrival, 0x1122334455667788ULL);
    mirror.record(270, 0x06);      // a table code
    mirror.record(0x0240, 0x04);   // a macro header
    mirror.record(0x3B41, 0x5A);   // a profile name byte
    mirror.setTakeOverOwed(true);
    mirror.bump();
    mirror.bump();
    return mirror;
}

} // namespace

TEST(ProfileMirror, KnowsWhatWasRecordedButNeverTheFirmwaresOwnBytes)
{
    ProfileMirror mirror(kArrival, 1);
    EXPECT_TRUE(mirror.empty());
    struct Case {
        uint16_t addr;
        bool kept;
    };
    const Case cases[] = {
        {140, false},                  // the active profile
        {256, false}, {256 + 4 * 64, false},  // settings bytes of slots 1 and 5
        {257, true},  {256 + 4 * 64 + 1, true},  // DPI codes beside them
        {139, true},  {0x3FFF, true},
        {0x4000, false}, {0xFFFF, false},   // outside the profile memory
    };
    for (const Case& c : cases) {
        mirror.record(c.addr, 0x33);
        EXPECT_EQ(mirror.known(c.addr).has_value(), c.kept) << c.addr;
        if (c.kept) {
            EXPECT_EQ(*mirror.known(c.addr), 0x33) << c.addr;
        }
    }
    EXPECT_FALSE(mirror.known(258).has_value());  // never recorded
    mirror.record(257, 0x00);
    EXPECT_EQ(mirror.known(257), std::optional<uint8_t>(0x00));  // a known zero is not an unknown byte
    mirror.forget(257);
    EXPECT_FALSE(mirror.known(257).has_value());
    EXPECT_EQ(mirror.known(139), std::optional<uint8_t>(0x33));  // only that byte
    mirror.forgetAll();
    EXPECT_TRUE(mirror.empty());
    EXPECT_FALSE(mirror.known(257).has_value());
}

TEST(ProfileMirror, AFileReadsBackAsTheMirrorItWasWrittenFrom)
{
    const ProfileMirror mirror = sample();
    const auto back = ProfileMirror::parse(mirror.serialize(), kArrival);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->lineage(), 0x1122334455667788ULL);
    EXPECT_EQ(back->generation(), 2u);
    EXPECT_EQ(back->known(270), std::optional<uint8_t>(0x06));
    EXPECT_EQ(back->known(0x0240), std::optional<uint8_t>(0x04));
    EXPECT_EQ(back->known(0x3B41), std::optional<uint8_t>(0x5A));
    EXPECT_FALSE(back->known(271).has_value());
    EXPECT_TRUE(back->takeOverOwed());
    const auto stamp = ProfileMirror::stampOf(mirror.serialize().substr(0, ProfileMirror::headSize(kArrival)), kArrival);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(*stamp, mirror.stamp());
}

// Whatever is wrong with a file, it means "no mirror": the mouse then gets
// every byte.
TEST(ProfileMirror, ADamagedOrForeignFileIsNoMirror)
{
    const std::string good = sample().serialize();
    struct Case {
        const char* what;
        std::function<std::string()> file;
        std::string arrival;
    };
    const auto flipped = [&good](size_t at) {
        std::string bad = good;
        bad[at] = static_cast<char>(bad[at] ^ 0x01);
        return bad;
    };
    const Case cases[] = {
        {"empty", [] { return std::string(); }, kArrival},
        {"cut short", [&] { return good.substr(0, good.size() - 1); }, kArrival},
        {"one byte more", [&] { return good + '\0'; }, kArrival},
        {"an image byte changed", [&] { return flipped(good.size() / 2); }, kArrival},
        {"the checksum changed", [&] { return flipped(good.size() - 1); }, kArrival},
        {"the generation changed", [&] { return flipped(24); }, kArrival},
        {"another magic", [&] { return flipped(0); }, kArrival},
        {"a newer version", [&] { return flipped(8); }, kArrival},
        {"another arrival of the mouse", [&] { return good; }, "sim /run/mouse.sock inode 12 handle 4"},
        {"another mouse", [&] { return good; }, "other"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ProfileMirror::parse(c.file(), c.arrival).has_value()) << c.what;
    EXPECT_TRUE(ProfileMirror::parse(good, kArrival).has_value());
}

// A file that claims a firmware-owned byte (written by hand, or by an older
// program) still never gives it.
TEST(ProfileMirror, AFileNeverGivesTheFirmwaresOwnBytes)
{
    ProfileMirror mirror(kArrival, 7);
    std::string file = mirror.serialize();
    // The image starts after the fixed head and the arrival key; the known
    // bits follow the image.
    const size_t image = 8 + 4 + 4 + 8 + 8 + 4 + kArrival.size();
    const size_t bits = image + ProfileMirror::kImageSize;
    for (const uint16_t addr : {uint16_t{140}, uint16_t{256}, uint16_t{257}}) {
        file[image + addr] = 0x42;
        file[bits + addr / 8] = static_cast<char>(file[bits + addr / 8] | (1 << (addr % 8)));
    }
    // A valid checksum over the edited contents.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (size_t k = 0; k + 8 < file.size(); ++k) {
        hash ^= static_cast<uint8_t>(file[k]);
        hash *= 0x100000001b3ULL;
    }
    for (int k = 0; k < 8; ++k)
        file[file.size() - 8 + k] = static_cast<char>((hash >> (8 * k)) & 0xFF);
    const auto back = ProfileMirror::parse(file, kArrival);
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->known(140).has_value());
    EXPECT_FALSE(back->known(256).has_value());
    EXPECT_EQ(back->known(257), std::optional<uint8_t>(0x42));
}
