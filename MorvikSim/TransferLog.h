// Every transfer that reached the firmware, oldest first, for tests and
// people to check what a program sent. Bounded: beyond its capacity the
// oldest entries are dropped.
#pragma once

#include "Firmware.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace MorvikSim {

class TransferLog {
public:
    static constexpr size_t kDefaultCapacity = size_t{1} << 20;

    enum class Direction { Set, Get };

    explicit TransferLog(size_t capacity = kDefaultCapacity) : m_capacity(capacity) {}

    void add(Direction direction, const FeatureReport& bytes);
    void clear() { m_entries.clear(); }
    size_t size() const { return m_entries.size(); }
    // "SET de 41 5a 3b 00 00 00 00" or "GET ..." (the bytes returned).
    std::vector<std::string> lines() const;

private:
    struct Entry {
        Direction direction;
        FeatureReport bytes;
    };
    size_t m_capacity;
    std::deque<Entry> m_entries;
};

} // namespace MorvikSim
