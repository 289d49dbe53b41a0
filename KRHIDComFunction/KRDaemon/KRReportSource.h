// Where the daemon's listener gets the mouse's arrival, removal and input
// reports from: one interface, one file per backend ("hidraw" for the real
// mouse, "sim:<socket>" for the virtual one), chosen from the same backend
// spec as the device requester.
#pragma once

#include "KRDeviceBackend.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The first 16 bytes of one input report, zero-padded when the report is
// shorter.
inline constexpr size_t kKRReportBlockSize = 16;
using KRReportBlock = std::array<uint8_t, kKRReportBlockSize>;

// Fills `block` from a report of `size` bytes: at most 16 copied, the rest 0.
void KRFillReportBlock(KRReportBlock& block, const uint8_t* report, size_t size);

class KRReportSource {
public:
    struct Device {
        KRServiceHandle handle = 0;
        std::string name;  // where the mouse is (udev path, socket), for the log
    };
    // All called on the thread that started the source, from its event loop.
    struct Callbacks {
        std::function<void(const Device&)> arrived;
        std::function<void(const Device&)> removed;
        std::function<void(KRServiceHandle, const KRReportBlock&)> report;
        // For a source whose start() left the first listing pending: the
        // mice present once it is known (none when it could not be learnt
        // in time). Called once, before any other callback.
        std::function<void(const std::vector<Device>&)> listed;
    };
    struct StartError {
        const char* call;  // the platform call that failed
        int code;
    };

    virtual ~KRReportSource() = default;
    // Lists the mice with these identifiers that are present now into
    // `present` (the caller announces them) and arms the callbacks for
    // what happens from then on. Returns the failure, if any.
    virtual std::optional<StartError> start(int32_t vendorID, int32_t productID, Callbacks callbacks,
                                            std::vector<Device>& present) = 0;
    // True when start() could not list the mice at once (another program
    // has to answer first): the list then comes through Callbacks::listed.
    virtual bool listingPending() const { return false; }

    // "hidraw" or "sim:<socket path>"; none for anything else.
    static std::unique_ptr<KRReportSource> create(const std::string& spec);
};
