// A borderless top-level window of a fixed size (its content's) holding one
// content view; setFixedSize changes it. It can be dragged
// by a band along its top edge (through the compositor's own move where the
// platform offers one, as Wayland requires), kept above ordinary windows, and
// run as an application-modal dialog.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QEventLoop;
class QScreen;
class QWindow;

enum class KRWindowLevel {
    Normal,
    Floating,     // above ordinary windows (loading overlay)
    ScreenSaver,  // above full-screen windows too (on-screen display)
};

class KRNoTitleWindow : public QWidget {
    Q_OBJECT
public:
    explicit KRNoTitleWindow(const QSize& contentSize, QWidget* parent = nullptr);
    ~KRNoTitleWindow() override;

    // Makes `view` the content, filling the window; the window owns it.
    void setContentView(QWidget* view);
    QWidget* contentView() const { return m_content; }

    void setIsCanDrag(bool on) { m_isCanDrag = on; }
    bool isCanDrag() const { return m_isCanDrag; }
    // Height of the draggable band, from the top edge.
    void setDragHeight(int height) { m_dragHeight = height; }
    int dragHeight() const { return m_dragHeight; }
    void setLevel(KRWindowLevel level);
    // The window this one belongs to (the parent it was made with, if any),
    // set before it is shown: it is then a
    // dialog transient for that one (WM_TRANSIENT_FOR on X11, the
    // toplevel's parent on Wayland), so the window manager keeps it above
    // its owner, raises the two together and floats it.
    void setOwnerWindow(QWidget* owner);
    QWidget* ownerWindow() const { return m_owner; }
    // True while a drag that the window carries out itself is under way
    // (where the window system offers no move of its own).
    bool isFollowingPointer() const { return m_dragOffset.has_value(); }

    // How a drag of the band hands the move to the window system: true when
    // the window system moves the window (QWindow::startSystemMove by
    // default). Tests put a recorder here; returns the previous one.
    using SystemMove = std::function<bool(QWindow&)>;
    static SystemMove setSystemMove(SystemMove move);

    // Centres the window on the screen it is on (the primary screen first).
    void center();

    // Where a draggable window may be put with its top left at `topLeft`:
    // the whole drag band inside the available area of `target` (its own
    // screen when none). A window that cannot be dragged goes anywhere.
    QPoint keptOnScreen(QPoint topLeft, QScreen* target = nullptr) const;

    // Shows the window application-modally and returns once `stopModal` is
    // called, with its code. Closing the window counts as code 0.
    int runModal();
    void stopModal(int code);
    bool isRunningModal() const { return m_loop != nullptr; }

signals:
    // The window has been shown on screen (for whoever waits for it).
    void shown();
    // The window is closing, whoever asked (close(), the window manager's
    // close button, the end of the application): sent once per close,
    // while the content view still exists.
    void willClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void keepOnScreen();
    void becomeTransient();
    Qt::WindowFlags flagsFor(KRWindowLevel level) const;
    void followScreen(QScreen* target);

    QPointer<QWidget> m_content;
    QPointer<QWidget> m_owner;
    bool m_watchingScreens = false;
    QMetaObject::Connection m_screenWatch;
    KRWindowLevel m_level = KRWindowLevel::Normal;
    bool m_isCanDrag = false;
    int m_dragHeight = 0;
    std::optional<QPoint> m_dragOffset;  // manual move when the platform has none
    QEventLoop* m_loop = nullptr;
    bool m_firstFrameFilled = false;  // the first frame's backing store is asked for at once
};
