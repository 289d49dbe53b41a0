// Input reports of the mouse from its hidraw nodes: a thread blocks in
// poll() on the nodes and wakes the event loop only for a report the sink
// wants, so a mouse that only moves costs the loop nothing. The kernel's
// HID driver keeps the mouse working as a pointer; reading hidraw only
// gives us a copy of each report.
#pragma once

#include "KRDeviceBackend.h"
#include "UdevPtr.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

class LoopQueue;

class HidrawReportReader final : public KRReportReader {
public:
    struct Node {
        std::string path;
        FileDescriptor fd;
    };
    // Reads `nodes` until destroyed; needs an event loop on this thread.
    HidrawReportReader(std::vector<Node> nodes, const KRReportInterest& interest, KRReportSink sink);
    ~HidrawReportReader() override;

private:
    void run();

    std::vector<Node> m_nodes;
    const KRReportInterest m_interest;
    std::shared_ptr<KRReportSink> m_sink;
    std::shared_ptr<bool> m_alive;  // read on the loop thread only
    std::unique_ptr<LoopQueue> m_queue;  // to the loop of the thread that made the reader
    FileDescriptor m_wake;  // eventfd: stop
    std::thread m_thread;
};
