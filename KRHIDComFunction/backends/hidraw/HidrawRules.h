// The parts of the hidraw path that need no device: how a feature report is
// framed for the kernel, which interface of the mouse carries the requests,
// and whether a HID node's report descriptor has input reports long enough
// to carry the mouse's status bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace HidrawRules {

// hidraw carries the report number in front of a feature report; the mouse
// uses report 0. `frame` must hold 1 + size bytes; the length to pass to the
// ioctl.
size_t frameFeatureReport(const uint8_t* report, size_t size, uint8_t* frame);
// How many bytes of an answer to HIDIOCGFEATURE are report data (the
// kernel puts the report number first), at most `wanted`; `ioctlResult` is
// what the ioctl returned.
size_t featureAnswerLength(int ioctlResult, size_t wanted);

// The interface number from its "bInterfaceNumber" attribute (two hex
// digits); none when it is missing or not a number.
std::optional<int> interfaceNumber(const char* attribute);
// Whether the interface carries the mouse's feature reports: number 0.
bool isRequestInterface(const char* attribute);

// The longest input report a HID report descriptor declares, in bytes as
// read() returns it (with the report number when the device numbers its
// reports); 0 when it declares none or cannot be read.
size_t longestInputReport(const uint8_t* descriptor, size_t size);
// Whether a node with this descriptor sends reports that reach byte
// `lastByte` (0-based): only such nodes are worth reading.
bool reachesByte(const uint8_t* descriptor, size_t size, size_t lastByte);

// The log line for a node that cannot be opened for reading. Refused
// access (the node belongs to the user of the active local seat) also says
// what an administrator can do about it.
std::string openFailureText(const std::string& node, int error);

// Where state about the USB device at `syspath` is kept: a file in the
// user's runtime folder named after the device's place on the bus (every
// character but letters, digits, '-' and '.' becomes '_'). Empty without a
// runtime folder: there is no private place to keep it.
std::string stateFileBase(const char* runtimeDir, const std::string& syspath);
// What tells one connect of the USB device from every other. The place on
// the bus and the device number there repeat: the number goes round, and
// a mouse unplugged during a suspend (and changed on another computer) can
// come back under both, even as the same device to the kernel.
struct ArrivalFacts {
    std::string syspath;      // its place on the bus
    std::string usbNode;      // /dev/bus/usb/BUS/NUMBER: its device number
    std::string initialized;  // udev's USEC_INITIALIZED: when this connect
                              // was first seen (µs of the kernel's run)
    std::string kernelBoot;   // /proc/sys/kernel/random/boot_id: that run
};
// One arrival of the device, as seen by a program awake all along: the
// facts of the connect and how long the machine has slept since it booted
// (sleptMs), so that a resume from a suspend, during which the mouse was
// out of everyone's sight, names another arrival. Empty when a fact is not
// known: nothing is then kept about the device.
std::string arrivalKey(const ArrivalFacts& facts, int64_t sleptMs);
// How long the machine has been suspended since it booted, in whole
// milliseconds: CLOCK_BOOTTIME counts on through a suspend, CLOCK_MONOTONIC
// stands still (nanoseconds of each, read together).
int64_t sleptMs(int64_t boottimeNs, int64_t monotonicNs);

} // namespace HidrawRules
