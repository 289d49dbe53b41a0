// The other side of a StatusNotifierItem, as a panel reads it: the item's
// properties (org.kde.StatusNotifierItem) and its menu (com.canonical.dbusmenu),
// called over the session bus like any host does.
#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace TrayTest {

struct MenuItem {
    int id = 0;
    QVariantMap properties;
    std::vector<MenuItem> children;

    QString label() const { return properties.value(QStringLiteral("label")).toString(); }
    // The check of a checkable item: 1 checked, 0 not, -1 not checkable.
    int toggleState() const { return properties.value(QStringLiteral("toggle-state"), -1).toInt(); }
    // The child labelled `text`; none when there is none.
    const MenuItem* find(const QString& text) const;
};

class Host {
public:
    Host(QDBusConnection bus, QString service) : m_bus(std::move(bus)), m_service(std::move(service)) {}

    // A property of the item; invalid when the item does not answer.
    QVariant property(const char* name) const;
    // The tooltip's title (the text a panel shows on hover).
    QString toolTipTitle() const;
    // The largest picture of IconPixmap; null when there is none.
    QImage icon() const;
    // The menu's whole layout; none when the item has no menu or does not
    // answer.
    std::optional<MenuItem> menu() const;
    // Sends "clicked" for the menu item labelled `label`; false when the
    // menu has no such item or the call failed.
    bool click(const QString& label) const;

    const QString& service() const { return m_service; }

private:
    QString menuPath() const;

    QDBusConnection m_bus;
    QString m_service;
};

} // namespace TrayTest
