// --version and --help, which every program of the suite answers before it
// starts anything else: no display, bus or mouse is needed to ask, so that
// the manual pages can be made from the answers at build time.
#pragma once

#include "MorvikVersion.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace Morvik {

// The first line of --version: "<program> <version>".
inline void printVersion(const char* program)
{
    std::printf("%s %s\n", program, MORVIK_VERSION);
}

// When the first argument asks for the version or the help, prints it and
// gives the exit status; otherwise nothing.
inline std::optional<int> answerInfoOption(int argc, char** argv, const char* program, const char* help)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view first = argv[1];
    if (first == "--version") {
        printVersion(program);
        return 0;
    }
    if (first == "--help" || first == "-h") {
        std::fputs(help, stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace Morvik
