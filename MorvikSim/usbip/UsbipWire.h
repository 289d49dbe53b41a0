// The USB/IP protocol of the kernel's usbip tools and vhci-hcd (version
// 1.1.1), as a server speaks it: the operations before an import
// (OP_REQ_DEVLIST, OP_REQ_IMPORT and their replies) and the URB messages
// after it (USBIP_CMD_SUBMIT / USBIP_CMD_UNLINK in, USBIP_RET_SUBMIT /
// USBIP_RET_UNLINK out). Every field is big-endian; the setup packet inside
// a submit is the USB one, little-endian, and is passed on as it came.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace MorvikSim::Usbip {

inline constexpr uint16_t kVersion = 0x0111;

// Operations before an import: an 8-byte header (version, code, status).
inline constexpr size_t kOpHeaderLength = 8;
inline constexpr uint16_t kOpReqDevlist = 0x8005;
inline constexpr uint16_t kOpRepDevlist = 0x0005;
inline constexpr uint16_t kOpReqImport = 0x8003;
inline constexpr uint16_t kOpRepImport = 0x0003;
// The status codes of the usbip tools, which they print as words.
inline constexpr uint32_t kStatusOk = 0;
inline constexpr uint32_t kStatusBusy = 2;      // "Device busy (exported)": imported by another host
inline constexpr uint32_t kStatusNoDevice = 4;  // "Device not found": no such bus id, or unplugged

inline constexpr size_t kPathLength = 256;
inline constexpr size_t kBusIdLength = 32;
inline constexpr size_t kImportRequestLength = kOpHeaderLength + kBusIdLength;
// path, busid, busnum, devnum, speed, idVendor, idProduct, bcdDevice and
// six single bytes.
inline constexpr size_t kDeviceRecordLength = kPathLength + kBusIdLength + 3 * 4 + 3 * 2 + 6;
static_assert(kDeviceRecordLength == 0x138);
inline constexpr size_t kInterfaceRecordLength = 4;

// URB messages: a 48-byte header, then the OUT data of a submit.
inline constexpr size_t kUrbHeaderLength = 48;
inline constexpr uint32_t kCmdSubmit = 1;
inline constexpr uint32_t kCmdUnlink = 2;
inline constexpr uint32_t kRetSubmit = 3;
inline constexpr uint32_t kRetUnlink = 4;
inline constexpr uint32_t kDirOut = 0;
inline constexpr uint32_t kDirIn = 1;
// number_of_packets of a transfer that is not isochronous.
inline constexpr uint32_t kNoIsoPackets = 0xFFFFFFFF;

// enum usb_device_speed
inline constexpr uint32_t kSpeedFull = 2;

struct OpHeader {
    uint16_t version = 0;
    uint16_t code = 0;
    uint32_t status = 0;
};
OpHeader parseOpHeader(std::span<const uint8_t, kOpHeaderLength> bytes);

// The bus id of an import request: up to its first NUL.
std::string importBusId(std::span<const uint8_t, kImportRequestLength> bytes);

struct InterfaceRecord {
    uint8_t interfaceClass = 0;
    uint8_t subclass = 0;
    uint8_t protocol = 0;
};

// An exported device as the device list and the import reply tell it.
struct DeviceRecord {
    std::string path;   // sysfs path on the exporting host
    std::string busId;  // "1-1"
    uint32_t busnum = 0;
    uint32_t devnum = 0;
    uint32_t speed = 0;
    uint16_t idVendor = 0;
    uint16_t idProduct = 0;
    uint16_t bcdDevice = 0;
    uint8_t deviceClass = 0;
    uint8_t deviceSubclass = 0;
    uint8_t deviceProtocol = 0;
    uint8_t configurationValue = 0;
    uint8_t configurationCount = 0;
    std::vector<InterfaceRecord> interfaces;
};

// OP_REP_DEVLIST with every device and its interfaces.
std::vector<uint8_t> devlistReply(std::span<const DeviceRecord> devices);
// OP_REP_IMPORT: the device record after OK, nothing after a refusal.
std::vector<uint8_t> importReply(uint32_t status, const DeviceRecord* device);

// The header of an incoming URB message.
struct UrbHeader {
    uint32_t command = 0;
    uint32_t seqnum = 0;
    uint32_t devid = 0;
    uint32_t direction = 0;
    uint32_t endpoint = 0;
    // CMD_SUBMIT
    uint32_t transferFlags = 0;
    uint32_t transferLength = 0;
    uint32_t startFrame = 0;
    uint32_t packetCount = 0;
    uint32_t interval = 0;
    std::array<uint8_t, 8> setup{};
    // CMD_UNLINK
    uint32_t unlinkSeqnum = 0;
};
UrbHeader parseUrbHeader(std::span<const uint8_t, kUrbHeaderLength> bytes);

// USBIP_RET_SUBMIT; `data` (device to host) follows the header.
void appendRetSubmit(std::vector<uint8_t>& out, uint32_t seqnum, int32_t status, uint32_t actualLength,
                     std::span<const uint8_t> data = {});
// USBIP_RET_UNLINK
void appendRetUnlink(std::vector<uint8_t>& out, uint32_t seqnum, int32_t status);

} // namespace MorvikSim::Usbip
