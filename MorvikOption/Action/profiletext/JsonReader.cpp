/*
 * Checks the JSON values of a profile text one at a time and notes each failure with its path. The
 * typed readers return the value or none and convert nothing, so the number 5 is refused where a
 * string is due. A returned value says nothing about the document as a whole: its acceptance rests
 * on failed(), which looks at the problem list all readers share.
 */
#include "JsonReader.h"

#include "MorvikBackup/BackupFormat.h"

#include <cmath>
#include <set>

namespace MorvikAction::ProfileText {

// An empty path stands for the document itself: member("", "macros") gives "macros",
// member("buttons[3]", "key") gives "buttons[3].key".
std::string member(const std::string& path, const char* name)
{
    return path.empty() ? std::string(name) : path + "." + name;
}

std::string item(const std::string& path, qsizetype index)
{
    return path + "[" + std::to_string(index) + "]";
}

std::string quote(const std::string& text)
{
    return "\"" + Backup::oneLine(text) + "\"";
}

std::optional<QJsonObject> JsonReader::object(const QJsonValue& value, const std::string& path)
{
    if (!value.isObject()) {
        problem(path, "must be an object");
        return std::nullopt;
    }
    return value.toObject();
}

// A negative `count` accepts any length, an empty list included. With a count of 5, a list of four
// is refused as "must hold 5 entries, not 4".
std::optional<QJsonArray> JsonReader::array(const QJsonValue& value, const std::string& path, qsizetype count)
{
    if (!value.isArray()) {
        problem(path, count < 0 ? "must be a list" : "must be a list of " + std::to_string(count));
        return std::nullopt;
    }
    if (count >= 0 && value.toArray().size() != count) {
        problem(path, "must hold " + std::to_string(count) + " entries, not " + std::to_string(value.toArray().size()));
        return std::nullopt;
    }
    return value.toArray();
}

std::optional<std::string> JsonReader::text(const QJsonValue& value, const std::string& path)
{
    if (!value.isString()) {
        problem(path, "must be a string");
        return std::nullopt;
    }
    return value.toString().toStdString();
}

std::optional<bool> JsonReader::boolean(const QJsonValue& value, const std::string& path)
{
    if (!value.isBool()) {
        problem(path, "must be true or false");
        return std::nullopt;
    }
    return value.toBool();
}

std::optional<int64_t> JsonReader::integer(const QJsonValue& value, int64_t lo, int64_t hi, const std::string& path)
{
    // A value that is no number becomes NaN, which no comparison matches. 3.0 passes as 3 while
    // 3.5 fails the floor test. Bounds up to 2^53 in size are exact as doubles.
    const double d = value.toDouble(std::nan(""));
    if (!value.isDouble() || std::floor(d) != d || d < static_cast<double>(lo) || d > static_cast<double>(hi)) {
        problem(path, "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return std::nullopt;
    }
    return static_cast<int64_t>(d);
}

bool JsonReader::members(const QJsonObject& object, const std::string& path,
                         std::initializer_list<const char*> required, std::initializer_list<const char*> optional)
{
    std::set<QString> known;
    bool complete = true;
    for (const char* name : required) {
        known.insert(QString::fromLatin1(name));
        if (!object.contains(QLatin1String(name))) {
            problem(member(path, name), "is missing");
            complete = false;
        }
    }
    for (const char* name : optional)
        known.insert(QString::fromLatin1(name));
    // Unknown members are noted but leave the result true, so a misspelt optional member still
    // shows up as a problem while the caller goes on to the values.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()))
            problem(member(path, it.key().toStdString().c_str()), "is not a member this format has");
    return complete;
}

} // namespace MorvikAction::ProfileText
