#include "AppDelegate.h"

#include "AboutConnortller.h"
#include "FontWarmUp.h"
#include "KRNoTitleWindow.h"
#include "KRNotificationCenter.h"
#include "MainView.h"
#include "MorvikSync/DeviceWorker.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikRuntime/MorvikLog.h"
#include "PanelKit/ControlFactory.h"
#include "PanelKit/DarkLook.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/LoadView.h"
#include "PanelKit/Pictures.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QIcon>
#include <QSessionManager>

#include <cstdio>
#include <functional>

#include <malloc.h>

namespace {
// Runs `then` once `view` has painted its first frame. What the first frame
// does not show (the window's icon, which only the task bar draws) waits
// for it.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* view, std::function<void()> then) : QObject(view), m_then(std::move(then))
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has been done.
            QMetaObject::invokeMethod(this, [this] {
                m_then();
                deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

// The task bar's icon: the application's drawing (256 px, twice that on a
// high-density screen), as the window manager may draw it large.
QIcon applicationIcon()
{
    return QIcon(QPixmap::fromImage(MorvikAction::loadPicture(QStringLiteral("morvik-option.png"))));
}
} // namespace

AppDelegate& AppDelegate::shared()
{
    static AppDelegate delegate;
    return delegate;
}

bool AppDelegate::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        MORVIK_WARNING("morvik-option: no session bus; the daemon cannot be told about changes");
    } else if (!bus.registerService(QString::fromLatin1(kBusName))) {
        MORVIK_INFO("morvik-option: already running in this session");
        MorvikAction::endApplication(false);
        return false;
    }
    MorvikAction::setInstanceRelease([] {
        QDBusConnection::sessionBus().unregisterService(QString::fromLatin1(kBusName));
    });
    // The transfers of the main window run behind the loading overlay.
    MorvikAction::setLoadViewHook([] { MorvikAction::showLoadViewPro(); });

    // The session manager must not start the application again at the next
    // login: it is opened by the user (or the daemon), with the mouse.
    QObject::connect(qApp, &QGuiApplication::saveStateRequest, qApp,
                     [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });

    // Messages in the look of the application's own dialogs.
    MorvikAction::installMessageLook();
    const MorvikArt::PanelGeometry& g = MorvikAction::panelGeometry(QStringLiteral("MainView"));
    const QSize size = g.size.toSize();
    m_window = new KRNoTitleWindow(size);
    m_window->setWindowTitle(QStringLiteral("Morvik"));
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The main view lays out text as it makes its text fields; what it
    // does before (its pictures, the profiles, the mouse) runs beside the
    // font configuration's loading.
    MorvikAction::setBeforeFirstTextField([] { FontWarmUp::finish(); });
    m_mainView = LumoImageView::create<MainView>(QRect(QPoint(0, 0), size), nullptr);
    // Placing the panel runs its start: the mouse is checked (a missing
    // mouse ends the application here) and the read of all profiles starts.
    QObject::connect(m_mainView, &MainView::aboutRequested, m_mainView, [this] { showAboutPro(); });
    m_window->setContentView(m_mainView);
    if (MorvikAction::isAppEnding())
        return false;
    QObject::connect(m_window, &KRNoTitleWindow::willClose, qApp, [] { MorvikAction::endApplication(false); });
    m_window->center();
    new AfterFirstFrame(m_mainView, [window = m_window] {
        // With MORVIK_FIRST_FRAME_MARK set, standard output is told (the
        // start-up benchmark waits for the line).
        if (qEnvironmentVariableIsSet("MORVIK_FIRST_FRAME_MARK")) {
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
        }
        if (window)
            window->setWindowIcon(applicationIcon());
        // What the start decoded and let go of (pictures converted, the
        // files read) goes back to the system.
        ::malloc_trim(0);
    });
    m_window->show();
    applicationDidFinishLaunching();
    return true;
}

void AppDelegate::applicationDidFinishLaunching()
{
    const MorvikArt::PanelGeometry& g = MorvikAction::panelGeometry(QStringLiteral("MainView"));
    m_window->setIsCanDrag(true);
    m_window->setDragHeight(g.root.value(QStringLiteral("dragHeight")).toInt(130));
    KRNotificationCenter::defaultCenter().post({Morvik::Notify::kNotify_EndLoadApp, {}, std::nullopt});
}

int AppDelegate::run()
{
    start();
    const int status = QApplication::exec();
    // Nothing may run under the statics as they go.
    MorvikAction::joinTransfer();
    delete m_window;
    return status;
}

void AppDelegate::showAboutPro()
{
    AboutConnortller::shareAboutController().showAboutPro();
}
