// Shows one picture, or an animated GIF while its animation runs. The
// picture is drawn at its own size, centred, and scaled down (never up) when
// the view is smaller, so artwork stays sharp.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <QMovie>

class KRImageView : public QWidget {
    Q_OBJECT
public:
    explicit KRImageView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

    // Loads an animated picture from `path` (nothing when it cannot be read),
    // drawn at `pixelRatio` pixels per layout unit, and starts or stops its
    // animation.
    bool setAnimatedImage(const QString& path, qreal pixelRatio = 1.0);
    void setAnimates(bool on);
    bool isAnimating() const;
    QMovie* movie() const { return m_movie; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QPointer<QMovie> m_movie;
    qreal m_movieRatio = 1.0;
};
