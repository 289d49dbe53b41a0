// Writes and reads the mouse as fast as the transport allows and checks
// every answer: run several at once to show that no process ever receives
// the answer to another one's request.
//   transfer_hammer ADDR ITERATIONS CONST_ADDR CONST_VALUE
#include "MorvikTransport/DeviceProtocol.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: transfer_hammer ADDR ITERATIONS CONST_ADDR CONST_VALUE\n");
        return 2;
    }
    const auto addr = static_cast<uint16_t>(std::strtol(argv[1], nullptr, 0));
    const long iterations = std::strtol(argv[2], nullptr, 0);
    const auto constAddr = static_cast<uint16_t>(std::strtol(argv[3], nullptr, 0));
    const auto constValue = static_cast<uint8_t>(std::strtol(argv[4], nullptr, 0));

    MorvikAction::startListenDev();
    if (!MorvikAction::checkListenDev()) {
        std::fprintf(stderr, "transfer_hammer: no mouse\n");
        return 1;
    }
    long wrong = 0;
    for (long i = 0; i < iterations; ++i) {
        const auto value = static_cast<uint8_t>((i * 37 + addr) & 0xFF);
        if (const int error = MorvikAction::trySetAdrrData(value, addr)) {
            std::fprintf(stderr, "transfer_hammer: write %ld failed: %s\n", i,
                         MorvikAction::transferErrorText(error).c_str());
            return 1;
        }
        uint8_t back = 0;
        uint8_t fixed = 0;
        int error = MorvikAction::tryGetAdrrData(addr, back);
        if (error == 0)
            error = MorvikAction::tryGetAdrrData(constAddr, fixed);
        if (error != 0) {
            std::fprintf(stderr, "transfer_hammer: read %ld failed: %s\n", i,
                         MorvikAction::transferErrorText(error).c_str());
            return 1;
        }
        if (back != value || fixed != constValue)
            ++wrong;
    }
    if (wrong) {
        std::fprintf(stderr, "transfer_hammer: %ld of %ld rounds read a wrong value\n", wrong, iterations);
        return 1;
    }
    return 0;
}
