// A horizontal slider drawn from pictures: a track, a second track picture
// for the part up to the position (or for hover), and a thumb.
//
//   bar style 1  track with a thumb that the user drags
//   bar style 2  track only: the filled part shows the position
//   calcu pos type 0  any value between minimum and maximum
//   calcu pos type 1  whole numbers only (the thumb snaps)
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class KRProgressBar : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void(KRProgressBar*)>;

    explicit KRProgressBar(QWidget* parent = nullptr);

    void setBarStyle(int style) { m_barStyle = style; update(); }
    int barStyle() const { return m_barStyle; }
    void setBgImage(const QImage& image) { m_bgImage = image; update(); }
    void setOverImage(const QImage& image) { m_overImage = image; update(); }
    void setIndicateImage(const QImage& image) { m_indicateImage = image; update(); }
    const QImage& bgImage() const { return m_bgImage; }
    const QImage& overImage() const { return m_overImage; }
    const QImage& indicateImage() const { return m_indicateImage; }
    // On: the over picture fills the track up to the position. Off: it
    // replaces the track while the pointer is over the slider.
    void setIsConImage(bool on) { m_isConImage = on; update(); }
    void setCalcuPosType(int type);
    // The change action carries its target with it (a panel passes a lambda
    // bound to itself), so there is no separate setProTarget.
    void setChangeAction(Action action) { m_changeAction = std::move(action); }

    void setMaxValue(double value);
    void setMinValue(double value);
    double maxValue() const { return m_maxValue; }
    double minValue() const { return m_minValue; }
    double currentPos() const { return m_currentPos; }
    // Moves the slider without running the change action.
    void setCurrentPos(double value);
    // Moves the slider as the user does (the change action runs when the
    // position changed): drags, the keyboard and screen readers.
    void setPosByUser(double value);
    // One arrow key's move: a whole number for a slider of whole numbers,
    // else a hundredth of the range.
    double singleStep() const;

    // The horizontal centre of the thumb for a value, in the slider's pixels.
    double xForValue(double value) const;

    QSize sizeHint() const override { return {100, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Arrow keys move a step, Page Up/Down ten, Home and End to the ends.
    void keyPressEvent(QKeyEvent* event) override;

private:
    double normalised(double value) const;
    double thumbTravelStart() const;
    double thumbTravelLength() const;
    void moveToX(double x);

    int m_barStyle = 1;
    int m_calcuPosType = 0;
    bool m_isConImage = false;
    bool m_hovered = false;
    bool m_dragging = false;
    double m_maxValue = 100;
    double m_minValue = 0;
    double m_currentPos = 0;
    QImage m_bgImage, m_overImage, m_indicateImage;
    Action m_changeAction;
};
