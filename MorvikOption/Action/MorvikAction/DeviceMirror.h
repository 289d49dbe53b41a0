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
// is written as it stands. Setting MORVIK_NO_MIRROR (to anything but "0")
// turns the mirror off: every byte is written, and each write removes the
// file so that no other program trusts it.
#pragma once

#include "MorvikAction/ProfileMirror.h"

#include <cstdint>
#include <optional>
#include <string>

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

} // namespace MorvikAction::Mirror
