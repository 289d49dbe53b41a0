/*
 * Counts finished transfer commands and draws them as a percentage on stderr. The constructor
 * hooks step() into the transfer observer, and each call adds one command. Drawing starts after a
 * second, or at once if note() has already written something. The destructor unhooks the observer
 * and, if anything was shown, ends with 100%.
 */
#include "TransferProgress.h"

#include "MorvikTransport/DeviceProtocol.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace MorvikCtl {

namespace {
constexpr auto kShowAfter = std::chrono::seconds(1);
constexpr int kBarWidth = 30;
} // namespace

TransferProgress::TransferProgress(std::string label, int expected)
    : m_label(std::move(label)), m_expected(std::max(1, expected)), m_terminal(::isatty(STDERR_FILENO) == 1),
      m_start(std::chrono::steady_clock::now())
{
    MorvikAction::setTransferObserver([this](int) { step(); });
}

TransferProgress::~TransferProgress()
{
    // The observer captures this, so it has to go before the object does.
    MorvikAction::setTransferObserver(nullptr);
    if (m_shown)
        draw(true);
}

void TransferProgress::note(const std::string& phase)
{
    if (m_terminal)
        std::fprintf(stderr, "\r%s: %s\033[K", m_label.c_str(), phase.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", m_label.c_str(), phase.c_str());
    m_shown = true;
}

void TransferProgress::step()
{
    ++m_done;
    if (!m_shown && std::chrono::steady_clock::now() - m_start < kShowAfter)
        return;
    m_shown = true;
    draw(false);
}

void TransferProgress::draw(bool last)
{
    // Stays at 99 until the destructor's call, even when more commands finish than expected: 10 of
    // 40 gives 25, 45 of 40 gives 99.
    const int percent = last ? 100 : std::min(99, m_done * 100 / m_expected);
    if (m_terminal) {
        const int filled = percent * kBarWidth / 100;
        std::fprintf(stderr, "\r%s [%s%s] %3d%%\033[K%s", m_label.c_str(), std::string(filled, '#').c_str(),
                     std::string(kBarWidth - filled, '.').c_str(), percent, last ? "\n" : "");
    } else if (last || percent / 25 > m_lastQuarter) {
        // Without a terminal a line appears only when a new quarter is reached: 24% is quarter 0
        // and prints nothing, 26% is quarter 1 and prints once.
        m_lastQuarter = percent / 25;
        std::fprintf(stderr, "%s: %d%%\n", m_label.c_str(), percent);
    }
    std::fflush(stderr);
}

} // namespace MorvikCtl
