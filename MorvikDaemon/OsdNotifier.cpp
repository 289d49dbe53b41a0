#include "OsdNotifier.h"

#include "MorvikRuntime/MorvikLog.h"
#include "OsdPictures.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// A server that does not answer by then is taken as absent.
constexpr int kCallTimeoutMs = 5000;
} // namespace

bool OsdNotifier::wanted()
{
    // "wayland", "wayland-egl", ...: the plugins of Qt's Wayland platform.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The words of a picture in the user's language; empty without a picture.
QString OsdNotifier::words(std::string_view key)
{
    const std::string english = OsdPictures::text(key);
    return english.empty() ? QString() : QCoreApplication::translate("OsdPictures", english.c_str());
}

OsdNotifier::OsdNotifier(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {}

void OsdNotifier::showWithImageTag(std::string_view key)
{
    notify(words(key));
}

void OsdNotifier::showDpi(int32_t level, int32_t x, int32_t)
{
    // The level's words with the resolution written on its picture.
    const QString levelWords = words(OsdPictures::key("dpi", level));
    notify(levelWords.isEmpty() ? levelWords
                                 : QCoreApplication::translate("OsdPictures", "%1: %2 DPI")
                                       .arg(levelWords, QString::fromStdString(OsdPictures::dpiValue(x))));
}

void OsdNotifier::notify(const QString& text)
{
    // The window shows an empty display for a key without a picture; a
    // notification without words would only be noise.
    if (text.isEmpty())
        return;
    if (m_sending) {
        m_waiting = text;
        return;
    }
    send(text);
}

void OsdNotifier::send(const QString& text)
{
    if (!m_bus.isConnected()) {
        onReply(QStringLiteral("no session bus"), 0);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kService), QStringLiteral("Notify"));
    // A passing state: kept out of the server's history.
    const QVariantMap hints{{QStringLiteral("transient"), true},
                            {QStringLiteral("desktop-entry"), QLatin1String(kDesktopEntry)}};
    call << QLatin1String(kAppName) << m_id << QLatin1String(kAppIcon) << text << QString() << QStringList() << hints
         << int32_t{kTimeoutMs};
    m_sending = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint32_t> reply = *w;
        onReply(reply.isError() ? reply.error().message() : QString(), reply.isError() ? 0 : reply.value());
    });
}

void OsdNotifier::onReply(const QString& error, uint32_t id)
{
    m_sending = false;
    if (!error.isEmpty()) {
        // Told once: without a server the display is simply not shown.
        if (!m_warned)
            MORVIK_WARNING("on-screen display: no desktop notification shown (%s)", qPrintable(error));
        m_warned = true;
    } else {
        m_id = id;
    }
    emit answered();
    if (m_waiting) {
        const QString next = *std::exchange(m_waiting, std::nullopt);
        send(next);
    }
}
