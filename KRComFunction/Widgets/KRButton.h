// A button that shows only pictures: one per state (normal, hover,
// highlighted, disabled), with an optional title drawn over them.
//
// Highlighted covers both "pressed" and "on" (a checked check box or the
// selected item of a KRSetpPanelObj). A state without a picture draws nothing.
#pragma once

#include "KRBtnDelege.h"
#include "KRLazyImage.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>

#include <functional>

// Names of the notices a button posts to the process's notification centre,
// with itself as the object, when the pointer enters or leaves it (the
// tooltip bubble listens to them).
inline constexpr const char KRNotifyShowTipNameStr[] = "KRNotifyShowTipNameStr";
inline constexpr const char KRNotifyHideTipNameStr[] = "KRNotifyHideTipNameStr";

class KRButton : public QAbstractButton {
    Q_OBJECT
public:
    using Action = std::function<void(KRButton*)>;

    explicit KRButton(QWidget* parent = nullptr);

    // A state picture is a picture or a maker of one, which runs when the
    // state is first drawn (or its picture first asked for).
    void setNormalImage(KRLazyImage image);
    void setHoverImage(KRLazyImage image);
    void setHightImage(KRLazyImage image);
    void setDisableImage(KRLazyImage image);
    const QImage& normalImage() const { return m_normal.get(); }
    const QImage& hoverImage() const { return m_hover.get(); }
    const QImage& hightImage() const { return m_hight.get(); }
    const QImage& disableImage() const { return m_disable.get(); }
    // Whether the picture of a state has been made yet.
    bool isStatePictureMade(int state) const;
    enum State { kNormal, kHover, kHight, kDisable };
    // The picture the button shows in its current state.
    const QImage& currentImage() const;

    // Check-box mode: a left click toggles Checked before the action runs.
    void setIsCheckBox(bool on) { m_isCheckBox = on; }
    bool isCheckBox() const { return m_isCheckBox; }
    void setChecked(bool on);
    bool Checked() const { return m_checked; }
    void setIsEnable(bool on) { setEnabled(on); }

    void setAction(Action action) { m_action = std::move(action); }
    void setRightAction(Action action) { m_rightAction = std::move(action); }
    void setDoubleAction(Action action) { m_doubleAction = std::move(action); }

    // A button with pictures of its own (not cut out of a panel) whose shape
    // is not a rectangle: it takes the pointer only where its normal picture
    // is not transparent.
    void setIsNoanomaly(bool on) { m_isNoanomaly = on; }
    bool isNoanomaly() const { return m_isNoanomaly; }

    // Title look; pads are kept free on the left and right of the title, a
    // title that does not fit is cut off at the end with an ellipsis.
    void setBtnColor(const QColor& color);
    void setBtnFont(const QFont& font);
    void setBtnTextAlignment(int krTextAlignment);
    void setLeftPad(qreal pad);
    void setRightPad(qreal pad);
    // The title as drawn after cutting off what does not fit.
    QString displayedTitle() const;

    void setKRBtnDelege(KRBtnDelege* delegate) { m_delegate = delegate; }
    KRBtnDelege* KRBtnDelegeObj() const { return m_delegate; }
    // Macro recording: presses and releases go to the delegate first.
    void setIsCaptureMouseEvent(bool on) { m_isCaptureMouseEvent = on; }
    bool isCaptureMouseEvent() const { return m_isCaptureMouseEvent; }

    // An item of a one-of-n choice (KRSetpPanelObj): screen readers hear a
    // radio button, and the arrow keys move the choice.
    void setIsSelectorItem(bool on) { m_isSelectorItem = on; }
    bool isSelectorItem() const { return m_isSelectorItem; }
    // What a screen reader calls the button: its accessible name, else its
    // title, else the first line of its tooltip.
    QString accessibleTitle() const;

    // Controls of a panel share one action and are told apart by tag.
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }

    QSize sizeHint() const override;

signals:
    void tipShowRequested(KRButton* sender);
    void tipHideRequested(KRButton* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool passToDelegate(QMouseEvent* event, bool press);
    void postTip(const char* name);
    void onClicked();

    KRLazyImage m_normal, m_hover, m_hight, m_disable;
    bool m_isCheckBox = false;
    bool m_checked = false;
    bool m_isNoanomaly = false;
    bool m_isCaptureMouseEvent = false;
    bool m_isSelectorItem = false;
    bool m_pointerInside = false;
    bool m_rightPressed = false;
    int m_tag = 0;
    Action m_action, m_rightAction, m_doubleAction;
    KRBtnDelege* m_delegate = nullptr;
    QColor m_titleColor = Qt::white;
    int m_alignment = 2;
    qreal m_leftPad = 0;
    qreal m_rightPad = 0;
};
