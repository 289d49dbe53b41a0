// The system's pointer preferences on a 1..10 scale: pointer speed (item 1),
// scrolling speed (item 2) and double-click speed (item 3).
//
// Where the desktop keeps a setting (GNOME's org.gnome.desktop.peripherals
// .mouse schema: pointer speed and double-click time), changes take effect
// at once through GSettings; items the desktop does not offer (GNOME has no
// scrolling speed) are kept in a file of ours. The committed values that
// resetDefault() returns to are kept in that file as well, so they survive
// a restart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum KRMouseItem : int32_t {
    kMouseSpeedItem = 1,
    kScrollSpeedItem = 2,
    kDoubleClickItem = 3,
};

inline constexpr uint32_t kMouseScaleMin = 1;
inline constexpr uint32_t kMouseScaleMax = 10;
inline constexpr uint32_t kMouseScaleMid = 5;

// Where one item's value lives.
class KRMouseBackend {
public:
    virtual ~KRMouseBackend() = default;
    virtual bool offers(int32_t item) const = 0;
    virtual std::optional<uint32_t> read(int32_t item) = 0;  // 1..10
    virtual bool write(int32_t item, uint32_t value) = 0;
};

// The desktop's settings through GSettings (a module loaded on the first
// call); none when the schema or the module is not installed.
std::unique_ptr<KRMouseBackend> makeGSettingsMouseBackend();

// The conversions between the 1..10 scale and GNOME's values, exposed for
// tests: speed -1..1 with 5 at 0; double-click milliseconds with 5 at 400.
namespace KRMouseScale {
double speedFromScale(uint32_t value);
uint32_t scaleFromSpeed(double speed);
int32_t doubleClickMsFromScale(uint32_t value);
uint32_t scaleFromDoubleClickMs(int32_t ms);
} // namespace KRMouseScale

class KRMouseAction {
public:
    using DesktopFactory = std::function<std::unique_ptr<KRMouseBackend>()>;

    // With no arguments: the desktop's backend when there is one, and the
    // default state file ($XDG_CONFIG_HOME/com.vexo.MorvikOption.pointer).
    KRMouseAction();
    // The desktop's backend is made when an item it may keep is first read
    // or written: a start that finds every value committed never makes it
    // (nor loads GSettings).
    KRMouseAction(DesktopFactory makeDesktop, std::filesystem::path stateFile);
    KRMouseAction(std::unique_ptr<KRMouseBackend> desktop, std::filesystem::path stateFile);
    ~KRMouseAction();
    KRMouseAction(KRMouseAction&&) noexcept;
    KRMouseAction& operator=(KRMouseAction&&) noexcept;

    void addSettingItem(int32_t item);
    // Reads the current values; an item that has no committed value yet
    // commits its current one.
    void startSynchronize();

    uint32_t getValueByType(int32_t item);
    void setValue(uint32_t value, int32_t item);  // takes effect at once
    void resetDefault();                          // back to the committed values
    void applyDefault();                          // current values become the committed ones

    static std::filesystem::path defaultStateFile();

    // Why the state file could not be saved the last time it was (logged
    // as a warning as well); empty when the last save worked.
    const std::string& saveError() const { return m_saveError; }

private:
    struct State {
        std::map<int32_t, uint32_t> current;    // items the desktop does not keep
        std::map<int32_t, uint32_t> committed;
    };
    KRMouseBackend* desktop();
    bool desktopKeeps(int32_t item);
    void load();
    bool save();

    std::unique_ptr<KRMouseBackend> m_desktop;
    DesktopFactory m_makeDesktop;
    std::filesystem::path m_stateFile;
    std::vector<int32_t> m_items;
    State m_state;
    std::string m_saveError;
};
