/*
 * Reads this process's own accessibility tree back over D-Bus, the way an assistive program would
 * see it, into a flat list of nodes. A worker thread finds the accessibility bus through the
 * session bus, picks this process out of the registry's applications by process id, and walks its
 * objects with blocking calls. The calling thread must keep waiting in the meantime, since the
 * answers come from the application running there. A tree's error says that no walk could begin;
 * its fault says that a walk or the whole reading was cut short. The queries on the finished tree
 * need no bus.
 */
#include "AtspiReader.h"

#include "QtTestApp.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

#include <unistd.h>

namespace MorvikUiTest {

namespace {

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";

// An accessible object is addressed by a pair: the bus name of the connection that owns it and its
// object path there. Paths alone are not unique across applications.
struct Ref {
    QString bus;
    QString path;
};

// Blocks the calling thread for at most 5 seconds. A failure or timeout comes back as a message of
// another type than ReplyMessage, so callers check the type before they read the arguments.
QDBusMessage call(QDBusConnection& bus, const Ref& ref, const char* interface, const char* method,
                  const QVariantList& args = {})
{
    QDBusMessage m = QDBusMessage::createMethodCall(ref.bus, ref.path, QLatin1String(interface), QLatin1String(method));
    m.setArguments(args);
    return bus.call(m, QDBus::Block, 5000);
}

// A failed read gives an invalid QVariant, which callers turn into an empty string or 0; they
// cannot tell it from a property that really holds that value.
QVariant property(QDBusConnection& bus, const Ref& ref, const char* interface, const char* name)
{
    const QDBusMessage reply = call(bus, ref, "org.freedesktop.DBus.Properties", "Get",
                                    {QLatin1String(interface), QLatin1String(name)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps its answer in a D-Bus variant, so the value has to be unwrapped once more.
    return qvariant_cast<QDBusVariant>(reply.arguments().first()).variant();
}

// a(so): the references GetChildren answers.
std::vector<Ref> refs(const QDBusMessage& reply)
{
    std::vector<Ref> out;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return out;
    const QDBusArgument arg = qvariant_cast<QDBusArgument>(reply.arguments().first());
    arg.beginArray();
    while (!arg.atEnd()) {
        Ref r;
        QDBusObjectPath path;
        // Each element must be entered and left as a structure, with its fields read in the order
        // they were sent; otherwise the reading position no longer matches the data.
        arg.beginStructure();
        arg >> r.bus >> path;
        arg.endStructure();
        r.path = path.path();
        out.push_back(r);
    }
    arg.endArray();
    return out;
}

// Takes an array of string triples and keeps the first string of each. All three must be read,
// even though two are dropped, to reach the end of the structure. An error reply gives an empty
// list.
QStringList actionNames(const QDBusMessage& reply)
{
    QStringList out;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return out;
    const QDBusArgument arg = qvariant_cast<QDBusArgument>(reply.arguments().first());
    arg.beginArray();
    while (!arg.atEnd()) {
        QString name, description, keys;
        arg.beginStructure();
        arg >> name >> description >> keys;
        arg.endStructure();
        out << name;
    }
    arg.endArray();
    return out;
}

// Joins the state set, sent as 32-bit words with the low one first, into one number: words {0, 1}
// give bit 32. Words after the second are ignored, and an error reply gives 0.
uint64_t states(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    const QDBusArgument arg = qvariant_cast<QDBusArgument>(reply.arguments().first());
    QList<uint> words;
    arg >> words;
    uint64_t bits = 0;
    // The word is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        bits |= uint64_t(words[i]) << (32 * i);
    return bits;
}

// The application stops answering: the walk ends with the reason, instead
// of waiting out every call of the tree.
void walk(QDBusConnection& bus, const Ref& ref, int depth, AtspiTree& tree)
{
    // Bounds the recursion should the tree be very deep, very large or circular. A fault set
    // anywhere below also ends the calls for the remaining siblings here, so no further requests
    // go out.
    if (depth > 64 || tree.nodes.size() > 5000 || !tree.fault.isEmpty())
        return;
    AtspiNode node;
    node.path = ref.path;
    node.depth = depth;
    // The role is asked first and doubles as the test that the object answers. Only its failure
    // stops the walk; the later requests fall back to empty or zero values.
    const QDBusMessage role = call(bus, ref, kAccessible, "GetRoleName");
    if (role.type() == QDBusMessage::ReplyMessage && !role.arguments().isEmpty()) {
        node.role = role.arguments().first().toString();
    } else {
        tree.fault = QStringLiteral("%1 did not answer: %2").arg(ref.path, role.errorMessage());
        return;
    }
    node.name = property(bus, ref, kAccessible, "Name").toString();
    node.description = property(bus, ref, kAccessible, "Description").toString();
    node.states = states(call(bus, ref, kAccessible, "GetState"));
    const QDBusMessage interfaces = call(bus, ref, kAccessible, "GetInterfaces");
    if (interfaces.type() == QDBusMessage::ReplyMessage && !interfaces.arguments().isEmpty())
        node.interfaces = interfaces.arguments().first().toStringList();
    // Actions and values are requested only from objects that list the interface; the others keep
    // the node's defaults.
    if (node.offers("org.a11y.atspi.Action"))
        node.actions = actionNames(call(bus, ref, "org.a11y.atspi.Action", "GetActions"));
    if (node.offers("org.a11y.atspi.Value")) {
        node.value = property(bus, ref, "org.a11y.atspi.Value", "CurrentValue").toDouble();
        node.minimum = property(bus, ref, "org.a11y.atspi.Value", "MinimumValue").toDouble();
        node.maximum = property(bus, ref, "org.a11y.atspi.Value", "MaximumValue").toDouble();
    }
    // The parent is stored before its children, so the list is in depth-first order and the depths
    // are enough to recover the nesting.
    tree.nodes.push_back(node);
    for (const Ref& child : refs(call(bus, ref, kAccessible, "GetChildren")))
        walk(bus, child, depth + 1, tree);
}

// The bus daemon itself is asked which process owns the connection, so the match does not depend
// on an application's name.
bool isOurs(QDBusConnection& bus, const Ref& app)
{
    const QDBusMessage pid = call(bus, {QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus")},
                                  "org.freedesktop.DBus", "GetConnectionUnixProcessID", {app.bus});
    return pid.type() == QDBusMessage::ReplyMessage && !pid.arguments().isEmpty()
           && pid.arguments().first().toUInt() == uint(::getpid());
}

void read(AtspiTree& tree)
{
    // Connecting again under the same name returns the existing connection, so later reads share
    // this one.
    QDBusConnection session = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("atspi-session"));
    const QDBusMessage address = call(session, {QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus")},
                                      "org.a11y.Bus", "GetAddress");
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty()) {
        tree.error = QStringLiteral("no accessibility bus on the session bus (at-spi2-core's bus launcher): ")
                     + address.errorMessage();
        return;
    }
    // A new name per read gives each its own connection. The counter is atomic because a reader
    // left behind by a timeout may still be running when the next one starts.
    static std::atomic<int> reads{0};
    const QString name = QStringLiteral("atspi-reader-%1").arg(++reads);
    QDBusConnection bus = QDBusConnection::connectToBus(address.arguments().first().toString(), name);
    if (!bus.isConnected()) {
        tree.error = QStringLiteral("the accessibility bus at %1 did not answer: %2")
                         .arg(address.arguments().first().toString(), bus.lastError().message());
        return;
    }
    // The registry lists the applications; ours is the one of this process.
    const Ref registry{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
    // An application embeds itself once its bridge is up, which may be
    // after the first look: the registry is asked again until it lists
    // this process (a bound for one that never comes, not a timing).
    std::vector<Ref> apps;
    // Checked between rounds only, so a round already under way may run past the 30 seconds.
    const QDeadlineTimer deadline(30000);
    for (int attempt = 0; apps.empty() && !deadline.hasExpired(); ++attempt) {
        if (attempt > 0)
            QThread::msleep(50);
        for (const Ref& app : refs(call(bus, registry, kAccessible, "GetChildren")))
            if (isOurs(bus, app))
                apps.push_back(app);
    }
    // If several entries belong to this process, only the first is walked.
    for (const Ref& app : apps) {
        walk(bus, app, 0, tree);
        break;
    }
    QDBusConnection::disconnectFromBus(name);
    // A walk leaves either a node or a fault, so getting past this means that no application was
    // found.
    if (!tree.nodes.empty() || !tree.fault.isEmpty())
        return;
    tree.error = QStringLiteral("the registry listed no application of this process within 30 s "
                                "(Qt publishes with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)");
}

} // namespace

// Picks showing nodes by role, by interface or by action. A lone SetFocus action does not count: a
// label offering just that is left out, while a disabled push button with no actions stays in. The
// pointers refer into this tree's nodes and are valid only while those stay unchanged.
std::vector<const AtspiNode*> AtspiTree::actionable() const
{
    std::vector<const AtspiNode*> out;
    for (const AtspiNode& n : nodes) {
        if (!n.has(kAtspiShowing))
            continue;
        // A control, even while it is disabled (its actions are gone then).
        static const QStringList kControls = {
            QStringLiteral("push button"), QStringLiteral("toggle button"), QStringLiteral("radio button"),
            QStringLiteral("check box"), QStringLiteral("slider"), QStringLiteral("spin button"),
            QStringLiteral("combo box"), QStringLiteral("menu item"), QStringLiteral("text")};
        bool acts = kControls.contains(n.role) || n.offers("org.a11y.atspi.Value")
                    || n.offers("org.a11y.atspi.EditableText");
        for (const QString& a : n.actions)
            acts = acts || a != QLatin1String("SetFocus");
        if (acts)
            out.push_back(&n);
    }
    return out;
}

// Compares the whole name, case included. With duplicates the first in walk order wins; without a
// match the result is null.
const AtspiNode* AtspiTree::named(const QString& name) const
{
    for (const AtspiNode& n : nodes)
        if (n.name == name)
            return &n;
    return nullptr;
}

AtspiTree readOwnAtspiTree()
{
    struct Reading {
        AtspiTree tree;
        std::atomic<bool> done{false};
    };
    // Shared by both threads, so that a reader outliving this call still has valid memory to write
    // to.
    auto reading = std::make_shared<Reading>();
    std::thread reader([reading] {
        read(reading->tree);
        // Set last, once the tree is complete; the waiting thread does not touch the tree before
        // it sees this.
        reading->done = true;
    });
    // The application answers from this thread: it runs until the reader
    // is through (the bound is for a reader that hangs, not a timing).
    if (!waitUntil([&] { return reading->done.load(); }, 60000)) {
        reader.detach();  // it keeps its own share of what it writes
        // A fresh tree is returned here, as the detached reader may still be writing to the shared
        // one.
        AtspiTree stuck;
        stuck.fault = QStringLiteral("the tree was not read within 60 s");
        return stuck;
    }
    reader.join();
    return reading->tree;
}

} // namespace MorvikUiTest
