// The on-screen display's picture table: key -> picture file in the
// resource folder and what the picture says in words (a desktop
// notification shows the words where the display window cannot be placed),
// and the keys the daemon builds for a state.
#pragma once

#include <QRectF>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace OsdPictures {

struct Entry {
    const char* key;
    const char* file;
    const char* text;
};
inline constexpr std::array<Entry, 15> kTable{{
    {"dpi0", "Level1.png", QT_TRANSLATE_NOOP("OsdPictures", "DPI level 1")},
    {"dpi1", "Level2.png", QT_TRANSLATE_NOOP("OsdPictures", "DPI level 2")},
    {"dpi2", "Level3.png", QT_TRANSLATE_NOOP("OsdPictures", "DPI level 3")},
    {"dpi3", "Level4.png", QT_TRANSLATE_NOOP("OsdPictures", "DPI level 4")},
    {"rate0", "Rate_125.png", QT_TRANSLATE_NOOP("OsdPictures", "Report rate 125 Hz")},
    {"rate1", "Rate_250.png", QT_TRANSLATE_NOOP("OsdPictures", "Report rate 250 Hz")},
    {"rate2", "Rate_500.png", QT_TRANSLATE_NOOP("OsdPictures", "Report rate 500 Hz")},
    {"rate3", "Rate_1000.png", QT_TRANSLATE_NOOP("OsdPictures", "Report rate 1000 Hz")},
    {"P1", "P1.png", QT_TRANSLATE_NOOP("OsdPictures", "Profile 1")},
    {"P2", "P2.png", QT_TRANSLATE_NOOP("OsdPictures", "Profile 2")},
    {"P3", "P3.png", QT_TRANSLATE_NOOP("OsdPictures", "Profile 3")},
    {"P4", "P4.png", QT_TRANSLATE_NOOP("OsdPictures", "Profile 4")},
    {"P5", "P5.png", QT_TRANSLATE_NOOP("OsdPictures", "Profile 5")},
    {"battle", "Battle.png", QT_TRANSLATE_NOOP("OsdPictures", "Light mode: Battle")},
    {"normal", "Normal.png", QT_TRANSLATE_NOOP("OsdPictures", "Light mode: Normal")},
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

// The words of `key`'s picture, in English (the translation source of
// context "OsdPictures"); empty when the key has no picture.
inline std::string text(std::string_view name)
{
    for (const Entry& entry : kTable)
        if (name == entry.key)
            return entry.text;
    return {};
}

// The resolution written on a level picture: the X value in hundreds.
inline std::string dpiValue(int32_t x)
{
    return std::to_string(int64_t{x} * 100);
}

} // namespace OsdPictures
