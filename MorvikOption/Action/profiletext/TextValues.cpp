/*
 * Checks single JSON values for the profile text and converts them to what a record stores. Each
 * function returns the value or nothing, so a caller can go on to the next member. plainText and
 * dpiValue file their own problems with the reader under the given path.
 */
#include "TextValues.h"

#include "MorvikCatalogues/MacroValidation.h"

#include <QString>

#include <cmath>
#include <cstring>

namespace MorvikAction::ProfileText {

std::optional<std::string> plainText(JsonReader& r, const QJsonValue& value, size_t maxBytes, bool mayBeEmpty,
                                     const std::string& path)
{
    auto s = r.text(value, path);
    if (!s)
        return std::nullopt;
    // The macro name rules serve for paths too, so the leading "the name " is cut: the problem is
    // shown after its JSON path.
    std::string problem = macroNameProblem(*s);
    if (problem.starts_with("the name "))
        problem = problem.substr(std::strlen("the name "));
    // Only the first failing rule is reported; the limit counts UTF-8 bytes, so "é" takes two.
    if (!problem.empty())
        r.problem(path, problem);
    else if (s->size() > maxBytes)
        r.problem(path, "is " + std::to_string(s->size()) + " bytes; the mouse keeps " + std::to_string(maxBytes)
                            + " at most");
    else if (s->empty() && !mayBeEmpty)
        r.problem(path, "must not be empty");
    else
        return s;
    return std::nullopt;
}

std::optional<uint32_t> rangeValue(JsonReader& r, const QJsonValue& value, Morvik::Limits::Range range,
                                   const std::string& path)
{
    const auto v = r.integer(value, range.lo, range.hi, path);
    return v ? std::optional<uint32_t>(static_cast<uint32_t>(*v)) : std::nullopt;
}

// A DPI value as the performance panel sets it: whole hundreds of the
// range the mouse takes.
std::optional<uint32_t> dpiValue(JsonReader& r, const QJsonValue& value, const std::string& path)
{
    constexpr Morvik::Limits::Range dpi = Morvik::Limits::kDpiValue;
    const double d = value.toDouble(std::nan(""));
    // The limits are in hundreds of DPI. Testing the range before the cast keeps the double within
    // int64_t; 1600 returns 16, while 1650 fails on the remainder.
    if (value.isDouble() && std::floor(d) == d && d >= dpi.lo * 100 && d <= dpi.hi * 100
        && static_cast<int64_t>(d) % 100 == 0)
        return static_cast<uint32_t>(d / 100);
    if (value.isDouble())
        r.problem(path, QString::number(d).toStdString() + " is not a DPI the mouse takes (" + std::to_string(dpi.lo * 100)
                            + " to " + std::to_string(dpi.hi * 100) + ", in steps of 100)");
    else
        r.problem(path, "must be a DPI value (a whole number) or {\"x\": DPI, \"y\": DPI}");
    return std::nullopt;
}

} // namespace MorvikAction::ProfileText
