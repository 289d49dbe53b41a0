// A private home for one test: XDG_DATA_HOME, XDG_CONFIG_HOME and
// XDG_CACHE_HOME point into a fresh temporary folder (never the real home),
// sysPath is recomputed, and everything is removed afterwards.
#pragma once

#include "KRAction.h"
#include "MorvikPrefs/SysPath.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

class TestHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvik-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
        MorvikAction::getSysPath();
        ASSERT_EQ(MorvikAction::sysPath(), root / "data" / "com.vexo.MorvikOption");
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::filesystem::path dataDir() const { return MorvikAction::sysPath(); }

    static void writeFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(KRAction::writeFileAtomically(path, bytes));
    }
    static std::string readFile(const std::filesystem::path& path)
    {
        return KRAction::readWholeFile(path).value_or("<missing>");
    }

    std::filesystem::path root;
};
