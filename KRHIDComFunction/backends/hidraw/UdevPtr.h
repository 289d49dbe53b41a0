// Owners for udev objects and file descriptors: released once, on every path.
#pragma once

#include <libudev.h>
#include <memory>
#include <unistd.h>
#include <utility>

namespace Udev {

// The release function is part of the type, so the deleter stores nothing and each owner can only
// call the unref that fits its object.
template <typename T, T* (*Release)(T*)>
struct Unref {
    void operator()(T* p) const
    {
        if (p)
            Release(p);
    }
};

using Context = std::unique_ptr<struct udev, Unref<struct udev, udev_unref>>;
using Device = std::unique_ptr<struct udev_device, Unref<struct udev_device, udev_device_unref>>;
using Enumerate = std::unique_ptr<struct udev_enumerate, Unref<struct udev_enumerate, udev_enumerate_unref>>;
using Monitor = std::unique_ptr<struct udev_monitor, Unref<struct udev_monitor, udev_monitor_unref>>;

// Calls `each` with every device an enumeration found.
template <typename Each>
void forEachDevice(struct udev* context, struct udev_enumerate* e, Each&& each)
{
    struct udev_list_entry* item;
    udev_list_entry_foreach(item, udev_enumerate_get_list_entry(e))
    {
        // A device that vanished since the scan gives null and is skipped. The pointer is released
        // after the call, so `each` must take its own reference to keep it.
        if (Device device{udev_device_new_from_syspath(context, udev_list_entry_get_name(item))})
            each(device.get());
    }
}

} // namespace Udev

// A file descriptor that closes itself.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() { reset(); }
    // The source is left at -1, so one object alone closes the descriptor. Declaring the moves
    // also rules out copies.
    FileDescriptor(FileDescriptor&& o) noexcept : m_fd(std::exchange(o.m_fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& o) noexcept
    {
        // Without this test a self-move would close the descriptor and lose it.
        if (this != &o) {
            reset();
            m_fd = std::exchange(o.m_fd, -1);
        }
        return *this;
    }
    int get() const { return m_fd; }
    // 0 is a valid descriptor; only negative values mean none.
    explicit operator bool() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        // When none is held, close() is not called, so after reset(::open(...)) the caller can
        // still read the errno of open().
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd = -1;
};
