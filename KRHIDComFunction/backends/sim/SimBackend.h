// The virtual mouse (morvik-sim) behind a Unix socket. The simulator plays
// the USB bus with at most one device on it; see SimWire.h for the protocol.
//
// One connection carries everything: the watch (arrivals, removals, input
// reports) and the device requests, whose answers come in order among the
// events. A thread of the backend blocks reading it and wakes the event loop
// only for an arrival, a removal or a report some reader wants; a request
// waits for its own answer on the thread that made it. A simulator that is
// not running is a bus without the mouse: the thread keeps trying and the
// mouse arrives when the simulator starts. Connecting and sending the watch
// request never wait; the hand-shake's answer (OK, the mouse present, SYNC)
// is read by the thread.
#pragma once

#include "KRDeviceBackend.h"

#include <memory>
#include <string>

class SimLink;

class SimBackend final : public KRDeviceBackend {
public:
    explicit SimBackend(std::string socketPath);
    ~SimBackend() override;

    // How long a caller that needs the list at once waits for it.
    static constexpr int kListingWaitMs = 2000;

    std::optional<StartError> start(Callbacks callbacks, std::vector<KRUsbDevice>& present) override;
    bool listingPending() const override;
    std::vector<KRUsbDevice> waitForListing() override;
    void expectReports(const KRReportInterest& interest) override;

private:
    std::shared_ptr<SimLink> m_link;
};
