// The virtual mouse as a USB device describes itself: a full-speed device
// with one configuration of two HID interfaces. Interface 0 is the mouse
// (a 16-byte input report and the 8-byte feature report that carries the
// firmware commands, no report IDs); interface 1 is a boot keyboard, as such
// mice have, whose node a host must tell apart from the mouse's.
//
// Kept as byte tables so that they read as a USB analyser shows them; the
// lengths written inside them are checked against the tables themselves.
#pragma once

#include "VirtualMouse.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace MorvikSim::Usb {

constexpr uint8_t lowByte(size_t value)
{
    return static_cast<uint8_t>(value & 0xFF);
}
constexpr uint8_t highByte(size_t value)
{
    return static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Descriptor types.
inline constexpr uint8_t kDeviceDescriptor = 0x01;
inline constexpr uint8_t kConfigurationDescriptor = 0x02;
inline constexpr uint8_t kStringDescriptor = 0x03;
inline constexpr uint8_t kInterfaceDescriptor = 0x04;
inline constexpr uint8_t kEndpointDescriptor = 0x05;
inline constexpr uint8_t kHidDescriptor = 0x21;
inline constexpr uint8_t kReportDescriptor = 0x22;

inline constexpr uint8_t kHidClass = 0x03;
inline constexpr uint8_t kBootSubclass = 0x01;
inline constexpr uint8_t kKeyboardProtocol = 0x01;
inline constexpr uint8_t kInterruptTransfer = 0x03;

inline constexpr uint16_t kBcdDevice = 0x0100;
inline constexpr uint8_t kMaxPacketSize0 = 64;
inline constexpr uint8_t kConfigurationValue = 1;

inline constexpr uint8_t kMouseInterface = 0;
inline constexpr uint8_t kKeyboardInterface = 1;
inline constexpr uint8_t kInterfaceCount = 2;
inline constexpr uint8_t kMouseEndpoint = 0x81;     // interrupt IN, endpoint 1
inline constexpr uint8_t kKeyboardEndpoint = 0x82;  // interrupt IN, endpoint 2
inline constexpr size_t kMouseReportLength = std::tuple_size_v<InputReport>;
inline constexpr size_t kFeatureReportLength = std::tuple_size_v<FeatureReport>;
inline constexpr size_t kKeyboardReportLength = 8;

// String indexes.
inline constexpr uint8_t kManufacturerString = 1;
inline constexpr uint8_t kProductString = 2;
inline constexpr uint8_t kSerialString = 3;
inline constexpr uint16_t kLanguageEnglishUs = 0x0409;

// Interface 0. Input: byte 0 buttons 1-8, bytes 1-4 X and Y (16 bits each,
// relative), byte 5 the wheel, bytes 6-15 vendor bytes (where the firmware
// announces its own button presses). Feature: 8 vendor bytes.
inline constexpr uint8_t kMouseReportDescriptor[] = {
    0x05, 0x01,        // Usage Page (Generic Desktop)
    0x09, 0x02,        // Usage (Mouse)
    0xA1, 0x01,        // Collection (Application)
    0x09, 0x01,        //   Usage (Pointer)
    0xA1, 0x00,        //   Collection (Physical)
    0x05, 0x09,        //     Usage Page (Button)
    0x19, 0x01,        //     Usage Minimum (1)
    0x29, 0x08,        //     Usage Maximum (8)
    0x15, 0x00,        //     Logical Minimum (0)
    0x25, 0x01,        //     Logical Maximum (1)
    0x75, 0x01,        //     Report Size (1)
    0x95, 0x08,        //     Report Count (8)
    0x81, 0x02,        //     Input (Data, Variable, Absolute)
    0x05, 0x01,        //     Usage Page (Generic Desktop)
    0x09, 0x30,        //     Usage (X)
    0x09, 0x31,        //     Usage (Y)
    0x16, 0x01, 0x80,  //     Logical Minimum (-32767)
    0x26, 0xFF, 0x7F,  //     Logical Maximum (32767)
    0x75, 0x10,        //     Report Size (16)
    0x95, 0x02,        //     Report Count (2)
    0x81, 0x06,        //     Input (Data, Variable, Relative)
    0x09, 0x38,        //     Usage (Wheel)
    0x15, 0x81,        //     Logical Minimum (-127)
    0x25, 0x7F,        //     Logical Maximum (127)
    0x75, 0x08,        //     Report Size (8)
    0x95, 0x01,        //     Report Count (1)
    0x81, 0x06,        //     Input (Data, Variable, Relative)
    0xC0,              //   End Collection
    0x06, 0x00, 0xFF,  //   Usage Page (Vendor 0xFF00)
    0x09, 0x01,        //   Usage (1)
    0x15, 0x00,        //   Logical Minimum (0)
    0x26, 0xFF, 0x00,  //   Logical Maximum (255)
    0x75, 0x08,        //   Report Size (8)
    0x95, 0x0A,        //   Report Count (10)
    0x81, 0x02,        //   Input (Data, Variable, Absolute)
    0x09, 0x02,        //   Usage (2)
    0x95, 0x08,        //   Report Count (8)
    0xB1, 0x02,        //   Feature (Data, Variable, Absolute)
    0xC0,              // End Collection
};
static_assert(sizeof kMouseReportDescriptor == 80);

// Interface 1: the boot keyboard report of the HID specification (modifier
// byte, reserved byte, six key codes; five LEDs out).
inline constexpr uint8_t kKeyboardReportDescriptor[] = {
    0x05, 0x01,  // Usage Page (Generic Desktop)
    0x09, 0x06,  // Usage (Keyboard)
    0xA1, 0x01,  // Collection (Application)
    0x05, 0x07,  //   Usage Page (Keyboard)
    0x19, 0xE0,  //   Usage Minimum (Left Control)
    0x29, 0xE7,  //   Usage Maximum (Right GUI)
    0x15, 0x00,  //   Logical Minimum (0)
    0x25, 0x01,  //   Logical Maximum (1)
    0x75, 0x01,  //   Report Size (1)
    0x95, 0x08,  //   Report Count (8)
    0x81, 0x02,  //   Input (Data, Variable, Absolute): modifiers
    0x95, 0x01,  //   Report Count (1)
    0x75, 0x08,  //   Report Size (8)
    0x81, 0x01,  //   Input (Constant): reserved
    0x95, 0x05,  //   Report Count (5)
    0x75, 0x01,  //   Report Size (1)
    0x05, 0x08,  //   Usage Page (LEDs)
    0x19, 0x01,  //   Usage Minimum (Num Lock)
    0x29, 0x05,  //   Usage Maximum (Kana)
    0x91, 0x02,  //   Output (Data, Variable, Absolute): LEDs
    0x95, 0x01,  //   Report Count (1)
    0x75, 0x03,  //   Report Size (3)
    0x91, 0x01,  //   Output (Constant): padding
    0x95, 0x06,  //   Report Count (6)
    0x75, 0x08,  //   Report Size (8)
    0x15, 0x00,  //   Logical Minimum (0)
    0x25, 0x65,  //   Logical Maximum (101)
    0x05, 0x07,  //   Usage Page (Keyboard)
    0x19, 0x00,  //   Usage Minimum (0)
    0x29, 0x65,  //   Usage Maximum (101)
    0x81, 0x00,  //   Input (Data, Array): key codes
    0xC0,        // End Collection
};
static_assert(sizeof kKeyboardReportDescriptor == 63);

inline constexpr uint8_t kDeviceDescriptorBytes[] = {
    18,                        // bLength
    kDeviceDescriptor,         // bDescriptorType
    0x00, 0x02,                // bcdUSB 2.00
    0x00,                      // bDeviceClass: per interface
    0x00,                      // bDeviceSubClass
    0x00,                      // bDeviceProtocol
    kMaxPacketSize0,           // bMaxPacketSize0
    lowByte(kVendorId), highByte(kVendorId),
    lowByte(kProductId), highByte(kProductId),
    lowByte(kBcdDevice), highByte(kBcdDevice),
    kManufacturerString,       // iManufacturer
    kProductString,            // iProduct
    kSerialString,             // iSerialNumber
    1,                         // bNumConfigurations
};
static_assert(sizeof kDeviceDescriptorBytes == kDeviceDescriptorBytes[0]);

inline constexpr size_t kConfigurationLength = 9 + 2 * (9 + 9 + 7);

inline constexpr uint8_t kConfigurationDescriptorBytes[] = {
    // Configuration
    9, kConfigurationDescriptor,
    lowByte(kConfigurationLength), highByte(kConfigurationLength),  // wTotalLength
    kInterfaceCount,           // bNumInterfaces
    kConfigurationValue,       // bConfigurationValue
    0,                         // iConfiguration
    0x80,                      // bmAttributes: bus powered
    50,                        // bMaxPower: 100 mA
    // Interface 0: the mouse
    9, kInterfaceDescriptor, kMouseInterface, 0, 1, kHidClass, 0x00, 0x00, 0,
    9, kHidDescriptor, 0x11, 0x01, 0x00, 1, kReportDescriptor,       // HID 1.11, one report descriptor
    lowByte(sizeof kMouseReportDescriptor), highByte(sizeof kMouseReportDescriptor),
    7, kEndpointDescriptor, kMouseEndpoint, kInterruptTransfer,
    lowByte(kMouseReportLength), highByte(kMouseReportLength), 1,    // bInterval 1 ms
    // Interface 1: the boot keyboard
    9, kInterfaceDescriptor, kKeyboardInterface, 0, 1, kHidClass, kBootSubclass, kKeyboardProtocol, 0,
    9, kHidDescriptor, 0x11, 0x01, 0x00, 1, kReportDescriptor,
    lowByte(sizeof kKeyboardReportDescriptor), highByte(sizeof kKeyboardReportDescriptor),
    7, kEndpointDescriptor, kKeyboardEndpoint, kInterruptTransfer,
    lowByte(kKeyboardReportLength), highByte(kKeyboardReportLength), 10,
};
static_assert(sizeof kConfigurationDescriptorBytes == kConfigurationLength);

// Where each interface's HID descriptor sits in the configuration.
inline constexpr size_t kMouseHidDescriptorAt = 9 + 9;
inline constexpr size_t kKeyboardHidDescriptorAt = 9 + 9 + 9 + 7 + 9;
static_assert(kConfigurationDescriptorBytes[kMouseHidDescriptorAt + 1] == kHidDescriptor);
static_assert(kConfigurationDescriptorBytes[kKeyboardHidDescriptorAt + 1] == kHidDescriptor);

// What a host is told of each interface before it reads the descriptors
// (USB/IP's device list): class, subclass, protocol.
struct InterfaceClass {
    uint8_t interfaceClass;
    uint8_t subclass;
    uint8_t protocol;
};
inline constexpr InterfaceClass kInterfaces[kInterfaceCount] = {
    {kHidClass, 0x00, 0x00},
    {kHidClass, kBootSubclass, kKeyboardProtocol},
};

// One interface's HID class descriptors.
struct HidInterface {
    std::span<const uint8_t> hidDescriptor;     // inside the configuration
    std::span<const uint8_t> reportDescriptor;
};
// Interface `number`'s, or none for an interface the device does not have.
std::optional<HidInterface> hidInterface(uint16_t number);

// String descriptor `index` (0: the language list); empty when there is none.
std::vector<uint8_t> stringDescriptor(uint8_t index);

} // namespace MorvikSim::Usb
