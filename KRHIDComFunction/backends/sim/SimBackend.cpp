#include "SimBackend.h"

#include "SimLink.h"

SimBackend::SimBackend(std::string socketPath) : m_link(std::make_shared<SimLink>(std::move(socketPath))) {}

SimBackend::~SimBackend()
{
    m_link->stop();
}

std::optional<KRDeviceBackend::StartError> SimBackend::start(Callbacks callbacks, std::vector<KRUsbDevice>&)
{
    // A simulator that is not running is a bus without the mouse: watching
    // succeeds and the mouse arrives when the simulator starts.
    m_link->start(std::move(callbacks));
    return std::nullopt;
}

bool SimBackend::listingPending() const
{
    return m_link->listingPending();
}

std::vector<KRUsbDevice> SimBackend::waitForListing()
{
    return m_link->waitForListing(kListingWaitMs);
}

void SimBackend::expectReports(const KRReportInterest& interest)
{
    m_link->setInterest(interest);
}
