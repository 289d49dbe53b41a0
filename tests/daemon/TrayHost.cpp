/*
 * Reads a tray item over D-Bus as a panel would, and clicks its menu. Nothing is kept between
 * calls: each getter sends a fresh blocking request through property() and decodes the answer, so
 * a caller can poll for a change. A click first fetches the whole menu, finds the label in that
 * tree, then sends the id found there back to the same menu object.
 */
#include "TrayHost.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace TrayTest {

namespace {

constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
constexpr const char* kMenuInterface = "com.canonical.dbusmenu";
constexpr int kCallMs = 5000;

// (ia{sv}av): an item, its properties and its children as variants.
MenuItem readItem(const QDBusArgument& arg)
{
    MenuItem item;
    // Reading moves a cursor through the message, so the calls must follow the signature's order.
    // Each child arrives wrapped in a variant with an argument of its own, which the recursion
    // reads.
    arg.beginStructure();
    arg >> item.id >> item.properties;
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant child;
        arg >> child;
        item.children.push_back(readItem(child.variant().value<QDBusArgument>()));
    }
    arg.endArray();
    arg.endStructure();
    return item;
}

struct Pixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;  // ARGB32, network byte order
};

std::vector<Pixmap> readPixmaps(const QDBusArgument& arg)
{
    std::vector<Pixmap> pixmaps;
    arg.beginArray();
    while (!arg.atEnd()) {
        Pixmap p;
        arg.beginStructure();
        arg >> p.width >> p.height >> p.argb;
        arg.endStructure();
        pixmaps.push_back(p);
    }
    arg.endArray();
    return pixmaps;
}

} // namespace

const MenuItem* MenuItem::find(const QString& text) const
{
    // Depth first: a child's own label is tested before its submenu, and the first match wins
    // among duplicates. The pointer returned leads into this tree and lasts only as long as it.
    for (const MenuItem& child : children) {
        if (child.label() == text)
            return &child;
        if (const MenuItem* deeper = child.find(text))
            return deeper;
    }
    return nullptr;
}

QVariant Host::property(const char* name) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(m_service, QLatin1String(kItemPath),
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << QLatin1String(kItemInterface) << QLatin1String(name);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps its value in a variant; that layer comes off here. Structures and arrays remain a
    // QDBusArgument for the caller to decode.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QString Host::toolTipTitle() const
{
    const QVariant value = property("ToolTip");
    if (!value.canConvert<QDBusArgument>())
        return {};
    // (sa(iiay)ss): icon name, pictures, title, text.
    const QDBusArgument arg = value.value<QDBusArgument>();
    QString iconName, title, text;
    arg.beginStructure();
    arg >> iconName;
    // The result is dropped; the call is needed to move the cursor past the pictures to the title.
    readPixmaps(arg);
    arg >> title >> text;
    arg.endStructure();
    return title;
}

QImage Host::icon() const
{
    const QVariant value = property("IconPixmap");
    if (!value.canConvert<QDBusArgument>())
        return {};
    const std::vector<Pixmap> pixmaps = readPixmaps(value.value<QDBusArgument>());
    const Pixmap* largest = nullptr;
    for (const Pixmap& p : pixmaps)
        if (!largest || p.width > largest->width)
            largest = &p;
    // The pixel loop trusts these sizes, so the data must fit exactly: 22 by 22 needs 1936 bytes.
    if (!largest || largest->argb.size() != qsizetype{largest->width} * largest->height * 4)
        return {};
    QImage image(largest->width, largest->height, QImage::Format_ARGB32);
    const auto* bytes = reinterpret_cast<const uchar*>(largest->argb.constData());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Bytes lie as A, R, G, B, while qRgba takes alpha last. At width 22, x 1, y 2 starts
            // at byte (2 * 22 + 1) * 4 = 180.
            const uchar* p = bytes + (y * image.width() + x) * 4;
            image.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
        }
    return image;
}

QString Host::menuPath() const
{
    return property("Menu").value<QDBusObjectPath>().path();
}

std::optional<MenuItem> Host::menu() const
{
    const QString path = menuPath();
    if (path.isEmpty())
        return std::nullopt;
    QDBusMessage call =
        QDBusMessage::createMethodCall(m_service, path, QLatin1String(kMenuInterface), QStringLiteral("GetLayout"));
    // From the root (0), at every depth (-1), with all properties (empty list). The answer is a
    // revision, then the layout.
    call << 0 << -1 << QStringList();
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return std::nullopt;
    return readItem(reply.arguments().at(1).value<QDBusArgument>());
}

bool Host::click(const QString& label) const
{
    const std::optional<MenuItem> root = menu();
    const MenuItem* item = root ? root->find(label) : nullptr;
    if (!item)
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(m_service, menuPath(), QLatin1String(kMenuInterface), QStringLiteral("Event"));
    // The types must match the signature isvu: the QDBusVariant makes the data a variant, and 0u
    // an unsigned timestamp.
    call << item->id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(QVariant(0))) << 0u;
    return m_bus.call(call, QDBus::Block, kCallMs).type() == QDBusMessage::ReplyMessage;
}

} // namespace TrayTest
