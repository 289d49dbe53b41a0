// Command transport: the few primitives through which everything reaches
// the mouse's memory. Every SET_REPORT is followed by a 30 ms pause, the
// only pacing the firmware needs. Transfers report no error to their
// callers; presence is asked with checkListenDev().
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class KRDeviceRequester;

namespace MorvikAction {

// The requester in use; none until startListenDev().
extern std::atomic<KRDeviceRequester*> sysDeviceReq;

inline constexpr std::chrono::microseconds kSetReportPause{30000};

void startListenDev();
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

// The same primitives for callers that must know whether the mouse took
// them (command-line tools): false or none when a transfer failed.
bool trySetAdrrData(uint8_t value, uint16_t addr);
std::optional<uint8_t> tryGetAdrrData(uint16_t addr);
bool trySendControl(uint8_t subCommand, uint8_t argument = 0, bool pause = true);

// How many commands and reads have failed in this process so far, so that a
// tool can tell whether a whole procedure reached the mouse.
uint64_t transferFailureCount();
// The last failed transaction was never sent: another program held the
// mouse longer than the lock's wait (DeviceLock.h).
inline constexpr const char* kMouseBusyText = "the mouse is busy with another program";
bool lastFailureWasBusy();
// Called after every command or read, on the thread that made it (progress
// displays); none to remove.
void setTransferObserver(std::function<void()> observer);

uint16_t getOffsetAdrBy(uint16_t addr, int32_t slot);
int32_t getBtnIndexBy(int32_t index);

} // namespace MorvikAction
