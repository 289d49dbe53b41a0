/*
 * Puts one state picture at a time on a transparent view and takes it down again after a
 * countdown. The constructor loads the table's pictures into a map; a request picks one of them,
 * or paints the resolution on a copy, and keeps it as the shown image. Both kinds of request end
 * in startShow, which refills the tick count, refits the window's mask and asks for a repaint. The
 * timer then counts down to zero, closes the enclosing window and marks the view stopped, so that
 * the next request starts the timer again.
 */
#include "ShowMsgView.h"

#include "KRActionUI.h"
#include "KRCoords.h"
#include "MorvikRuntime/Resources.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikTransport/MorvikTiming.h"
#include "OsdPictures.h"
#include "OsdShape.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QPainter>
#include <QTimer>

#include <chrono>

namespace {
constexpr std::chrono::microseconds kTick{500000};
}

ShowMsgView::ShowMsgView(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
    setAttribute(Qt::WA_TranslucentBackground);
    // The display opens on the primary screen: on a dense one take the
    // pictures drawn at twice the pixels, so nothing is scaled up.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool dense = screen && screen->devicePixelRatio() >= 1.5;
    for (const auto& entry : OsdPictures::kTable) {
        QImage picture;
        if (dense) {
            const std::string name(entry.file);
            const std::string dense2x = name.substr(0, name.size() - 4) + "@2x.png";
            picture.load(QString::fromStdString(MorvikAction::resourcePath(dense2x).string()));
            picture.setDevicePixelRatio(2);
        }
        // Also the fallback on a dense screen when the @2x file does not load.
        if (picture.isNull())
            picture.load(QString::fromStdString(MorvikAction::resourcePath(entry.file).string()));
        // A key left out of the map makes showDpi ignore that level, while showWithImageTag shows
        // an empty display for it.
        if (picture.isNull()) {
            MORVIK_WARNING("on-screen display: no picture %s", entry.file);
            continue;
        }
        const qreal ratio = picture.devicePixelRatio();
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        m_imageArr.emplace(entry.key, std::move(picture));
    }
    m_timer = new QTimer(this);
    m_timer->setInterval(std::chrono::duration_cast<std::chrono::milliseconds>(Morvik::Timing::scaled(kTick)));
    connect(m_timer, &QTimer::timeout, this, &ShowMsgView::onTick);
}

ShowMsgView::~ShowMsgView() = default;

QFont ShowMsgView::getStrAtt(int size) const
{
    return KRAction::customTTFFontWithName(QString::fromLatin1(OsdPictures::kDpiFontName), size,
                                           QString::fromStdString(MorvikAction::resourceDir().string()));
}

void ShowMsgView::drawStringCenteredIn(QPainter& painter, const QRectF& rect, const QFont& font, const QColor& color,
                                       const QString& text)
{
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    const qreal height = metrics.height();
    painter.setFont(font);
    painter.setPen(color);
    const qreal left = rect.x() + (rect.width() - width) / 2;
    const qreal top = rect.y() + (rect.height() - height) / 2;
    // drawText takes the baseline, hence the ascent. Text taller than the rectangle sticks out
    // equally above and below: 91 high in 71 starts 10 above it.
    painter.drawText(QPointF(left, top + metrics.ascent()), text);
}

void ShowMsgView::showWithImageTag(std::string_view key)
{
    const auto it = m_imageArr.find(key);
    m_showImage = it == m_imageArr.end() ? QImage() : it->second;
    startShow();
}

void ShowMsgView::showDpi(int32_t level, int32_t x, int32_t)
{
    const auto it = m_imageArr.find(OsdPictures::key("dpi", level));
    if (it == m_imageArr.end())
        return;
    // The digits go on a copy, so the stored picture stays blank for the next value.
    QImage picture = it->second.copy();
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // In layout units: a dense picture has twice the pixels.
        const QRectF area = KRCoords::toQt(OsdPictures::kDpiTextRect, picture.deviceIndependentSize().height());
        drawStringCenteredIn(painter, area, getStrAtt(OsdPictures::kDpiFontSize), Qt::white,
                             QString::fromStdString(OsdPictures::dpiValue(x)));
    }
    m_showImage = picture;
    startShow();
}

void ShowMsgView::startShow()
{
    // A running timer keeps its phase, so the last request stays up for between five and six
    // ticks, 2.5 to 3 s at the unscaled interval.
    m_timeSetp = kTicks;
    if (m_stop) {
        // A countdown that runs already goes on: a new picture only
        // restarts it.
        m_timer->start();
        m_stop = false;
    }
    fitWindowToCard();
    update();
    if (QWidget* frame = window())
        frame->setWindowOpacity(1.0);
    emit shown();
}

void ShowMsgView::onTick()
{
    // Emitted before the count is tested: a slot that requests a picture during this call sets the
    // count back to six, and the display stays open.
    emit ticked(--m_timeSetp);
    if (m_timeSetp > 0)
        return;
    // Closed here, on the loop's thread, rather than posted for later: a
    // request that came in meanwhile would otherwise be hidden at once.
    if (QWidget* frame = window(); frame && frame != this)
        frame->close();
    m_timer->stop();
    m_stop = true;
    // Comes last, when the view already counts as stopped, so a request made in reply starts the
    // timer anew.
    emit hidden();
}

QPointF ShowMsgView::pictureOrigin() const
{
    const QSizeF size = m_showImage.deviceIndependentSize();
    return QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0);
}

void ShowMsgView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // startShow may have run before the window had a handle, in which case no mask could be set
    // then.
    fitWindowToCard();
}

void ShowMsgView::fitWindowToCard()
{
    QWidget* frame = window();
    if (frame == this || !frame->windowHandle() || m_showImage.isNull())
        return;
    if (OsdShape::composited(frame->windowHandle())) {
        // A mask set while no compositor ran would otherwise go on cutting the window.
        frame->clearMask();
        return;
    }
    // The mask is in the window's coordinates, the picture's origin in the view's.
    const QPoint origin = mapTo(frame, pictureOrigin().toPoint());
    frame->setMask(OsdShape::cardRegion(m_showImage, origin));
}

void ShowMsgView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode overwrites instead of blending; blending a transparent fill would leave the
    // previous picture in place.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    if (m_showImage.isNull())
        return;
    painter.drawImage(pictureOrigin(), m_showImage);
}
