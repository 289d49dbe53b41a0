// One open hidraw node of the mouse: every read() is one input report,
// handed on as its first 16 bytes. A failed read (ENODEV once the mouse has
// been pulled) or the end of the node means the device is gone.
#pragma once

#include "KRReportSource.h"

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;
class QTimer;

class HidrawNodeReader {
public:
    using ReportFn = std::function<void(const KRReportBlock&)>;
    using GoneFn = std::function<void(int error)>;

    // Takes `fd` (made non-blocking) and reads it on this thread's event loop.
    HidrawNodeReader(int fd, std::string node, ReportFn report, GoneFn gone);
    ~HidrawNodeReader();
    HidrawNodeReader(const HidrawNodeReader&) = delete;
    HidrawNodeReader& operator=(const HidrawNodeReader&) = delete;

    const std::string& node() const { return m_node; }

    // Reads what is waiting; called by the notifier.
    void onReadable();

private:
    // Reads every waiting report: how many, or -1 when the node is gone
    // (the reader may then be destroyed already).
    int drain();
    // While reports flow the reader wakes once per batch interval
    // (KRReportPacing.h) instead of once per report.
    void onRestOver();

    int m_fd;
    const std::string m_node;
    ReportFn m_report;
    GoneFn m_gone;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_rest;
};
