// A small GIF89a encoder (Qt reads GIF but cannot write it): frames of one
// size share a 256-colour palette built from their pixels, and the
// animation loops forever.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace MorvikArt {

// Writes `frames` (all the same size, opaque) to `path`, each shown for
// `delayCs` hundredths of a second. False when the frames are empty or of
// different sizes, or the file cannot be written.
bool writeAnimatedGif(const QString& path, const std::vector<QImage>& frames, int delayCs);

} // namespace MorvikArt
