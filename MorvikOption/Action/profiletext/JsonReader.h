// Strict reading of a JSON document that goes on after a problem: each
// reader checks one value, notes what is wrong with it under its JSON path
// ("buttons[3].key") and answers none, so that one pass lists every
// problem of the document.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include "MorvikProfileText/ProfileText.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace MorvikAction::ProfileText {

std::string member(const std::string& path, const char* name);
std::string item(const std::string& path, qsizetype index);

class JsonReader {
public:
    explicit JsonReader(std::vector<Problem>& problems) : m_problems(problems) {}

    void problem(const std::string& path, std::string what) { m_problems.push_back({path, std::move(what)}); }
    bool failed() const { return !m_problems.empty(); }

    std::optional<QJsonObject> object(const QJsonValue& value, const std::string& path);
    std::optional<QJsonArray> array(const QJsonValue& value, const std::string& path, qsizetype count = -1);
    std::optional<std::string> text(const QJsonValue& value, const std::string& path);
    std::optional<bool> boolean(const QJsonValue& value, const std::string& path);
    std::optional<int64_t> integer(const QJsonValue& value, int64_t lo, int64_t hi, const std::string& path);

    // Notes each member of `required` that `object` lacks and each member
    // it has that neither list names; false when one was missing.
    bool members(const QJsonObject& object, const std::string& path, std::initializer_list<const char*> required,
                 std::initializer_list<const char*> optional = {});

private:
    std::vector<Problem>& m_problems;
};

// A text as a problem quotes it: in quotes, control characters escaped, so
// that the problem stays the one line it is.
std::string quote(const std::string& text);

} // namespace MorvikAction::ProfileText
