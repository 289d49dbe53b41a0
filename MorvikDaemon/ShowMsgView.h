// The on-screen display's content: one picture of the new state (profile,
// light mode, DPI level with the resolution written on it, report rate),
// centred on a transparent view, shown for six ticks of 0.5 s after the
// last request.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

#include <map>
#include <string>
#include <string_view>

class QTimer;

class ShowMsgView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTicks = 6;

    explicit ShowMsgView(const QRect& frame, QWidget* parent = nullptr);
    ~ShowMsgView() override;

    // Shows the picture of `key`; nothing (an empty display) when the key
    // has no picture.
    void showWithImageTag(std::string_view key);
    // Shows the level picture with X x 100 written on it; Y is not shown.
    // Nothing at all when the level has no picture.
    void showDpi(int32_t level, int32_t x, int32_t y);

    QFont getStrAtt(int size) const;
    // Draws `text` centred in the top-down rectangle `rect` (not clipped).
    static void drawStringCenteredIn(QPainter& painter, const QRectF& rect, const QFont& font, const QColor& color,
                                     const QString& text);

    // What is on display, for the window and the tests.
    const QImage& showImage() const { return m_showImage; }
    int timeSetp() const { return m_timeSetp; }
    bool isStopped() const { return m_stop; }
    // The table's picture of `key`; none when the key has none.
    const QImage* picture(std::string_view key) const
    {
        const auto it = m_imageArr.find(key);
        return it == m_imageArr.end() ? nullptr : &it->second;
    }

signals:
    // A request put a picture up and (re)started the countdown.
    void shown();
    // One tick of the countdown went by; `remaining` ticks are left. A
    // request made in reply keeps the display up.
    void ticked(int remaining);
    // The countdown ran out and the display's window closed.
    void hidden();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void startShow();
    // Where the picture is drawn: centred in the view.
    QPointF pictureOrigin() const;
    // Without a compositing manager the window is cut to the card (see
    // OsdShape); with one it stays whole and translucent.
    void fitWindowToCard();
    void onTick();

    std::map<std::string, QImage, std::less<>> m_imageArr;
    QImage m_showImage;
    int m_timeSetp = 0;
    QTimer* m_timer = nullptr;
    bool m_stop = true;
};
