// Loads the GSettings module (KRGSettingsMouseBackend.cpp) once per
// process. The module lies beside the suite's private libraries and is
// found through the program's RUNPATH, as they are.
#include "KRMouseAction.h"

#include "KRLog.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {
using CreateBackend = KRMouseBackend* (*)();
constexpr const char kModule[] = "libKRMouseGSettings.so";

// The module's path in the program's own library search path (its
// RUNPATH first). dlopen() searches the path of the object that calls it,
// which is not the program when a sanitizer's runtime stands in for
// dlopen(): the program's list is asked for by name.
std::string modulePath()
{
    void* program = ::dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size{};
    if (!program || ::dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return kModule;
    std::vector<char> buffer(size.dls_size);
    auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
    if (::dlinfo(program, RTLD_DI_SERINFOSIZE, info) != 0 || ::dlinfo(program, RTLD_DI_SERINFO, info) != 0)
        return kModule;
    for (unsigned i = 0; i < info->dls_cnt; ++i) {
        const std::string path = std::string(info->dls_serpath[i].dls_name) + '/' + kModule;
        if (::access(path.c_str(), R_OK) == 0)
            return path;
    }
    return kModule;
}

CreateBackend loadModule()
{
    // Never unloaded: GLib's types cannot be.
    void* module = ::dlopen(modulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        KRLog::writef(KRLog::Level::Warning, "the desktop's pointer preferences cannot be reached: %s", ::dlerror());
        return nullptr;
    }
    auto create = reinterpret_cast<CreateBackend>(::dlsym(module, "KRMouseGSettingsBackendCreate"));
    if (!create)
        KRLog::writef(KRLog::Level::Warning, "%s has no backend: %s", kModule, ::dlerror());
    return create;
}
} // namespace

std::unique_ptr<KRMouseBackend> makeGSettingsMouseBackend()
{
    static const CreateBackend create = loadModule();
    return std::unique_ptr<KRMouseBackend>(create ? create() : nullptr);
}
