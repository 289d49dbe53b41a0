/*
 * Drives a list of steps from inside the listener's event loop: run() posts a marker status and
 * starts listening, and poke() works through the steps until the last one is done and it stops the
 * listener. poke() does nothing until the handler's start-up has ended and the marker has come
 * back over the bus, in whichever order that happens. Bus statuses, changes in the work folder,
 * widgets shown or hidden and a short timer all lead to poke(). One process-wide observer passes
 * statuses to the current harness, so harnesses have to live one after another.
 */
#include "DaemonHarness.h"

#include "KRDistributedCenter.h"
#include "MorvikDaemonLink/NotifyNames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileSystemWatcher>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace DaemonTest {

namespace {
Harness* gCurrent = nullptr;

// How often a running step's condition is looked at when no event came.
constexpr int kRecheckMs = 10;

// The real handler, telling the harness when start-up is over.
class TestHandler : public DealwithMessage {
public:
    explicit TestHandler(std::function<void()> initDone) : m_initDone(std::move(initDone)) {}
    void didEndInit() override
    {
        // The real start-up work comes first, because m_initDone may run the first step's action
        // at once through poke().
        DealwithMessage::didEndInit();
        m_initDone();
    }

private:
    std::function<void()> m_initDone;
};

void observeStatusOnce()
{
    // The observer is added once per process and stays, so it looks up gCurrent each time instead
    // of holding a harness that ends with its test.
    static bool done = false;
    if (done)
        return;
    done = true;
    KRDistributedCenter::defaultCenter().addObserver(Morvik::Notify::kMorvikDevStatus, [](const KRNotification& n) {
        if (gCurrent)
            gCurrent->onStatus(n);
    });
}
} // namespace

Harness::Harness()
{
    observeStatusOnce();
    m_listener.setDeviceAddress("sim:" + socket());
    m_listener.setVendorID(0x12cf);
    m_listener.setProductID(0x0200);
    m_listener.setIsPrintMsg(false);
    m_handler = std::make_shared<TestHandler>([this] {
        m_running = true;
        poke();
    });
    m_watcher = std::make_unique<QFileSystemWatcher>(QStringList{QString::fromStdString(workDir())});
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] { poke(); });
    qApp->installEventFilter(this);
    m_recheck = new QTimer(this);
    m_recheck->setInterval(kRecheckMs);
    QObject::connect(m_recheck, &QTimer::timeout, this, [this] { poke(); });
    gCurrent = this;
}

Harness::~Harness()
{
    // Statuses this test made the handler post are taken in here, before the
    // next test's harness listens: a marker of our own comes back after them.
    static int32_t drainMarker = -1;
    // Markers count -2, -3, ... here and 1, 2, ... in run(), so a late one of either kind cannot
    // pass for the other.
    m_marker = --drainMarker;
    m_synced = false;
    m_running = false;
    KRDistributedCenter::defaultCenter().post(Morvik::Notify::kMorvikDevStatus, "",
                                              {{"type", kMarkerType}, {"value", m_marker}});
    QDeadlineTimer limit(5000);
    while (!m_synced && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    gCurrent = nullptr;
    qApp->removeEventFilter(this);
}

void Harness::onStatus(const KRNotification& n)
{
    // Everything up to and including the marker is dropped, so statuses() does not show it.
    // m_synced starts false, so statuses arriving before run() are dropped too.
    if (!m_synced) {
        m_synced = n.intValue("type") == kMarkerType && n.intValue("value") == m_marker;
        poke();
        return;
    }
    m_statuses.push_back(n);
    poke();
}

bool Harness::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the widget gets the event; the zero timer moves the check out of the
    // middle of showing or hiding.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType())
        QTimer::singleShot(0, this, [this] { poke(); });
    return QObject::eventFilter(watched, event);
}

void Harness::poke()
{
    // m_poking turns away nested calls: an action or condition may itself set off something that
    // leads back here.
    if (!m_running || !m_synced || m_poking)
        return;
    m_poking = true;
    // One call can finish several steps. If step 0 is done and step 1 is not, the loop leaves with
    // m_next 1 and m_acted true, so the next call checks step 1 again without repeating its
    // action.
    while (m_next < m_steps.size()) {
        Step& step = m_steps[m_next];
        if (!m_acted) {
            m_acted = true;
            if (step.act)
                step.act();
        }
        // A step without a condition is done as soon as it has acted.
        if (step.done && !step.done())
            break;
        ++m_next;
        m_acted = false;
    }
    m_poking = false;
    if (m_next == m_steps.size())
        m_listener.stopListen();
}

bool Harness::run(std::vector<Step> steps)
{
    m_steps = std::move(steps);
    m_next = 0;
    m_acted = false;
    m_listener.setSelDealMessage(m_handler);
    // Statuses still on their way from an earlier test are not this run's.
    // Messages of one sender arrive in order: everything after our own
    // marker belongs to this run.
    static int32_t marker = 0;
    m_marker = ++marker;
    m_synced = false;
    m_statuses.clear();
    KRDistributedCenter::defaultCenter().post(Morvik::Notify::kMorvikDevStatus, "",
                                              {{"type", kMarkerType}, {"value", m_marker}});
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    // Ends a stuck run; guardFired tells this stop from the one poke() makes after the last step.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        m_listener.stopListen();
    });
    guard.start(SimTest::kGuardMs);
    m_recheck->start();
    const bool listened = m_listener.startListen();
    m_recheck->stop();
    m_running = false;
    if (!listened) {
        failure = "listening could not be set up";
        return false;
    }
    if (guardFired) {
        failure = m_next < m_steps.size() ? "never done: " + m_steps[m_next].what : "stopped by the guard";
        failure += m_synced ? "; statuses seen:" : "; the run's marker never came back";
        for (const auto& n : m_statuses)
            failure += " " + std::to_string(n.intValue("type"));
        return false;
    }
    return true;
}

void Harness::ctl(const std::vector<std::string>& args)
{
    // A failed command is recorded but does not end the step, whose condition is still waited for.
    const auto done = SimTest::ctl(socket(), args);
    EXPECT_EQ(done.status, 0) << done.err;
}

void Harness::message(int32_t code, const KRUserInfo& info)
{
    KRDistributedCenter::defaultCenter().post(Morvik::Notify::kMorvikSettingChange, std::to_string(code), info);
}

OptionAppOnBus::OptionAppOnBus(const char* connection)
    : m_connection(QString::fromLatin1(connection))
    , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connection))
{
    m_registered = m_bus.registerService(QStringLiteral("com.vexo.MorvikOption"));
}

OptionAppOnBus::~OptionAppOnBus()
{
    quit();
    // Our own reference goes first, since Qt keeps a connection open while a QDBusConnection
    // object still refers to it.
    m_bus = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(m_connection);
}

void OptionAppOnBus::quit()
{
    // A test may call quit() before the destructor does; the second call then finds nothing to
    // release.
    if (m_registered)
        m_bus.unregisterService(QStringLiteral("com.vexo.MorvikOption"));
    m_registered = false;
}

} // namespace DaemonTest
