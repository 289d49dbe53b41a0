/*
 * Measures a binary property list by walking its object table depth first. Walker::run reads the
 * trailer into the members and checks them, and only then may expand() follow references from the
 * top object, asking children() for those of each container. Size and state are remembered per
 * object, so a shared child is walked once but counted at each use. The first failed check ends
 * the whole walk with false.
 */
#include "KRBinaryPlistCheck.h"

#include <cstring>
#include <vector>

namespace KRAction {

namespace {

constexpr size_t kHeaderSize = 8;   // "bplist00"
constexpr size_t kTrailerSize = 32;

// Takes at most 8 bytes, the width of the result; 01 02 gives 258.
uint64_t bigEndian(const uint8_t* p, int size)
{
    uint64_t v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | p[i];
    return v;
}

class Walker {
public:
    // Keeps a pointer into `bytes`, which must outlive the walker.
    explicit Walker(std::string_view bytes)
        : m_p(reinterpret_cast<const uint8_t*>(bytes.data())), m_size(bytes.size())
    {
    }

    bool run()
    {
        // The length is tested first, so that the comparison and the trailer pointer stay inside
        // the data.
        if (m_size < kHeaderSize + kTrailerSize || std::memcmp(m_p, "bplist00", kHeaderSize) != 0)
            return false;
        const uint8_t* t = m_p + m_size - kTrailerSize;
        m_offsetSize = t[6];
        m_refSize = t[7];
        m_count = bigEndian(t + 8, 8);
        const uint64_t top = bigEndian(t + 16, 8);
        m_tableOffset = bigEndian(t + 24, 8);
        // These limits keep bigEndian within 64 bits and the division by m_offsetSize below away
        // from zero.
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8)
            return false;
        if (m_tableOffset < kHeaderSize || m_tableOffset > m_size - kTrailerSize)
            return false;
        // Dividing the space left avoids the overflow that multiplying a huge count could cause. A
        // 100-byte file with its table at 40 and one-byte offsets has room for 28 objects. The
        // bound also limits the two vectors sized from the count.
        if (m_count == 0 || m_count > (m_size - kTrailerSize - m_tableOffset) / m_offsetSize || top >= m_count)
            return false;
        m_expanded.assign(m_count, 0);
        m_state.assign(m_count, kNew);
        uint64_t nodes = 0;
        return expand(top, 0, nodes);
    }

private:
    // kOpen marks objects on the path now being walked, kDone those whose size is known.
    enum State : uint8_t { kNew, kOpen, kDone };

    // Object references held by container `index`; false when the object
    // lies outside the object area.
    bool children(uint64_t index, std::vector<uint64_t>& out) const
    {
        const uint64_t offset = bigEndian(m_p + m_tableOffset + index * m_offsetSize, m_offsetSize);
        if (offset < kHeaderSize || offset >= m_tableOffset)
            return false;
        const uint8_t marker = m_p[offset];
        const uint8_t type = marker >> 4;
        // Other types hold no references, so `out` stays empty and the object counts as one node.
        if (type != 0xA && type != 0xC && type != 0xD)  // array, set, dictionary
            return true;
        uint64_t count = marker & 0x0F;
        uint64_t pos = offset + 1;
        if (count == 0x0F) {  // the count follows as an integer object
            if (pos >= m_tableOffset || (m_p[pos] >> 4) != 0x1 || (m_p[pos] & 0x0F) > 3)
                return false;
            // The low bits give a power of two, from 1 to 8 bytes. After marker AF, the bytes 11
            // 01 00 mean a two-byte count of 256.
            const int size = 1 << (m_p[pos] & 0x0F);
            if (pos + 1 + size > m_tableOffset)
                return false;
            count = bigEndian(m_p + pos + 1, size);
            pos += 1 + size;
        }
        // A dictionary stores a key and a value reference for each entry.
        const uint64_t refs = type == 0xD ? 2 * count : count;
        // Testing the count against the file size first keeps the product in the second test from
        // wrapping around.
        if (count > m_size || pos + refs * m_refSize > m_tableOffset)
            return false;
        out.reserve(refs);
        for (uint64_t k = 0; k < refs; ++k) {
            const uint64_t ref = bigEndian(m_p + pos + k * m_refSize, m_refSize);
            if (ref >= m_count)
                return false;
            out.push_back(ref);
        }
        return true;
    }

    // Adds the expanded size of object `index` to `nodes`.
    bool expand(uint64_t index, int depth, uint64_t& nodes)
    {
        // Adding the stored size again is what exposes doubling. A leaf counts 1, a list naming it
        // twice 3, a list naming that twice 7, so about twenty such levels pass the limit without
        // a long walk.
        if (m_state[index] == kDone) {
            nodes += m_expanded[index];
            return nodes <= kMaxPlistNodes;
        }
        if (m_state[index] == kOpen || depth > kMaxPlistDepth)
            return false;  // refers to itself, or nested too deeply
        // Set before the children are visited, so that a reference back to this object finds it
        // open and fails.
        m_state[index] = kOpen;
        std::vector<uint64_t> refs;
        if (!children(index, refs))
            return false;
        // Counts the object itself; each child adds its size and checks the limit at once, so the
        // sum cannot overflow.
        uint64_t own = 1;
        for (uint64_t ref : refs)
            if (!expand(ref, depth + 1, own))
                return false;
        m_state[index] = kDone;
        m_expanded[index] = own;
        nodes += own;
        return nodes <= kMaxPlistNodes;
    }

    const uint8_t* m_p;
    size_t m_size;
    int m_offsetSize = 0;
    int m_refSize = 0;
    uint64_t m_count = 0;
    uint64_t m_tableOffset = 0;
    std::vector<uint64_t> m_expanded;
    std::vector<State> m_state;
};

} // namespace

bool isSafeBinaryPlist(std::string_view bytes)
{
    return Walker(bytes).run();
}

} // namespace KRAction
