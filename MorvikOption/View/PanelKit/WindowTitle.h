// The title every window of the application carries in the task bar and the
// window list: what the window is, then the application ("Lighting — Morvik").
#pragma once

#include <QString>

namespace MorvikAction {

inline QString windowTitle(const QString& what)
{
    return what.isEmpty() ? QStringLiteral("Morvik") : what + QStringLiteral(" \u2014 Morvik");
}

} // namespace MorvikAction
