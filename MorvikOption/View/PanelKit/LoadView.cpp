#include "PanelKit/LoadView.h"

#include "KRCoords.h"
#include "KRFont.h"
#include "MorvikPalette.h"
#include "KRNoTitleWindow.h"
#include "ShowLoadView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <malloc.h>

namespace MorvikAction {

namespace {

// The overlay inside a host window: a child covering the host's whole
// content, above its controls, so that it shows wherever the window shows
// (no window manager has to keep a second window above it) and takes the
// clicks meant for the controls under it.
class LoadCover : public QWidget {
public:
    explicit LoadCover(QWidget* host)
        : QWidget(host), m_content(new ShowLoadView(this)), m_doing(new QLabel(this))
    {
        setObjectName(QStringLiteral("LoadCover"));
        m_content->resize(kLoadViewSide, kLoadViewSide);
        m_doing->setObjectName(QStringLiteral("loadDoing"));
        m_doing->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_doing->setFont(KRFont::systemFont(14));
        QPalette colours = m_doing->palette();
        colours.setColor(QPalette::WindowText, MorvikPalette::text());
        m_doing->setPalette(colours);
        m_doing->setAccessibleName(m_doing->text());
        host->installEventFilter(this);
        fit();
    }
    ShowLoadView* content() const { return m_content; }
    void setDoing(const QString& text)
    {
        m_doing->setText(text);
        m_doing->setAccessibleName(text);
        m_doing->setVisible(!text.isEmpty());
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    // The animation centred across, and as far below the centre as the
    // screen-wide overlay sits, as long as the host is tall enough.
    void fit()
    {
        const QRect area = parentWidget()->rect();
        setGeometry(area);
        const int x = (area.width() - kLoadViewSide) / 2;
        const int y = std::clamp((area.height() - kLoadViewSide) / 2 + kLoadViewDrop, 0,
                                 std::max(0, area.height() - kLoadViewSide));
        m_content->move(x, y);
        // Below the animation, or above it when the host is too short.
        const int line = 24;
        const int below = y + kLoadViewSide + 8;
        m_doing->setGeometry(0, below + line <= area.height() ? below : std::max(0, y - line - 8), area.width(), line);
    }

    ShowLoadView* m_content;
    QLabel* m_doing;
};

QPointer<KRNoTitleWindow>& overlay()
{
    static QPointer<KRNoTitleWindow> window;
    return window;
}

QPointer<QWidget>& host()
{
    static QPointer<QWidget> widget;
    return widget;
}

QPointer<LoadCover>& cover()
{
    static QPointer<LoadCover> widget;
    return widget;
}

QString& doingText()
{
    static QString text;
    return text;
}

ShowLoadView* content(KRNoTitleWindow* window)
{
    return window ? qobject_cast<ShowLoadView*>(window->contentView()) : nullptr;
}

// Windows live on the main thread. A call from a transfer's worker thread is
// handed over to it instead of touching the window from the wrong thread.
bool handedToMainThread(void (*call)())
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return false;
    QMetaObject::invokeMethod(app, call, Qt::QueuedConnection);
    return true;
}
} // namespace

QPointF loadViewOrigin(const QSizeF& screenSize)
{
    return QPointF((screenSize.width() - kLoadViewSide) / 2.0,
                   (screenSize.height() - kLoadViewSide) / 2.0 - kLoadViewDrop);
}

KRNoTitleWindow* showLoadFrm() { return overlay(); }

QWidget* loadOverlay()
{
    if (cover())
        return cover();
    return overlay();
}

void setLoadViewHost(QWidget* widget)
{
    if (host() == widget)
        return;
    delete cover();
    host() = widget;
}

namespace {
void showCover()
{
    if (!cover())
        cover() = new LoadCover(host());
    cover()->setDoing(doingText());
    cover()->content()->setAnt(true);
    cover()->show();
    cover()->raise();
}
} // namespace

void showLoadViewPro()
{
    if (handedToMainThread(&showLoadViewPro))
        return;
    if (host()) {
        showCover();
        return;
    }
    if (!overlay()) {
        auto* window = new KRNoTitleWindow(QSize(kLoadViewSide, kLoadViewSide));
        window->setWindowTitle(QCoreApplication::translate("LoadView", "Loading"));
        window->setIsCanDrag(false);
        window->setLevel(KRWindowLevel::Floating);
        window->setContentView(new ShowLoadView);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            const QRectF bottomUp(loadViewOrigin(area.size()), QSizeF(kLoadViewSide, kLoadViewSide));
            // Half pixels (odd screen sizes) round down, as the window
            // system places windows on whole pixels.
            const QRectF topDown = KRCoords::toQt(bottomUp, area.height());
            window->move(area.topLeft() + QPoint(int(topDown.x()), int(topDown.y())));
        }
        overlay() = window;
    }
    KRNoTitleWindow* window = overlay();
    content(window)->setAnt(true);
    window->show();
    window->raise();
    window->activateWindow();
}

void setLoadViewText(const QString& text)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, [text] { setLoadViewText(text); }, Qt::QueuedConnection);
        return;
    }
    doingText() = text;
    if (cover())
        cover()->setDoing(text);
}

QString loadViewText()
{
    return doingText();
}

void hideLoadViewPro()
{
    if (handedToMainThread(&hideLoadViewPro))
        return;
    doingText().clear();
    if (cover()) {
        cover()->setDoing(QString());
        cover()->content()->setAnt(false);
        cover()->hide();
    }
    // A long transfer (the start's read of every profile, an Apply) leaves
    // freed buffers behind: they go back to the system.
    ::malloc_trim(0);
    KRNoTitleWindow* window = overlay();
    if (!window)
        return;
    if (ShowLoadView* view = content(window))
        view->setAnt(false);
    window->hide();
}

} // namespace MorvikAction
