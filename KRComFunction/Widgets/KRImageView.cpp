/*
 * Paints m_image, which is filled either by setImage or from the frames of a QMovie held as a
 * child object. setAnimatedImage shows the first frame and leaves the movie stopped, so
 * setAnimates(true) has to follow before it runs. Each frame change then copies the new frame into
 * m_image and schedules a repaint.
 */
#include "KRImageView.h"

#include <QMovie>
#include <QPainter>

KRImageView::KRImageView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KRImageView::setImage(const QImage& image)
{
    m_image = image;
    update();
}

bool KRImageView::setAnimatedImage(const QString& path, qreal pixelRatio)
{
    // The old movie goes even when the new file fails to load; m_movie then reads null and the
    // last picture stays on show.
    delete m_movie;
    // Frame 0 is decoded once, here: asking the movie whether it is valid
    // first would decode it a second time.
    auto* movie = new QMovie(path, QByteArray(), this);
    if (!movie->jumpToFrame(0) || movie->currentImage().isNull()) {
        delete movie;
        return false;
    }
    m_movie = movie;
    m_movieRatio = pixelRatio > 0 ? pixelRatio : 1.0;
    // Connected after frame 0 was decoded, so that frame does not reach the lambda and is copied
    // separately below.
    connect(movie, &QMovie::frameChanged, this, [this] {
        m_image = m_movie->currentImage();
        m_image.setDevicePixelRatio(m_movieRatio);
        update();
    });
    m_image = movie->currentImage();
    m_image.setDevicePixelRatio(m_movieRatio);
    update();
    return true;
}

void KRImageView::setAnimates(bool on)
{
    if (!m_movie)
        return;
    if (on)
        m_movie->start();
    else
        m_movie->stop();
}

bool KRImageView::isAnimating() const
{
    return m_movie && m_movie->state() == QMovie::Running;
}

void KRImageView::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    QSize size = m_image.deviceIndependentSize().toSize();
    if (size.width() > width() || size.height() > height()) {
        // A 300x100 picture in a 150x100 view becomes 150x50 and is drawn at (0, 25).
        size.scale(this->size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawImage(target, m_image);
}
