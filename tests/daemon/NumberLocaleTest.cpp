// Numbers of the environment and of files under the user's locale: Qt sets
// the process's locale from the environment at start, and under de_DE or
// tr_TR the C library's decimal separator is then a comma. The daemon's
// MORVIK_TIME_SCALE=0.01 must still mean 0.01. Each test runs in a process
// of its own (ctest), so the time scale is read here for the first time.
#include "KRTextNumbers.h"
#include "MorvikTransport/MorvikTiming.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// The locales whose decimal separator is a comma, as `locale -a` names them
// once generated (scripts/setup makes both).
constexpr const char* kCommaLocales[] = {"de_DE.UTF-8", "tr_TR.UTF-8"};

TEST(NumbersUnderACommaLocale, TheTimeScaleIsReadWithAPointAfterQtSetsTheLocale)
{
    ::setenv("LC_ALL", kCommaLocales[0], 1);
    ::setenv("MORVIK_TIME_SCALE", "0.01", 1);
    int argc = 1;
    char name[] = "daemon_locale_tests";
    char* argv[] = {name, nullptr};
    // As the daemon starts: Qt takes the locale from the environment.
    QCoreApplication app(argc, argv);
    if (*std::localeconv()->decimal_point != ',')
        GTEST_SKIP() << kCommaLocales[0] << " is not available here (scripts/setup generates it)";
    EXPECT_DOUBLE_EQ(Morvik::Timing::timeScale(), 0.01);
    EXPECT_EQ(Morvik::Timing::scaled(std::chrono::microseconds(100000)).count(), 1000);
}

TEST(NumbersUnderACommaLocale, DecimalsAreReadWithAPointInEveryLocale)
{
    struct Case {
        std::string_view text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"0.01", 0.01}, {"1", 1.0},         {"2.5e-1", 0.25},       {"+0.5", 0.5},          {"0", 0.0},
        {"-3", -3.0},   {"0,01", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}, {"1.5x", std::nullopt},
        {" 1", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt},
    };
    int tried = 0;
    for (const char* locale : kCommaLocales) {
        if (!std::setlocale(LC_ALL, locale) || *std::localeconv()->decimal_point != ',')
            continue;
        ++tried;
        for (const Case& c : cases)
            EXPECT_EQ(KRText::parseDecimal(c.text), c.value) << locale << ": \"" << c.text << "\"";
    }
    std::setlocale(LC_ALL, "C");
    if (tried == 0)
        GTEST_SKIP() << "neither de_DE.UTF-8 nor tr_TR.UTF-8 is available here (scripts/setup generates them)";
}

} // namespace
