/*
 * Keeps the newest transfers in arrival order, up to a fixed capacity, and turns them into text
 * lines on request.
 */
#include "TransferLog.h"

#include <SimWire.h>

namespace MorvikSim {

void TransferLog::add(Direction direction, const FeatureReport& bytes)
{
    // A zero capacity keeps nothing; without this return pop_front would run on an empty deque.
    if (m_capacity == 0)
        return;
    if (m_entries.size() >= m_capacity)
        m_entries.pop_front();
    m_entries.push_back({direction, bytes});
}

std::vector<std::string> TransferLog::lines() const
{
    std::vector<std::string> out;
    out.reserve(m_entries.size());
    for (const Entry& e : m_entries)
        out.push_back((e.direction == Direction::Set ? "SET " : "GET ") + KRSim::formatHex(e.bytes.data(), e.bytes.size()));
    return out;
}

} // namespace MorvikSim
