// Loads the GSettings module (KRGSettingsMouseBackend.cpp) once per
// process. The module lies beside the suite's private libraries and is
// found through the program's RUNPATH, as they are.
#include "KRMouseAction.h"

#include "KRLog.h"

#include <dlfcn.h>

namespace {
using CreateBackend = KRMouseBackend* (*)();

CreateBackend loadModule()
{
    // Never unloaded: GLib's types cannot be.
    void* module = ::dlopen("libKRMouseGSettings.so", RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        KRLog::writef(KRLog::Level::Warning, "the desktop's pointer preferences cannot be reached: %s", ::dlerror());
        return nullptr;
    }
    auto create = reinterpret_cast<CreateBackend>(::dlsym(module, "KRMouseGSettingsBackendCreate"));
    if (!create)
        KRLog::writef(KRLog::Level::Warning, "libKRMouseGSettings.so has no backend: %s", ::dlerror());
    return create;
}
} // namespace

std::unique_ptr<KRMouseBackend> makeGSettingsMouseBackend()
{
    static const CreateBackend create = loadModule();
    return std::unique_ptr<KRMouseBackend>(create ? create() : nullptr);
}
