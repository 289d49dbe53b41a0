// Reading a udev device's sysfs attributes.
#pragma once

#include <cstdlib>
#include <libudev.h>
#include <optional>

// A hexadecimal attribute such as "idVendor" ("12cf"); none when the device
// has no such attribute or it is not a number.
inline std::optional<long> hexAttribute(struct udev_device* device, const char* name)
{
    const char* text = udev_device_get_sysattr_value(device, name);
    if (!text)
        return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 16);
    if (end == text)
        return std::nullopt;
    return value;
}
