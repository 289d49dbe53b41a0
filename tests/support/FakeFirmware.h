// The mouse's firmware in process, for synchronisation tests: 64 KiB of
// memory, the write, read and control commands, and a log of every report
// received. Can be made to go silent (every transfer fails) or to fail the
// next few transfers.
#pragma once

#include "FakeBackend.h"

#include <algorithm>
#include <cerrno>
#include <array>
#include <atomic>
#include <mutex>
#include <vector>

class FakeFirmware final : public KRDeviceHandle {
public:
    int setFeatureReport(const uint8_t* data, size_t length) override
    {
        std::lock_guard lock(mutex);
        if (const int err = attempt())
            return err;
        std::array<uint8_t, 8> report{};
        std::copy_n(data, std::min(length, report.size()), report.begin());
        sets.push_back(report);
        const uint16_t addr = static_cast<uint16_t>(report[1] | (report[3] << 8));
        if (report[0] == 0xDE)
            memory[addr] = report[2];
        else if (report[0] == 0xDF) {
            answer = report;
            answer[1] = memory[addr];
        }
        return 0;
    }
    int getFeatureReport(uint8_t* data, size_t length, size_t& received) override
    {
        std::lock_guard lock(mutex);
        if (const int err = attempt())
            return err;
        received = std::min(length, answer.size());
        std::copy_n(answer.begin(), received, data);
        return 0;
    }
    int openExclusive() override { return 0; }
    int resetDevice() override { return 0; }
    int reEnumerate() override { return 0; }
    std::string lockPath() const override { return {}; }

    // The addresses written, in order (write commands only).
    std::vector<uint16_t> writtenAddresses() const
    {
        std::vector<uint16_t> out;
        for (const auto& r : sets)
            if (r[0] == 0xDE)
                out.push_back(static_cast<uint16_t>(r[1] | (r[3] << 8)));
        return out;
    }

    std::mutex mutex;
    std::array<uint8_t, 65536> memory{};
    std::array<uint8_t, 8> answer{};
    std::vector<std::array<uint8_t, 8>> sets;
    std::atomic<bool> silent{false};
    int failNext = 0;   // so many transfers fail, then it answers again
    int attempts = 0;   // transfers tried, failed ones included

private:
    // Under mutex: counts the transfer; a silent or failing firmware stalls.
    int attempt()
    {
        ++attempts;
        if (silent)
            return -EPIPE;  // a stalled endpoint
        if (failNext > 0) {
            --failNext;
            return -EPIPE;
        }
        return 0;
    }
};
