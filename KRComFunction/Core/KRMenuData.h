// What one entry of a menu list shows: a title and a kind number that the
// menu list interprets (1: an entry of the macro library). Subclassed by the
// catalogue's entries.
#pragma once

#include <cstdint>
#include <string>

class KRMenuData {
public:
    virtual ~KRMenuData() = default;

    const std::string& titleStr() const { return m_titleStr; }
    void setTitleStr(std::string title) { m_titleStr = std::move(title); }
    int32_t type() const { return m_type; }
    void setType(int32_t type) { m_type = type; }

private:
    std::string m_titleStr;  // UTF-8
    int32_t m_type = 0;
};
