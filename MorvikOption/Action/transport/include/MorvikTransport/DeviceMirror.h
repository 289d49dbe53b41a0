// The mirror of the selected mouse's profile memory (ProfileMirror.h), kept
// in one file per device that every program writing to the mouse shares:
// beside the virtual mouse's socket (SOCKET.mirror), or in the user's
// runtime folder for a mouse on hidraw. Each change is saved at once, with
// the next generation, by writing a new file and renaming it over the old
// one; a process keeps the last mirror it loaded and reads it again only
// when the file's lineage or generation is not the one it knows.
//
// Every call is made while the device's transfer lock (DeviceLock.h) is
// held, so that the file and the mouse change together.
//
// A file that is missing, damaged, of another arrival of the mouse (it was
// unplugged meanwhile), or not the user's own means "no mirror": everything
// is written as it stands.
//
// A mirror is believed only while it can be kept: a file that cannot be
// saved (a full disk, a folder or file system turned read-only) would go on
// claiming bytes that the writes after it changed. Each write procedure
// saves the mirror once before it sends anything (beginProcedure), so a
// program that cannot replace the file never believes it; a save that
// fails later drops the file (removed, else emptied in place), and a file
// this process could neither save nor drop is not used by it again until
// it is gone. Every such failure is told (takeWarnings). Setting MORVIK_NO_MIRROR (to anything but "0")
// turns the mirror off: every byte is written, and each write removes the
// file so that no other program trusts it.
#pragma once

#include "MorvikTransport/ProfileMirror.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class KRDeviceRequester;

namespace MorvikAction::Mirror {

struct Place {
    std::string file;     // the mirror's file
    std::string arrival;  // the arrival of the mouse it must belong to
};

bool enabled();

// The mirror's place for the mouse `req` has selected; none when no mouse
// is selected or its backend keeps no state.
std::optional<Place> placeFor(const KRDeviceRequester* req);

// Whether a valid mirror exists for the mouse.
bool present(const Place& place);
// A copy of the valid mirror, when there is one.
std::optional<ProfileMirror> snapshot(const Place& place);
// Whether a valid mirror knows at least one byte.
bool knowsAny(const Place& place);
// The byte's value, when a valid mirror knows it.
std::optional<uint8_t> known(const Place& place, uint16_t addr);
// A write of the byte is about to be sent: until it is recorded the
// mirror does not claim the byte, and a take-over is owed (one is started
// when there is none). Saved before the command goes out, so that a
// program that ends between the two leaves no false claim behind.
void beginWrite(const Place& place, uint16_t addr);
// The byte now holds `value` on the mouse: kept in the mirror (one is
// started when there is none). A file that cannot be saved is removed.
void record(const Place& place, uint16_t addr, uint8_t value);
// Whether a valid mirror says written bytes still wait for a take-over.
bool takeOverOwed(const Place& place);
// The mouse took over what was written.
void tookOver(const Place& place);
// Nothing is known any more: the file is removed.
void invalidate(const Place& place);

// A write procedure starts (its outermost hold of the device lock): the
// mirror is saved again, or, when this process could not keep it before,
// dropped, before anything is sent. Whatever fails leaves the mirror
// unused by this process.
void beginProcedure(const Place& place);
// What the user should know about mirrors that could not be kept, since the
// last call: one line per file and failure.
std::vector<std::string> takeWarnings();

} // namespace MorvikAction::Mirror
