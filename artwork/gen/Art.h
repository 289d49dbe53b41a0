// The picture families the generator writes; each reads its part of the
// geometry files and writes into the output folder. False on any error,
// with a line on standard error.
#pragma once

#include <QString>

namespace MorvikArt {

bool writeDialogPictures(const QString& geometryDir, const QString& outDir);
bool writeMarkerPictures(const QString& geometryDir, const QString& outDir);
bool writeLoadingAnimation(const QString& geometryDir, const QString& outDir);
bool writeOsdPictures(const QString& geometryDir, const QString& outDir);
bool writeAppIcon(const QString& outDir);

} // namespace MorvikArt
