// The on-screen display as a desktop notification, for sessions where the
// display's window cannot be placed nor kept above other windows (Wayland:
// a client sets neither its position nor its level). Each state goes to
// org.freedesktop.Notifications in the words of its picture and replaces
// the previous notification, so that quick presses do not pile up.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

class OsdNotifier : public QObject {
    Q_OBJECT
public:
    // As long as the display window stays up: six ticks of half a second.
    static constexpr int kTimeoutMs = 3000;
    static constexpr const char* kAppName = "Morvik";
    // The icon as installed (hicolor apps/morvik-option.png, the desktop
    // entry's Icon=) and the desktop entry the notifications belong to.
    static constexpr const char* kAppIcon = "morvik-option";
    static constexpr const char* kDesktopEntry = "com.vexo.MorvikOption";

    // Whether the session's window system leaves the display's placement
    // to the compositor, so that notifications take its place.
    static bool wanted();

    explicit OsdNotifier(QDBusConnection bus, QObject* parent = nullptr);

    // The same states the display window shows (ShowMsgView): a picture's
    // key, a DPI level with its resolution. A key without a picture shows
    // nothing.
    void showWithImageTag(std::string_view key);
    void showDpi(int32_t level, int32_t x, int32_t y);

    // The id the server gave the last notification (0 before the first).
    uint32_t lastId() const { return m_id; }

signals:
    // The server answered a notification (accepted or not).
    void answered();

private:
    static QString words(std::string_view key);
    void notify(const QString& text);
    void send(const QString& text);
    void onReply(const QString& error, uint32_t id);

    QDBusConnection m_bus;
    uint32_t m_id = 0;
    bool m_sending = false;
    // The newest state that came while a notification was on its way: sent
    // once the server has answered, with the id to replace.
    std::optional<QString> m_waiting;
    bool m_warned = false;
};
