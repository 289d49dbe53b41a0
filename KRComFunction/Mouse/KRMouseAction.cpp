#include "KRMouseAction.h"

#include "KRAtomicFile.h"
#include "KRLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

KRMouseAction::KRMouseAction() : KRMouseAction(DesktopFactory(makeGSettingsMouseBackend), defaultStateFile()) {}

KRMouseAction::KRMouseAction(DesktopFactory makeDesktop, std::filesystem::path stateFile)
    : KRMouseAction(std::unique_ptr<KRMouseBackend>(), std::move(stateFile))
{
    // Only stored here; desktop() calls it later. The delegated constructor has already loaded the
    // state file, which needs no backend.
    m_makeDesktop = std::move(makeDesktop);
}

KRMouseAction::KRMouseAction(std::unique_ptr<KRMouseBackend> desktop, std::filesystem::path stateFile)
    : m_desktop(std::move(desktop)), m_stateFile(std::move(stateFile))
{
    load();
}

KRMouseAction::~KRMouseAction() = default;
KRMouseAction::KRMouseAction(KRMouseAction&&) noexcept = default;
KRMouseAction& KRMouseAction::operator=(KRMouseAction&&) noexcept = default;

std::filesystem::path KRMouseAction::defaultStateFile()
{
    // Relative values are ignored: they would put the file below whatever
    // folder the program was started in.
    const auto absolute = [](const char* value) { return value && value[0] == '/'; };
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path dir;
    if (absolute(config)) {
        dir = config;
    } else {
        const char* home = std::getenv("HOME");
        // With HOME unset or relative, the password database is asked; if that gives no absolute
        // folder either, the file goes below /tmp/.config.
        if (!absolute(home))
            if (const passwd* pw = ::getpwuid(::getuid()); pw && absolute(pw->pw_dir))
                home = pw->pw_dir;
        dir = std::filesystem::path(absolute(home) ? home : "/tmp") / ".config";
    }
    return dir / "com.vexo.MorvikOption.pointer";
}

KRMouseBackend* KRMouseAction::desktop()
{
    // The factory is emptied as it is called, so it runs once even when it returns no backend.
    if (m_makeDesktop)
        m_desktop = std::exchange(m_makeDesktop, nullptr)();
    return m_desktop.get();
}

bool KRMouseAction::desktopKeeps(int32_t item)
{
    // desktop() must come first, since it is what fills m_desktop.
    return desktop() && m_desktop->offers(item);
}

void KRMouseAction::addSettingItem(int32_t item)
{
    if (item < kMouseSpeedItem || item > kDoubleClickItem)
        return;
    for (int32_t known : m_items)
        if (known == item)
            return;
    m_items.push_back(item);
}

void KRMouseAction::startSynchronize()
{
    bool changed = false;
    for (int32_t item : m_items) {
        // A value committed earlier is left alone: overwriting it would lose what resetDefault()
        // returns to.
        if (!m_state.committed.count(item)) {
            m_state.committed[item] = getValueByType(item);
            changed = true;
        }
    }
    if (changed)
        save();
}

uint32_t KRMouseAction::getValueByType(int32_t item)
{
    // A failed desktop read falls through to the stored value, then to the middle of the scale, 5.
    if (desktopKeeps(item))
        if (auto v = m_desktop->read(item))
            return *v;
    const auto it = m_state.current.find(item);
    return it == m_state.current.end() ? kMouseScaleMid : it->second;
}

void KRMouseAction::setValue(uint32_t value, int32_t item)
{
    // Clamped before either store sees it: 0 becomes 1 and 42 becomes 10.
    value = std::clamp(value, kMouseScaleMin, kMouseScaleMax);
    if (desktopKeeps(item) && m_desktop->write(item, value))
        return;
    m_state.current[item] = value;
    save();
}

void KRMouseAction::resetDefault()
{
    // An item without a committed value keeps its current one.
    for (int32_t item : m_items)
        if (auto it = m_state.committed.find(item); it != m_state.committed.end())
            setValue(it->second, item);
}

void KRMouseAction::applyDefault()
{
    for (int32_t item : m_items)
        m_state.committed[item] = getValueByType(item);
    save();
}

namespace {

// A few dozen bytes are written; a file far larger is not ours.
constexpr size_t kMaxStateFileSize = 64 * 1024;

// The state file's text; empty when it is missing or not a regular file.
// Opened without waiting and read to a bound, so that a FIFO or a device in
// its place never holds the start.
std::string stateFileText(const std::filesystem::path& path)
{
    // Not even opened when it is not a regular file: opening some devices
    // does something.
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode))
        return {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st {};
    std::string text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.resize(kMaxStateFileSize);
        size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
    }
    ::close(fd);
    return text;
}

} // namespace

// The state file: lines "current.<item>=<value>" and "committed.<item>=<value>".
void KRMouseAction::load()
{
    std::istringstream in(stateFileText(m_stateFile));
    std::string line;
    while (std::getline(in, line)) {
        unsigned item = 0, value = 0;
        char kind[16] = {};
        if (std::sscanf(line.c_str(), "%15[a-z].%u=%u", kind, &item, &value) != 3)
            continue;
        if (item < kMouseSpeedItem || item > kDoubleClickItem || value < kMouseScaleMin || value > kMouseScaleMax)
            continue;
        const std::string k(kind);
        if (k == "current")
            m_state.current[static_cast<int32_t>(item)] = value;
        else if (k == "committed")
            m_state.committed[static_cast<int32_t>(item)] = value;
    }
}

bool KRMouseAction::save()
{
    std::ostringstream out;
    for (const auto& [item, value] : m_state.current)
        out << "current." << item << '=' << value << '\n';
    for (const auto& [item, value] : m_state.committed)
        out << "committed." << item << '=' << value << '\n';
    const std::string text = out.str();

    std::error_code ec;
    std::filesystem::create_directories(m_stateFile.parent_path(), ec);
    // Readable by others as a file made with fopen would be.
    std::string why;
    if (KRAction::writeFileAtomically(m_stateFile, text, &why, {.newFileMode = 0666})) {
        m_saveError.clear();
        return true;
    }
    // Values the desktop does not keep, and the committed ones, are lost at
    // the next start: the user's settings are not what they chose.
    m_saveError = "cannot save the pointer settings in " + m_stateFile.string() + ": " + why;
    KRLog::write(KRLog::Level::Warning, m_saveError);
    return false;
}
