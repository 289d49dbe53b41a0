// The desktop's pointer preferences through GSettings: built as a module of
// its own (libKRMouseGSettings.so), which KRMouseAction loads when the
// desktop is first asked, so GIO is not loaded by every start of the
// programs that may need it.
#include "KRMouseAction.h"

#include <gio/gio.h>

namespace {

constexpr const char* kSchema = "org.gnome.desktop.peripherals.mouse";
constexpr const char* kSpeedKey = "speed";
constexpr const char* kDoubleClickKey = "double-click";

class GSettingsMouseBackend final : public KRMouseBackend {
public:
    explicit GSettingsMouseBackend(GSettingsSchema* schema) : m_settings(g_settings_new_full(schema, nullptr, nullptr))
    {
        m_hasDoubleClick = g_settings_schema_has_key(schema, kDoubleClickKey);
        g_settings_schema_unref(schema);
    }
    ~GSettingsMouseBackend() override { g_object_unref(m_settings); }

    bool offers(int32_t item) const override
    {
        return item == kMouseSpeedItem || (item == kDoubleClickItem && m_hasDoubleClick);
    }

    std::optional<uint32_t> read(int32_t item) override
    {
        if (item == kMouseSpeedItem)
            return KRMouseScale::scaleFromSpeed(g_settings_get_double(m_settings, kSpeedKey));
        if (item == kDoubleClickItem && m_hasDoubleClick)
            return KRMouseScale::scaleFromDoubleClickMs(g_settings_get_int(m_settings, kDoubleClickKey));
        return std::nullopt;
    }

    bool write(int32_t item, uint32_t value) override
    {
        bool ok = false;
        if (item == kMouseSpeedItem)
            ok = g_settings_set_double(m_settings, kSpeedKey, KRMouseScale::speedFromScale(value));
        else if (item == kDoubleClickItem && m_hasDoubleClick)
            ok = g_settings_set_int(m_settings, kDoubleClickKey, KRMouseScale::doubleClickMsFromScale(value));
        if (ok)
            g_settings_sync();
        return ok;
    }

private:
    GSettings* m_settings;
    bool m_hasDoubleClick = false;
};

} // namespace

// The module's one entry (see KRMouseDesktop.cpp): the backend, or none
// when the schema is not installed. The caller owns what it gets.
extern "C" __attribute__((visibility("default"))) KRMouseBackend* KRMouseGSettingsBackendCreate()
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return nullptr;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kSchema, TRUE);
    if (!schema)
        return nullptr;
    return new GSettingsMouseBackend(schema);
}
