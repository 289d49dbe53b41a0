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
// One arrival of the device: its place on the bus and its device number
// there (`usbNode`, /dev/bus/usb/BUS/NUMBER), which the kernel gives anew
// at each arrival. Empty when the node is not known.
std::string arrivalKey(const std::string& syspath, const std::string& usbNode);

} // namespace HidrawRules
