// Unapplied edits kept when the window must end because the mouse went
// away: the working copy of one slot's record, tagged with the slot, the
// mouse it was made for (the name under which the mirror keeps that
// mouse's state, the same across replugs), when it was kept and a hash of
// the slot's profile file at that time. The window started again when the
// mouse is back offers to put them back as unapplied edits.
//
// The file is JSON ("UnappliedEdits.json" in the data folder), written
// atomically; the record is the bytes of _Morvik_PROFILE in base64.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace MorvikAction::EditRecovery {

inline constexpr int kVersion = 1;
// Older edits than this are offered with their age said.
inline constexpr int64_t kStaleSeconds = 24 * 60 * 60;

struct Kept {
    int32_t slot = 0;           // 0..4
    std::string mouse;          // which mouse they were made for
    int64_t keptAt = 0;         // seconds since the epoch
    std::string slotFileHash;   // hashOf the slot's profile file when kept
    _Morvik_PROFILE record{};   // the working copy
};

// The recovery file in `dataFolder`.
std::filesystem::path fileIn(const std::filesystem::path& dataFolder);
// A short, stable hash of a file's bytes (FNV-1a, 64 bits, in hex).
std::string hashOf(std::string_view bytes);

std::string serialize(const Kept& kept);
// The edits a file's bytes hold; none with one line in `why` when the file
// is not one this version wrote whole.
std::optional<Kept> parse(std::string_view bytes, std::string* why = nullptr);

// Writes `kept` to `file` atomically; false with the reason in `why`.
bool keep(const std::filesystem::path& file, const Kept& kept, std::string* why = nullptr);

// What the start finds for the mouse `mouse` at time `now`, given the
// current hash of each slot's profile file.
struct Found {
    Kept kept;
    bool stale = false;        // kept more than a day ago
    bool slotChanged = false;  // the slot's file is not what it was
};
enum class Verdict {
    None,        // no file
    Offer,       // `found` holds what to offer (the caller drops the file once answered)
    OtherMouse,  // kept for another mouse: left for it
    Dropped,     // damaged: removed
};
struct Look {
    Verdict verdict = Verdict::None;
    std::optional<Found> found;
    std::string logLine;  // for OtherMouse and Dropped
};
// `slotHash` gives the hash of slot n's profile file now (empty: none).
Look look(const std::filesystem::path& file, std::string_view mouse, int64_t now,
          const std::function<std::string(int32_t)>& slotHash);

// Removes the file; true when none is left.
bool drop(const std::filesystem::path& file);

} // namespace MorvikAction::EditRecovery
