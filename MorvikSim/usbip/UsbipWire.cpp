#include "UsbipWire.h"

#include <algorithm>

namespace MorvikSim::Usbip {

namespace {

uint16_t be16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

uint32_t be32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

// A NUL-padded text field; an overlong text is cut, keeping the NUL.
void putText(std::vector<uint8_t>& out, const std::string& text, size_t width)
{
    const size_t n = std::min(text.size(), width - 1);
    out.insert(out.end(), text.begin(), text.begin() + static_cast<long>(n));
    out.insert(out.end(), width - n, 0);
}

void putOpHeader(std::vector<uint8_t>& out, uint16_t code, uint32_t status)
{
    put16(out, kVersion);
    put16(out, code);
    put32(out, status);
}

void putDevice(std::vector<uint8_t>& out, const DeviceRecord& d)
{
    putText(out, d.path, kPathLength);
    putText(out, d.busId, kBusIdLength);
    put32(out, d.busnum);
    put32(out, d.devnum);
    put32(out, d.speed);
    put16(out, d.idVendor);
    put16(out, d.idProduct);
    put16(out, d.bcdDevice);
    out.push_back(d.deviceClass);
    out.push_back(d.deviceSubclass);
    out.push_back(d.deviceProtocol);
    out.push_back(d.configurationValue);
    out.push_back(d.configurationCount);
    out.push_back(static_cast<uint8_t>(d.interfaces.size()));
}

void putUrbBasic(std::vector<uint8_t>& out, uint32_t command, uint32_t seqnum)
{
    put32(out, command);
    put32(out, seqnum);
    // devid, direction and endpoint are the client's; a server sends 0.
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
}

} // namespace

OpHeader parseOpHeader(std::span<const uint8_t, kOpHeaderLength> b)
{
    return {be16(&b[0]), be16(&b[2]), be32(&b[4])};
}

std::string importBusId(std::span<const uint8_t, kImportRequestLength> b)
{
    const uint8_t* begin = b.data() + kOpHeaderLength;
    const uint8_t* end = std::find(begin, begin + kBusIdLength, 0);
    return std::string(begin, end);
}

std::vector<uint8_t> devlistReply(std::span<const DeviceRecord> devices)
{
    std::vector<uint8_t> out;
    putOpHeader(out, kOpRepDevlist, kStatusOk);
    put32(out, static_cast<uint32_t>(devices.size()));
    for (const DeviceRecord& d : devices) {
        putDevice(out, d);
        for (const InterfaceRecord& i : d.interfaces) {
            out.push_back(i.interfaceClass);
            out.push_back(i.subclass);
            out.push_back(i.protocol);
            out.push_back(0);  // padding
        }
    }
    return out;
}

std::vector<uint8_t> importReply(uint32_t status, const DeviceRecord* device)
{
    std::vector<uint8_t> out;
    putOpHeader(out, kOpRepImport, status);
    if (status == kStatusOk && device)
        putDevice(out, *device);
    return out;
}

UrbHeader parseUrbHeader(std::span<const uint8_t, kUrbHeaderLength> b)
{
    UrbHeader h;
    h.command = be32(&b[0x00]);
    h.seqnum = be32(&b[0x04]);
    h.devid = be32(&b[0x08]);
    h.direction = be32(&b[0x0C]);
    h.endpoint = be32(&b[0x10]);
    h.transferFlags = be32(&b[0x14]);
    h.unlinkSeqnum = h.transferFlags;  // the same place in CMD_UNLINK
    h.transferLength = be32(&b[0x18]);
    h.startFrame = be32(&b[0x1C]);
    h.packetCount = be32(&b[0x20]);
    h.interval = be32(&b[0x24]);
    std::copy(b.begin() + 0x28, b.begin() + 0x30, h.setup.begin());
    return h;
}

void appendRetSubmit(std::vector<uint8_t>& out, uint32_t seqnum, int32_t status, uint32_t actualLength,
                     std::span<const uint8_t> data)
{
    putUrbBasic(out, kRetSubmit, seqnum);
    put32(out, static_cast<uint32_t>(status));
    put32(out, actualLength);
    put32(out, 0);              // start_frame
    put32(out, kNoIsoPackets);  // number_of_packets
    put32(out, 0);              // error_count
    put32(out, 0);              // padding (the setup's place)
    put32(out, 0);
    out.insert(out.end(), data.begin(), data.end());
}

void appendRetUnlink(std::vector<uint8_t>& out, uint32_t seqnum, int32_t status)
{
    putUrbBasic(out, kRetUnlink, seqnum);
    put32(out, static_cast<uint32_t>(status));
    out.insert(out.end(), kUrbHeaderLength - 24, 0);
}

} // namespace MorvikSim::Usbip
