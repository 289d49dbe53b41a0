/*
 * Answers USB control transfers for the virtual mouse without doing any I/O. A setup packet is
 * decoded from its 8 bytes, and run() looks up its request type and code in a table to find the
 * handler; whatever the table or a handler refuses becomes a stall. Most handlers reply from
 * constant descriptors or from the small configuration, idle and protocol state kept in the
 * object. Only the feature report of interface 0 goes on to VirtualMouse, under the one test that
 * callers can also use to recognise such transfers.
 */
#include "UsbControl.h"

#include "UsbDescriptors.h"

#include <algorithm>
#include <cerrno>

namespace MorvikSim::Usb {

namespace {

// bmRequestType: direction, type, recipient.
constexpr uint8_t kToDevice = 0x00;
constexpr uint8_t kToInterface = 0x01;
constexpr uint8_t kToEndpoint = 0x02;
// The parts are ORed into one byte: a HID read from an interface is 0x80 | 0x20 | 0x01 = 0xA1, and
// the matching write is 0x21.
constexpr uint8_t kIn = 0x80;
constexpr uint8_t kClass = 0x20;

// Standard requests.
constexpr uint8_t kGetStatus = 0;
constexpr uint8_t kClearFeature = 1;
constexpr uint8_t kGetDescriptor = 6;
constexpr uint8_t kGetConfiguration = 8;
constexpr uint8_t kSetConfiguration = 9;
constexpr uint8_t kGetInterface = 10;
constexpr uint8_t kSetInterface = 11;
constexpr uint16_t kEndpointHalt = 0;

// HID class requests.
constexpr uint8_t kGetReport = 0x01;
constexpr uint8_t kGetIdle = 0x02;
constexpr uint8_t kGetProtocol = 0x03;
constexpr uint8_t kSetReport = 0x09;
constexpr uint8_t kSetIdle = 0x0A;
constexpr uint8_t kSetProtocol = 0x0B;

// wValue of SET_REPORT / GET_REPORT: report type in the high byte, ID low.
constexpr uint16_t kOutputReport0 = 0x0200;
// Type 3 is a feature report and type 2 an output report. The ID is 0 because the report
// descriptors declare none.
constexpr uint16_t kFeatureReport0 = 0x0300;

// Refusal of a request: -EPIPE with no data and no bytes moved.
ControlAnswer stall()
{
    return {-EPIPE, {}, 0};
}

ControlAnswer done()
{
    return {};
}

// Device to host: the bytes, cut to what the host asked for.
ControlAnswer answer(std::span<const uint8_t> bytes, uint16_t length)
{
    ControlAnswer a;
    // A short read is normal: a host asking for 8 bytes of the 18-byte device descriptor gets 8,
    // and one asking for 64 gets 18.
    a.data.assign(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), length));
    a.actualLength = static_cast<uint32_t>(a.data.size());
    return a;
}

// Also the bounds check for m_idle and m_protocol, which have one element per interface; handlers
// must call it before indexing them.
bool isInterface(uint16_t index)
{
    return index < kInterfaceCount;
}

// Endpoint 0 counts in both directions, 0x00 and 0x80. The two interrupt endpoints count only with
// their IN bit set.
bool isEndpoint(uint16_t index)
{
    return index == 0x00 || index == 0x80 || index == kMouseEndpoint || index == kKeyboardEndpoint;
}

} // namespace

SetupPacket SetupPacket::fromBytes(const std::array<uint8_t, 8>& b)
{
    // The shifts are done in int, hence the casts back to 16 bits. Bytes 80 06 00 01 00 00 12 00
    // give value 0x0100, index 0 and length 18: a read of the device descriptor.
    return {b[0], b[1], static_cast<uint16_t>(b[2] | b[3] << 8), static_cast<uint16_t>(b[4] | b[5] << 8),
            static_cast<uint16_t>(b[6] | b[7] << 8)};
}

