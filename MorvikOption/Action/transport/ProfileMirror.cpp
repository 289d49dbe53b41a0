/*
 * Keeps a byte image of the mouse's profile memory, with one bit per byte telling whether that
 * byte is known, and turns both into a checksummed string and back. The lookups and changes work
 * on the bits, so a value counts only while its bit is set. serialize fixes the layout that
 * readHead and parse must follow field by field. parse accepts a string only for the same arrival,
 * while stampOf needs just the head, so lineage and generation can be compared without the image.
 */
#include "MorvikTransport/ProfileMirror.h"

#include "MorvikConstants/DeviceCounts.h"
#include "MorvikConstants/MemoryMap.h"

#include <algorithm>

namespace MorvikAction {

namespace {

constexpr std::string_view kMagic = "MVKMIRR1";
// magic, version, image size, lineage, generation, arrival length
constexpr size_t kFixedHead = 8 + 4 + 4 + 8 + 8 + 4;
constexpr size_t kChecksumSize = 8;
constexpr size_t kMaxArrival = 4096;

// Addresses index the image directly, so a memory layout that puts these bytes of the last slot
// outside it must fail to compile.
static_assert(Morvik::MemoryMap::kProfileName.at(Morvik::kProfileCount - 1, 0, 63) < ProfileMirror::kImageSize);
static_assert(Morvik::MemoryMap::kMacroData.at(Morvik::kProfileCount - 1, 8, 255) < ProfileMirror::kImageSize);

uint64_t fnv1a(std::string_view bytes)
{
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed and
        // give another hash.
        hash ^= static_cast<uint8_t>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

void put(std::string& out, uint64_t value, int bytes)
{
    // Lowest byte first whatever the host's byte order: 0x0102 in 4 bytes becomes 02 01 00 00.
    for (int k = 0; k < bytes; ++k)
        out.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

// Reads `bytes` little-endian bytes at `at` and moves past them.
uint64_t take(std::string_view in, size_t& at, int bytes)
{
    uint64_t value = 0;
    for (int k = 0; k < bytes; ++k)
        value |= static_cast<uint64_t>(static_cast<uint8_t>(in[at + k])) << (8 * k);
    at += bytes;
    return value;
}

struct Head {
    ProfileMirror::Stamp stamp;
    size_t imageAt;  // where the image starts
};

std::optional<Head> readHead(std::string_view in, std::string_view arrival)
{
    if (in.size() < kFixedHead || in.substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    size_t at = kMagic.size();
    const uint64_t version = take(in, at, 4);
    const uint64_t size = take(in, at, 4);
    const uint64_t lineage = take(in, at, 8);
    const uint64_t generation = take(in, at, 8);
    const uint64_t arrivalLength = take(in, at, 4);
    // The stored length must equal the caller's arrival length before it is used as an offset.
    // With a 10-byte arrival the image starts at 36 + 10 = 46.
    if (version != ProfileMirror::kVersion || size != ProfileMirror::kImageSize || arrivalLength != arrival.size()
        || in.size() < at + arrivalLength || in.substr(at, arrivalLength) != arrival)
        return std::nullopt;
    return Head{{lineage, generation}, at + arrivalLength};
}

} // namespace

// The mouse can change these bytes by itself, so a remembered value may be stale; needsWrite reads
// them back instead.
bool ProfileMirror::isFirmwareOwned(uint16_t addr)
{
    using namespace Morvik::MemoryMap;
    if (addr == kActiveProfile)
        return true;
    for (int slot = 0; slot < Morvik::kProfileCount; ++slot)
        if (addr == kSettingsByte.at(slot))
            return true;
    return false;
}

ProfileMirror::ProfileMirror(std::string arrival, uint64_t lineage) : m_arrival(std::move(arrival)), m_lineage(lineage) {}

std::optional<uint8_t> ProfileMirror::known(uint16_t addr) const
{
    // Bit addr % 8 of byte addr / 8: address 67 is bit 3 of byte 8.
    if (!isMirrored(addr) || !(m_known[addr / 8] & (1u << (addr % 8))))
        return std::nullopt;
    return m_image[addr];
}

void ProfileMirror::record(uint16_t addr, uint8_t value)
{
    if (!isMirrored(addr))
        return;
    m_image[addr] = value;
    m_known[addr / 8] = static_cast<uint8_t>(m_known[addr / 8] | (1u << (addr % 8)));
}

void ProfileMirror::forget(uint16_t addr)
{
    if (addr < kImageSize)
        m_known[addr / 8] = static_cast<uint8_t>(m_known[addr / 8] & ~(1u << (addr % 8)));
}

void ProfileMirror::forgetAll()
{
    // Lineage, generation and an owed take-over stay as they are.
    m_image.fill(0);
    m_known.fill(0);
}

bool ProfileMirror::empty() const
{
    return std::all_of(m_known.begin(), m_known.end(), [](uint8_t bits) { return bits == 0; });
}

std::string ProfileMirror::serialize() const
{
    std::string out(kMagic);
    put(out, kVersion, 4);
    put(out, kImageSize, 4);
    put(out, m_lineage, 8);
    put(out, m_generation, 8);
    put(out, m_arrival.size(), 4);
    out += m_arrival;
    out.append(reinterpret_cast<const char*>(m_image.data()), m_image.size());
    out.append(reinterpret_cast<const char*>(m_known.data()), m_known.size());
    put(out, m_takeOverOwed ? 1 : 0, 1);
    // The hash is computed before put appends it, so it covers everything but itself.
    put(out, fnv1a(out), 8);
    return out;
}

std::optional<ProfileMirror> ProfileMirror::parse(std::string_view bytes, std::string_view arrival)
{
    const auto head = readHead(bytes, arrival);
    // The exact size keeps the copies below within bounds and the subtraction from wrapping.
    if (!head || bytes.size() != head->imageAt + kImageSize + kImageSize / 8 + 1 + kChecksumSize)
        return std::nullopt;
    const size_t body = bytes.size() - kChecksumSize;
    size_t at = body;
    if (take(bytes, at, 8) != fnv1a(bytes.substr(0, body)))
        return std::nullopt;
    ProfileMirror mirror{std::string(arrival), head->stamp.lineage};
    mirror.m_generation = head->stamp.generation;
    std::copy_n(bytes.begin() + static_cast<long>(head->imageAt), kImageSize, mirror.m_image.begin());
    std::copy_n(bytes.begin() + static_cast<long>(head->imageAt + kImageSize), kImageSize / 8, mirror.m_known.begin());
    const auto owed = static_cast<uint8_t>(bytes[head->imageAt + kImageSize + kImageSize / 8]);
    if (owed > 1)
        return std::nullopt;
    mirror.m_takeOverOwed = owed == 1;
    // A byte that can never be known is never taken as known.
    mirror.forget(Morvik::MemoryMap::kActiveProfile);
    for (int slot = 0; slot < Morvik::kProfileCount; ++slot)
        mirror.forget(Morvik::MemoryMap::kSettingsByte.at(slot));
    return mirror;
}

std::optional<ProfileMirror::Stamp> ProfileMirror::stampOf(std::string_view head, std::string_view arrival)
{
    // The checksum is not looked at here, so a stamp alone does not show that the image is intact.
    const auto read = readHead(head, arrival);
    if (!read)
        return std::nullopt;
    return read->stamp;
}

size_t ProfileMirror::headSize(std::string_view arrival)
{
    return kFixedHead + std::min(arrival.size(), kMaxArrival);
}

} // namespace MorvikAction
