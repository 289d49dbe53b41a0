// How morvikctl reads the profile a command names: profiles 1 to 5 as the
// window counts them, the mouse's slots 0 to 4 only behind --slot.
#include "CtlCommon.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace MorvikCtl;

namespace {

// The slot the arguments name, or the text of the usage error.
struct Outcome {
    std::optional<int> slot;
    std::string error;
};

Outcome outcomeOf(const std::vector<std::string>& args)
{
    try {
        return {profileArg(args), {}};
    } catch (const UsageError& e) {
        return {std::nullopt, e.what()};
    }
}

} // namespace

TEST(ProfileNumber, ProfilesCountFromOneAndSlotsOnlyBehindSlot)
{
    const struct {
        std::vector<std::string> args;
        std::optional<int> slot;  // none: refused
    } cases[] = {
        {{"1"}, 0},
        {{"3"}, 2},
        {{"5"}, 4},
        {{"0"}, std::nullopt},
        {{"6"}, std::nullopt},
        {{"x"}, std::nullopt},
        {{""}, std::nullopt},
        {{"-1"}, std::nullopt},
        {{"2.5"}, std::nullopt},
        {{"--slot", "0"}, 0},
        {{"--slot", "4"}, 4},
        {{"--slot=2"}, 2},
        {{"--slot", "5"}, std::nullopt},
        {{"--slot", "x"}, std::nullopt},
        {{"--slot="}, std::nullopt},
        {{"--slot"}, std::nullopt},
        {{"--profile", "2"}, std::nullopt},
        {{"2", "3"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        const Outcome got = outcomeOf(c.args);
        EXPECT_EQ(got.slot, c.slot) << ::testing::PrintToString(c.args) << ": " << got.error;
        EXPECT_EQ(got.error.empty(), c.slot.has_value()) << ::testing::PrintToString(c.args);
    }
}

// A number outside 1..5 says how profiles are counted and how to reach a
// slot, whatever was typed.
TEST(ProfileNumber, ARefusedProfileSaysHowProfilesAreNumbered)
{
    for (const char* text : {"0", "6", "x"}) {
        const Outcome got = outcomeOf({text});
        EXPECT_NE(got.error.find("\"" + std::string(text) + "\""), std::string::npos) << got.error;
        EXPECT_NE(got.error.find("profiles are numbered 1 to 5; for the mouse's slot numbers use --slot 0..4"),
                  std::string::npos)
            << got.error;
    }
    EXPECT_NE(outcomeOf({"--slot", "5"}).error.find("slots are numbered 0 to 4"), std::string::npos);
}

TEST(ProfileNumber, TheParsersAlone)
{
    EXPECT_EQ(parseProfileNumber("4"), 3);
    EXPECT_THROW(parseProfileNumber("0"), UsageError);
    EXPECT_EQ(parseSlotNumber("0"), 0);
    EXPECT_THROW(parseSlotNumber("5"), UsageError);
}
