// Writing every byte to a descriptor, as a header of inline functions: the
// HID shared library's virtual-mouse wire and the file writers share the
// loop, and the shared library gains no exported symbol by it (it is built
// with hidden inline visibility).
#pragma once

#include <cerrno>
#include <cstddef>
#include <string_view>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace KRAction {

namespace WriteAllDetail {

// One write of what is left: a socket is sent to without SIGPIPE; on
// anything else send answers ENOTSOCK once and write takes over.
inline ssize_t writeSome(int fd, std::string_view rest, bool& maybeSocket)
{
    if (maybeSocket) {
        const ssize_t n = ::send(fd, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (n >= 0 || errno != ENOTSOCK)
            return n;
        maybeSocket = false;
    }
    return ::write(fd, rest.data(), rest.size());
}

} // namespace WriteAllDetail

// Writes all of `bytes` to `fd`, again after an interrupted or a short
// write. A socket whose peer has gone answers EPIPE instead of ending the
// process with SIGPIPE. False on a failure, with errno saying why; `fd`
// stays open.
inline bool writeAll(int fd, std::string_view bytes)
{
    bool maybeSocket = true;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = WriteAllDetail::writeSome(fd, bytes.substr(done), maybeSocket);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace KRAction
