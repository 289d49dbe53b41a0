// Progress of a transfer that takes more than a second: a bar on a
// terminal, a plain line every quarter otherwise. Counts the mouse's
// commands as they finish.
#pragma once

#include <chrono>
#include <string>

namespace MorvikCtl {

class TransferProgress {
public:
    // `expected` commands are about to be sent; more may come (a read learns
    // of macros as it goes), the bar then stays just short of the end.
    TransferProgress(std::string label, int expected);
    ~TransferProgress();
    TransferProgress(const TransferProgress&) = delete;
    TransferProgress& operator=(const TransferProgress&) = delete;

    // A phase without commands (the mouse's settle time before a read).
    void note(const std::string& phase);

private:
    void step();
    void draw(bool last);

    std::string m_label;
    int m_expected;
    int m_done = 0;
    int m_lastQuarter = 0;
    bool m_terminal;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_start;
};

} // namespace MorvikCtl
