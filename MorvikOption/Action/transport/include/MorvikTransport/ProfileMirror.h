// What the host knows of the mouse's profile memory, byte for byte: the
// bytes it read back or wrote with success since the mouse arrived. A write
// procedure sends only the bytes whose value the mirror does not already
// hold. The image is kept in a small file beside the device's lock so that
// every program writing to the same mouse shares one mirror; this class is
// the image and its file format, with no I/O.
//
// File layout (little-endian): magic "MVKMIRR1", u32 version, u32 image
// size, u64 lineage, u64 generation, u32 arrival length, the arrival key,
// the image bytes, one bit per image byte (known), u8 take-over owed, u64
// FNV-1a of all that came before.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MorvikAction {

class ProfileMirror {
public:
    // The profile memory: the active profile byte, the five profile blocks,
    // the macro headers and areas and the profile names.
    static constexpr uint32_t kImageSize = 0x4000;
    static constexpr uint32_t kVersion = 2;

    // Bytes the firmware changes on its own (the active profile, and the
    // settings byte of each slot, which the mouse's DPI and rate buttons
    // step): never taken from the mirror, never kept in it.
    static bool isFirmwareOwned(uint16_t addr);
    // Whether the mirror can know the byte at all.
    static bool isMirrored(uint16_t addr) { return addr < kImageSize && !isFirmwareOwned(addr); }

    // An empty mirror for one arrival of the mouse. `lineage` tells this
    // mirror apart from one started afresh later (the generation restarts).
    ProfileMirror(std::string arrival, uint64_t lineage);

    // The value of the byte, when known.
    std::optional<uint8_t> known(uint16_t addr) const;
    // The byte now holds `value` (read back, or written with success).
    // Bytes the mirror cannot know are ignored.
    void record(uint16_t addr, uint8_t value);
    // The byte is no longer known (a write of it is under way).
    void forget(uint16_t addr);
    // Nothing is known any more (reset, a write whose outcome is unknown).
    void forgetAll();
    // Bytes were written that the mouse has not been told to take over yet:
    // the next write procedure sends the take-over even when it writes
    // nothing itself.
    bool takeOverOwed() const { return m_takeOverOwed; }
    void setTakeOverOwed(bool owed) { m_takeOverOwed = owed; }
    bool empty() const;

    const std::string& arrival() const { return m_arrival; }
    uint64_t lineage() const { return m_lineage; }
    uint64_t generation() const { return m_generation; }
    // Every change that is saved carries the next generation.
    void bump() { ++m_generation; }

    std::string serialize() const;
    // The mirror a file holds, when the file is whole (size, checksum,
    // version) and belongs to `arrival`; none otherwise.
    static std::optional<ProfileMirror> parse(std::string_view bytes, std::string_view arrival);

    // Identifies a file's contents without reading the image: the lineage
    // and generation, when the head is well formed and names `arrival`.
    struct Stamp {
        uint64_t lineage;
        uint64_t generation;
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> stampOf(std::string_view head, std::string_view arrival);
    // Bytes of the file that stampOf needs at most for `arrival`.
    static size_t headSize(std::string_view arrival);
    Stamp stamp() const { return {m_lineage, m_generation}; }

private:
    std::string m_arrival;
    uint64_t m_lineage;
    uint64_t m_generation = 0;
    std::array<uint8_t, kImageSize> m_image{};
    std::array<uint8_t, kImageSize / 8> m_known{};
    bool m_takeOverOwed = false;
};

} // namespace MorvikAction
