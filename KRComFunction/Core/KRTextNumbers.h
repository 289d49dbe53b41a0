// Numbers and bytes as text, for the programs' command lines and the
// virtual mouse's wire: plain C++, no dependencies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KRText {

// Two-digit lower-case hex bytes separated by single spaces ("de 41 5a").
std::string formatHex(const uint8_t* data, size_t size);
// The words of a line, split at spaces, tabs and carriage returns.
std::vector<std::string_view> splitWords(std::string_view line);
// Decimal or 0x-hex number; none when the text is not a whole number in
// [min, max].
std::optional<long> parseNumber(std::string_view text, long min, long max);
// A finite decimal number written with a point ("0.01", "2", "1e-3"),
// whatever the process's locale says its decimal separator is (a program
// that sets the user's locale, as Qt does, would read "0.01" as 0 under
// de_DE or tr_TR otherwise); none when the text is not that whole.
std::optional<double> parseDecimal(std::string_view text);

} // namespace KRText
