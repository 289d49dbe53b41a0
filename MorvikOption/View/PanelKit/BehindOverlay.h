// A long piece of work behind the loading overlay: it runs on a thread of
// its own while this (main) thread keeps drawing the overlay and serving
// its events, and the call returns once the work has ended.
#pragma once

#include <QString>

#include <functional>

namespace MorvikAction {

// `work` must not touch widgets or anything else the main thread uses.
// `doing`, when given, is what the overlay says meanwhile.
void runBehindOverlay(const std::function<void()>& work, const QString& doing = {});

} // namespace MorvikAction
