// The control factory: skinned controls on a panel. Each function creates
// one control, makes it a child of the panel (which owns it from then on)
// and returns it. Frames are bottom-up in the panel (origin at its lower-left
// corner), the coordinates the panel's pictures are drawn in; buttons are cut
// out of the panel's state pictures at their frame.
#pragma once

#include "KRButton.h"
#include "KRProgressBar.h"

#include <QImage>
#include <QRectF>

#include <cstdint>
#include <functional>

class KRNumberTextField;
class KRTextField;
class LumoImageView;

namespace MorvikAction {

// A button: normal from bgImage, hover from overImage, highlighted from
// activeImage when the panel has one (else downImage), disabled from
// disableImage. Panels pass their buttonAction / buttonRightAction.
KRButton* AddButton(const QRectF& frame, KRButton::Action action, KRButton::Action rightAction,
                    LumoImageView* parView);
// As AddButton, then a check box: a click toggles it on and off.
KRButton* AddCheckBox(const QRectF& frame, KRButton::Action action, KRButton::Action rightAction,
                      LumoImageView* parView);
// An editable, bordered field: white text and caret, transparent
// background, "Arial" 12, left-aligned, text clipped.
KRTextField* AddTextField(const QRectF& frame, LumoImageView* parView);
// Runs `hook` once, just before the next text field is made (by any of the
// Add...TextField here): the application waits there for its fonts.
void setBeforeFirstTextField(std::function<void()> hook);
// A label: AddTextField, then read-only and without border.
KRTextField* AddLabTextField(const QRectF& frame, LumoImageView* parView);
// A number field reporting each change to parView->onNumTextChange.
KRNumberTextField* AddNumTextField(const QRectF& frame, LumoImageView* parView, int32_t maxNum, int32_t minNum,
                                   int32_t maxLen, bool hasNeg);
// A slider (bar style 1) whose track and hover pictures are cut from the
// panel's background at the frame and whose thumb is `sliderImg`.
KRProgressBar* AddProBar(const QRectF& frame, KRProgressBar::Action changeAction, LumoImageView* parView,
                         const QImage& sliderImg, int32_t maxV, int32_t minV);
// Gives `button` pictures of its own, "<imageName>_Normal.png", "_Over",
// "_Down" and "_Disable", through the panel, and marks it with
// setIsNoanomaly. An empty name changes nothing.
void setBtnNoanomaly(KRButton* button, const QString& imageName, LumoImageView* parView);
// The part of `source` inside `srcRect` (bottom-up in the picture) as a
// new picture of the rectangle's size, copied unblended; a blank
// (transparent) picture of that size when there is no source.
QImage GetImageFromRect(const QImage& source, const QRectF& srcRect);
// The same part of a panel's own background, without copying its pixels
// where the rectangle lies on whole pixels inside the picture: a read-only
// picture that shares the background's memory (and keeps it alive), which
// a control placed on the panel draws as its own.
QImage backgroundPart(const QImage& background, const QRectF& srcRect);

} // namespace MorvikAction
