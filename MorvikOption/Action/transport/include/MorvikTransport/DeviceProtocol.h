// Command transport: the few primitives through which everything reaches
// the mouse's memory. Every SET_REPORT is followed by a 30 ms pause, the
// only pacing the firmware needs. The plain transfers report no error to
// their callers; presence is asked with checkListenDev().
//
// Errors: every transaction has a try... form that answers 0 or -errno:
//   -ENODEV  no mouse is selected (absent, or unplugged meanwhile);
//   -EBUSY   another program held the mouse longer than the lock's wait
//            (DeviceLock.h): nothing was sent;
//   -EINVAL  a report length the transport does not carry;
//   other    the platform's error for the request (e.g. -EPIPE: the mouse
//            refused it).
// A transaction of several requests answers the first failure.
#pragma once

#include "MorvikConstants/MemoryMap.h"
#include "MorvikTransport/ProfileMirror.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class KRDeviceRequester;

namespace MorvikAction {

// The requester in use; none until startListenDev().
extern std::atomic<KRDeviceRequester*> sysDeviceReq;

inline constexpr std::chrono::microseconds kSetReportPause{30000};

// 0, or -errno when the bus cannot be watched (no mouse is not an error:
// checkListenDev() tells that).
int startListenDev();
bool checkListenDev();

bool SetCommand(uint8_t* buffer, int32_t length);
bool GetCommand(uint8_t* buffer, int32_t length);

void setAdrrData(uint8_t value, uint16_t addr);
// The byte at `addr`; 0 when the mouse did not answer.
uint8_t getAdrrDataWithAddr(uint16_t addr);
void refreshDeviceData();
void resetDev();

// Makes `slot` the mouse's active profile: 0x50 + slot at address 140, then
// the switch command (no pause after it).
void setProfileToDevice(int32_t slot);
// The mouse's active profile: bits 0-2 of address 140.
int32_t getFWProfile();

// The same primitives for callers that must know whether and why the
// mouse did not take them: 0 or -errno (above).
int trySetAdrrData(uint8_t value, uint16_t addr);
// Makes the byte at `addr` hold `value`, sending the write only when the
// mouse's mirror (DeviceMirror.h) does not already hold it; a byte the
// firmware changes on its own is read back first. Without a mirror the
// byte is written. `sent`: whether a write went out.
int tryUpdateAdrrData(uint8_t value, uint16_t addr, bool& sent);
// Whether the mirror holds every one of these bytes (false without one).
bool mirrorHolds(const Morvik::MemoryMap::AddrBytes& bytes);
// Whether the mirror says written bytes still wait for the mouse's
// take-over (false without one): the take-over is then sent even by a
// procedure that writes nothing.
bool takeOverOwed();
// `value` is set only when the read succeeded.
int tryGetAdrrData(uint16_t addr, uint8_t& value);
// What the mirror of the selected mouse knows now, taken while other
// programs' transfers are kept out; none without a mirror this program
// trusts (or while another program holds the mouse past the wait).
std::optional<ProfileMirror> trustedMirror();
// Whether the mirror of the selected mouse knows anything of it (this
// arrival of it has answered already); false without one.
bool mirrorKnowsAny();
int trySendControl(uint8_t subCommand, uint8_t argument = 0, bool pause = true);
// setProfileToDevice and getFWProfile with their cause.
int trySetProfileToDevice(int32_t slot);
int tryGetFWProfile(int32_t& slot);

// What a failure means, for a message to the user: "the mouse is busy with
// another program" for -EBUSY, else the requester's line for the error.
inline constexpr const char* kMouseBusyText = "the mouse is busy with another program";
std::string transferErrorText(int error);

// Called after every command or read with its result (0 or -errno), on the
// thread that made it (progress displays); none to remove.
void setTransferObserver(std::function<void(int error)> observer);

uint16_t getOffsetAdrBy(uint16_t addr, int32_t slot);
int32_t getBtnIndexBy(int32_t index);

} // namespace MorvikAction