const UsbControl::Request UsbControl::kRequests[] = {
    {kIn | kToDevice, kGetDescriptor, &UsbControl::getDescriptor},
    {kIn | kToInterface, kGetDescriptor, &UsbControl::getInterfaceDescriptor},
    {kIn | kToDevice, kGetStatus, &UsbControl::getStatus},
    {kIn | kToInterface, kGetStatus, &UsbControl::getStatus},
    {kIn | kToEndpoint, kGetStatus, &UsbControl::getStatus},
    {kToDevice, kSetConfiguration, &UsbControl::setConfiguration},
    {kIn | kToDevice, kGetConfiguration, &UsbControl::getConfiguration},
    {kToInterface, kSetInterface, &UsbControl::setInterface},
    {kIn | kToInterface, kGetInterface, &UsbControl::getInterface},
    {kToEndpoint, kClearFeature, &UsbControl::clearEndpointHalt},
    {kClass | kToInterface, kSetIdle, &UsbControl::setIdle},
    {kIn | kClass | kToInterface, kGetIdle, &UsbControl::getIdle},
    {kClass | kToInterface, kSetProtocol, &UsbControl::setProtocol},
    {kIn | kClass | kToInterface, kGetProtocol, &UsbControl::getProtocol},
    {kClass | kToInterface, kSetReport, &UsbControl::setReport},
    {kIn | kClass | kToInterface, kGetReport, &UsbControl::getReport},
};

// setReport and getReport use this same test, so what a caller sees as a firmware transfer and
// what they pass on cannot drift apart. A SET must announce exactly 8 bytes; a GET may ask for any
// length but 0, and its answer is cut to fit.
bool UsbControl::reachesFirmware(const SetupPacket& s)
{
    if (s.index != kMouseInterface || s.value != kFeatureReport0)
        return false;
    if (s.requestType == (kClass | kToInterface) && s.request == kSetReport)
        return s.length == kFeatureReportLength;
    return s.requestType == (kIn | kClass | kToInterface) && s.request == kGetReport && s.length > 0;
}

ControlAnswer UsbControl::run(const SetupPacket& setup, std::span<const uint8_t> out)
{
    // Both bytes must match exactly. Each pair stands in the table once, so the order of the
    // entries does not matter.
    for (const Request& r : kRequests)
        if (r.requestType == setup.requestType && r.request == setup.request)
            return (this->*r.handler)(setup, out);
    return stall();
}

ControlAnswer UsbControl::getDescriptor(const SetupPacket& s, std::span<const uint8_t>)
{
    // The descriptor type is in the high byte and its index in the low one: 0x0302 asks for string
    // 2, the product name.
    const uint8_t type = static_cast<uint8_t>(s.value >> 8);
    const uint8_t index = static_cast<uint8_t>(s.value & 0xFF);
    switch (type) {
    case kDeviceDescriptor: return index == 0 ? answer(kDeviceDescriptorBytes, s.length) : stall();
    case kConfigurationDescriptor: return index == 0 ? answer(kConfigurationDescriptorBytes, s.length) : stall();
    case kStringDescriptor: {
        const std::vector<uint8_t> bytes = stringDescriptor(index);
        // A real string descriptor has at least its two header bytes, so empty can only mean that
        // there is none.
        return bytes.empty() ? stall() : answer(bytes, s.length);
    }
    default:
        // A full-speed-only device has no qualifier, other-speed or BOS
        // descriptor: the host is told so with a stall.
        return stall();
    }
}

ControlAnswer UsbControl::getInterfaceDescriptor(const SetupPacket& s, std::span<const uint8_t>)
{
    const std::optional<HidInterface> hid = hidInterface(s.index);
    if (!hid)
        return stall();
    // The index picked the interface above; the low byte of the value is not looked at.
    switch (s.value >> 8) {
    case kHidDescriptor: return answer(hid->hidDescriptor, s.length);
    case kReportDescriptor: return answer(hid->reportDescriptor, s.length);
    default: return stall();
    }
}

ControlAnswer UsbControl::getStatus(const SetupPacket& s, std::span<const uint8_t>)
{
    // Bus powered, no remote wakeup, no endpoint halted.
    constexpr uint8_t kStatus[2] = {0, 0};
    // The low five bits name the recipient: 0x82 & 0x1F = 2, an endpoint. For the device itself
    // the index is not checked.
    const uint8_t recipient = s.requestType & 0x1F;
    if ((recipient == kToInterface && !isInterface(s.index)) || (recipient == kToEndpoint && !isEndpoint(s.index)))
        return stall();
    return answer(kStatus, s.length);
}

