// The process's notification centre: observers register for a name and are
// called on the thread that posts, in the order they registered. An
// observer that is removed is never called afterwards, even by a post
// running on another thread at that moment (removal waits for that call).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using KRNotifyValue = std::variant<std::monostate, bool, int32_t, std::string, const void*>;
using KRUserInfo = std::map<std::string, KRNotifyValue>;

struct KRNotification {
    std::string name;
    KRNotifyValue object;               // a number, a text, a sender pointer, or none
    std::optional<KRUserInfo> userInfo; // none: the notification carries no dictionary

    // A value of the user info as an integer (booleans as 0/1); absent keys
    // and values of another kind read as 0.
    int32_t intValue(const std::string& key) const;
    int32_t objectInt() const;
};

class KRNotificationCenter {
public:
    using Observer = std::function<void(const KRNotification&)>;
    using Token = uint64_t;

    static KRNotificationCenter& defaultCenter();

    Token addObserver(const std::string& name, Observer observer);
    void removeObserver(Token token);
    void post(const KRNotification& notification);

private:
    struct Entry {
        Token token;
        std::string name;
        Observer observer;
        std::recursive_mutex calling;  // held while the observer runs
        bool removed = false;          // guarded by calling
    };
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Entry>> m_entries;
    Token m_next = 1;
};
