// Resets the mouse's USB port the way the requester does (usbdevfs
// USBDEVFS_RESET on its device node), for the real-kernel test: no program
// of the suite calls the reset, so this is its only way onto a kernel.
// Prints the result as 0 or -errno; exits 0 when the reset was done.
#include "KRDeviceRequester.h"

#include <cstdio>
#include <cstring>

int main()
{
    KRDeviceRequester* requester = KRDeviceRequester::shareDeviceReq();
    requester->setIsPrintMsg(true);
    if (const int error = requester->listenDevWithVidErrno(0x12cf, 0x0200); error || !requester->isDevOn()) {
        std::fprintf(stderr, "port_reset: no mouse (%s)\n", std::strerror(error ? -error : ENODEV));
        return 1;
    }
    const int result = requester->resetCurrDeviceErrno();
    std::printf("%d\n", result);
    return result == 0 ? 0 : 1;
}
