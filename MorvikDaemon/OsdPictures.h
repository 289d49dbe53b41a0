// The on-screen display's picture table: key -> picture file in the
// resource folder, and the keys the daemon builds for a state.
#pragma once

#include <QRectF>

#include <array>
#include <cstdint>
#include <string>

namespace OsdPictures {

struct Entry {
    const char* key;
    const char* file;
};
inline constexpr std::array<Entry, 15> kTable{{
    {"dpi0", "Level1.png"},
    {"dpi1", "Level2.png"},
    {"dpi2", "Level3.png"},
    {"dpi3", "Level4.png"},
    {"rate0", "Rate_125.png"},
    {"rate1", "Rate_250.png"},
    {"rate2", "Rate_500.png"},
    {"rate3", "Rate_1000.png"},
    {"P1", "P1.png"},
    {"P2", "P2.png"},
    {"P3", "P3.png"},
    {"P4", "P4.png"},
    {"P5", "P5.png"},
    {"battle", "Battle.png"},
    {"normal", "Normal.png"},
}};

// Where the resolution is written into a level picture: picture
// coordinates, origin at the lower left (see KRCoords).
inline const QRectF kDpiTextRect{56, 12, 273, 71};
// White digits, 90 px, in the display's own font when it is installed.
inline constexpr const char* kDpiFontName = "BITSUMISHI";
inline constexpr int kDpiFontSize = 90;

// "P%d", "rate%d", "dpi%d" with a number that may come from outside.
inline std::string key(const char* prefix, int64_t number)
{
    return prefix + std::to_string(number);
}

} // namespace OsdPictures
