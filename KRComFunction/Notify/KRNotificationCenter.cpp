/*
 * Delivers notifications inside the process. A post copies the matching entries under the list
 * mutex, releases it, then runs each observer under that entry's own recursive mutex. No list lock
 * is held during a call, so an observer may post, register or remove from inside it, and an entry
 * picked up by a running post outlives its removal because it is shared.
 */
#include "KRNotificationCenter.h"

#include <algorithm>

int32_t KRNotification::intValue(const std::string& key) const
{
    if (!userInfo)
        return 0;
    const auto it = userInfo->find(key);
    if (it == userInfo->end())
        return 0;
    if (const auto* i = std::get_if<int32_t>(&it->second))
        return *i;
    if (const auto* b = std::get_if<bool>(&it->second))
        return *b ? 1 : 0;
    return 0;
}

int32_t KRNotification::objectInt() const
{
    if (const auto* i = std::get_if<int32_t>(&object))
        return *i;
    if (const auto* b = std::get_if<bool>(&object))
        return *b ? 1 : 0;
    return 0;
}

KRNotificationCenter& KRNotificationCenter::defaultCenter()
{
    // Allocated once and not deleted, so objects destroyed at program exit can still reach the
    // centre.
    static KRNotificationCenter* center = new KRNotificationCenter();
    return *center;
}

KRNotificationCenter::Token KRNotificationCenter::addObserver(const std::string& name, Observer observer)
{
    std::lock_guard lock(m_mutex);
    auto entry = std::make_shared<Entry>();
    entry->token = m_next++;
    entry->name = name;
    entry->observer = std::move(observer);
    m_entries.push_back(entry);
    return entry->token;
}

void KRNotificationCenter::removeObserver(Token token)
{
    std::shared_ptr<Entry> entry;
    {
        std::lock_guard lock(m_mutex);
        const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                     [token](const auto& e) { return e->token == token; });
        if (it == m_entries.end())
            return;
        // Keeps the entry alive past the erase, so its mutex can be waited on after the list is
        // unlocked.
        entry = *it;
        m_entries.erase(it);
    }
    // Wait for a call that is running on another thread; an observer that
    // removes itself from inside its call holds this mutex already.
    std::lock_guard calling(entry->calling);
    entry->removed = true;
}

void KRNotificationCenter::post(const KRNotification& notification)
{
    std::vector<std::shared_ptr<Entry>> targets;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& e : m_entries)
            if (e->name == notification.name)
                targets.push_back(e);
    }
    for (const auto& e : targets) {
        std::lock_guard calling(e->calling);
        // The entry may have been removed after the list was copied; the flag is read under the
        // mutex that guards it.
        if (!e->removed)
            e->observer(notification);
    }
}