ControlAnswer UsbControl::setConfiguration(const SetupPacket& s, std::span<const uint8_t>)
{
    // Value 0 takes the device back to the unconfigured state. A refused value leaves the current
    // configuration as it was.
    if (s.value != 0 && s.value != kConfigurationValue)
        return stall();
    m_configuration = static_cast<uint8_t>(s.value);
    return done();
}

ControlAnswer UsbControl::getConfiguration(const SetupPacket& s, std::span<const uint8_t>)
{
    const uint8_t value[1] = {m_configuration};
    return answer(value, s.length);
}

ControlAnswer UsbControl::setInterface(const SetupPacket& s, std::span<const uint8_t>)
{
    // Each interface has only its alternate setting 0.
    return isInterface(s.index) && s.value == 0 ? done() : stall();
}

ControlAnswer UsbControl::getInterface(const SetupPacket& s, std::span<const uint8_t>)
{
    constexpr uint8_t kAlternate[1] = {0};
    return isInterface(s.index) ? answer(kAlternate, s.length) : stall();
}

ControlAnswer UsbControl::clearEndpointHalt(const SetupPacket& s, std::span<const uint8_t>)
{
    // The endpoints never halt on their own; clearing is always granted.
    return s.value == kEndpointHalt && isEndpoint(s.index) ? done() : stall();
}

ControlAnswer UsbControl::setIdle(const SetupPacket& s, std::span<const uint8_t>)
{
    if (!isInterface(s.index))
        return stall();
    // The high byte is the idle duration, the low one a report ID that is ignored here. In this
    // class the duration is only kept for getIdle: 0x0400 is read back as 4.
    m_idle[s.index] = static_cast<uint8_t>(s.value >> 8);
    return done();
}

ControlAnswer UsbControl::getIdle(const SetupPacket& s, std::span<const uint8_t>)
{
    if (!isInterface(s.index))
        return stall();
    const uint8_t value[1] = {m_idle[s.index]};
    return answer(value, s.length);
}

ControlAnswer UsbControl::setProtocol(const SetupPacket& s, std::span<const uint8_t>)
{
    // 0 selects the boot protocol and 1 the report protocol, which is also the initial value.
    if (!isInterface(s.index) || s.value > 1)
        return stall();
    m_protocol[s.index] = static_cast<uint8_t>(s.value);
    return done();
}

ControlAnswer UsbControl::getProtocol(const SetupPacket& s, std::span<const uint8_t>)
{
    if (!isInterface(s.index))
        return stall();
    const uint8_t value[1] = {m_protocol[s.index]};
    return answer(value, s.length);
}

ControlAnswer UsbControl::setReport(const SetupPacket& s, std::span<const uint8_t> out)
{
    // Must come before the firmware test, which refuses everything not meant for interface 0.
    if (s.index == kKeyboardInterface && s.value == kOutputReport0 && out.size() == 1 && s.length == 1) {
        // The keyboard's LEDs, which a host sets when it binds the
        // keyboard: taken, and there is nothing to light.
        return {0, {}, 1};
    }
    // The test covers the length the setup announces; the size check covers the bytes that came,
    // which must fill the report exactly.
    if (!reachesFirmware(s) || out.size() != kFeatureReportLength)
        return stall();
    FeatureReport report{};
    std::copy(out.begin(), out.end(), report.begin());
    // Uses the handle of the moment, since a port reset gives the mouse a new one.
    const VirtualMouse::Transfer t = m_mouse.set(m_mouse.handle(), report);
    // VirtualMouse reports a positive errno, the answer carries it negated: an unplugged mouse
    // gives -ENODEV, a transfer told to fail -EPIPE.
    if (t.error)
        return {-t.error, {}, 0};
    // The count is set by hand: the bytes went to the device, so the answer has no data to take it
    // from.
    return {0, {}, static_cast<uint32_t>(kFeatureReportLength)};
}

ControlAnswer UsbControl::getReport(const SetupPacket& s, std::span<const uint8_t>)
{
    if (!reachesFirmware(s))
        return stall();
    const VirtualMouse::Transfer t = m_mouse.get(m_mouse.handle());
    if (t.error)
        return {-t.error, {}, 0};
    return answer(t.data, s.length);
}

} // namespace MorvikSim::Usb
