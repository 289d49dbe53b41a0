// The tray icon's picture: the active profile's number on a small card in
// the on-screen display's colours (dark face, red edge), so that the
// profile can be read off the panel without opening anything.
#pragma once

#include <QIcon>
#include <QImage>

#include <cstdint>

namespace TrayPicture {

// The sizes panels ask for, drawn each at its own size rather than scaled.
inline constexpr int kSizes[] = {16, 22, 24, 32, 48, 64};

// Slot 0..4 shows "1".."5"; any other slot a card without a number.
QImage picture(int32_t slot, int size);
QIcon icon(int32_t slot);

} // namespace TrayPicture
