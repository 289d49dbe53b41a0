// Whole areas of a profile as (address, byte) lists in the order the
// firmware expects them written, and readers that fetch an area's bytes in
// the same order through a byte source and decode them into the record.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "MorvikCodecs/FieldCodecs.h"
#include "MorvikConstants/MemoryMap.h"

#include <cstdint>
#include <functional>

namespace Morvik::MemoryMap {

// Fetches one byte of the mouse's memory; called in read order.
using ByteSource = std::function<uint8_t(uint16_t addr)>;

AddrBytes encodeActiveProfile(int slot);                         // 0x50 + slot at 140
int readActiveProfile(const ByteSource& read);                    // bits 0-2 of 140

AddrBytes encodeButton(int slot, int button, const _BTN_INFO& btn); // table code, parameters 0-3
ButtonBytes readButton(int slot, int button, const ByteSource& read);

AddrBytes encodeLights(const _Morvik_PROFILE& profile, int slot);   // zones 0-3
void readLights(int slot, const ByteSource& read, _Morvik_PROFILE& profile);

AddrBytes encodeSettings(const _Morvik_PROFILE& profile, int slot); // settings byte, X codes, Y codes
AddrBytes encodeDpiLevel(const _Morvik_PROFILE& profile, int slot); // settings byte only
void readSettings(int slot, const ByteSource& read, _Morvik_PROFILE& profile);

// Reads header bytes 0, 2 and 3 (byte 1 is fixed).
MacroHeader readMacroHeader(int slot, int button, const ByteSource& read);

} // namespace Morvik::MemoryMap
