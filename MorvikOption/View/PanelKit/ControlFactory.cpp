#include "PanelKit/ControlFactory.h"

#include "KRCoords.h"
#include "KRFont.h"
#include "KRNumberTextField.h"
#include "KRTextField.h"
#include "LumoImageView.h"
#include "PanelKit/Pictures.h"

#include <QPainter>
#include <QPointer>

#include <initializer_list>
#include <utility>

namespace MorvikAction {

namespace {
// Places a new control of the panel at a bottom-up frame.
template <class Control>
Control* place(Control* control, const QRectF& frame, LumoImageView* parView)
{
    control->setParent(parView);
    control->setGeometry(KRCoords::toQtPixels(frame, parView->height()));
    control->show();
    return control;
}
} // namespace

QImage GetImageFromRect(const QImage& source, const QRectF& srcRect)
{
    // The cut-out keeps the source's pixel ratio: a picture drawn for a
    // high-density screen gives a cut-out just as sharp.
    const qreal ratio = source.isNull() ? 1.0 : source.devicePixelRatio();
    const QSize size = srcRect.size().toSize().expandedTo(QSize(0, 0));
    QImage out(size * ratio, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    if (source.isNull() || out.isNull())
        return out;
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRectF from = KRCoords::toQt(srcRect, source.deviceIndependentSize().height());
    painter.drawImage(QPointF(-from.x(), -from.y()), source);
    return out;
}

QImage backgroundPart(const QImage& background, const QRectF& srcRect)
{
    const qreal ratio = background.devicePixelRatio();
    const QRectF from = KRCoords::toQt(srcRect, background.deviceIndependentSize().height());
    const QRectF pixels(from.topLeft() * ratio, from.size() * ratio);
    const QRect whole = pixels.toRect();
    const bool shareable = !background.isNull() && background.depth() == 32 && QRectF(whole) == pixels &&
                           !whole.isEmpty() && background.rect().contains(whole);
    if (!shareable)
        return GetImageFromRect(background, srcRect);
    // Built over the background's own rows; the copy of the background
    // handed to the clean-up keeps them alive as long as the part lives.
    // Drawing into the part (a non-const use) would copy it first.
    const uchar* first = background.constBits() + qsizetype(whole.y()) * background.bytesPerLine() + whole.x() * 4;
    QImage part(first, whole.width(), whole.height(), background.bytesPerLine(), background.format(),
                [](void* kept) { delete static_cast<QImage*>(kept); }, new QImage(background));
    part.setDevicePixelRatio(ratio);
    return part;
}

KRButton* AddButton(const QRectF& frame, KRButton::Action action, KRButton::Action rightAction,
                    LumoImageView* parView)
{
    auto* button = place(new KRButton, frame, parView);
    // The normal picture is in the first frame; the others are cut out when
    // the button first shows their state.
    button->setNormalImage(backgroundPart(parView->bgImage(), frame));
    const QPointer<LumoImageView> panel(parView);
    using State = LumoImageView::State;
    // A state the panel has no picture for shows a blank of the button's size.
    const auto part = [panel, frame](std::initializer_list<State> states) {
        for (State state : states)
            if (QImage image = panel ? panel->statePart(state, frame) : QImage(); !image.isNull())
                return image;
        return GetImageFromRect(QImage(), frame);
    };
    button->setHoverImage([part] { return part({State::Over}); });
    // Pressed and checked buttons show the Active picture, or the Down one
    // where a panel has no Active picture.
    button->setHightImage([part] { return part({State::Active, State::Down}); });
    button->setDisableImage([part] { return part({State::Disable}); });
    button->setFont(KRFont::systemFont(KRFont::kSmallSystemSize));
    button->setBtnTextAlignment(2);
    button->setAction(std::move(action));
    button->setRightAction(std::move(rightAction));
    return button;
}

KRButton* AddCheckBox(const QRectF& frame, KRButton::Action action, KRButton::Action rightAction,
                      LumoImageView* parView)
{
    KRButton* button = AddButton(frame, std::move(action), std::move(rightAction), parView);
    button->setIsCheckBox(true);
    return button;
}

namespace {
std::function<void()>& beforeFirstTextField()
{
    static std::function<void()> hook;
    return hook;
}

// A text field lays out its text as it is made: whatever text needs (the
// font configuration loading on a thread as the application starts) is
// waited for here, once.
void readyForText()
{
    if (auto hook = std::exchange(beforeFirstTextField(), nullptr))
        hook();
}

void styleField(KRTextField* field)
{
    field->setBgColor(Qt::transparent);
    field->setTextColor(Qt::white);
    field->setInsertionColor(Qt::white);
    field->setFont(KRFont::systemFont(12));
    field->setTextAlignment(0);
}
} // namespace

void setBeforeFirstTextField(std::function<void()> hook)
{
    beforeFirstTextField() = std::move(hook);
}

// Fields get their look before they are placed (and so polished): their
// style sheet is then set once.
KRTextField* AddTextField(const QRectF& frame, LumoImageView* parView)
{
    readyForText();
    auto* field = new KRTextField;
    styleField(field);
    field->setBordered(true);
    field->setEditable(true);
    return place(field, frame, parView);
}

KRTextField* AddLabTextField(const QRectF& frame, LumoImageView* parView)
{
    readyForText();
    auto* field = new KRTextField;
    styleField(field);
    field->setEditable(false);
    field->setBordered(false);
    field->setFocusPolicy(Qt::NoFocus);
    return place(field, frame, parView);
}

KRNumberTextField* AddNumTextField(const QRectF& frame, LumoImageView* parView, int32_t maxNum, int32_t minNum,
                                   int32_t maxLen, bool hasNeg)
{
    readyForText();
    auto* field = new KRNumberTextField;
    field->setBordered(false);
    field->setEditable(true);
    field->setBgColor(Qt::transparent);
    field->setTextColor(Qt::white);
    field->setInsertionColor(Qt::white);
    field->setNumChangeAction([parView](KRNumberTextField* sender) { parView->onNumTextChange(sender); });
    field->setMaxNum(maxNum);
    field->setMinNum(minNum);
    field->setMaxLenth(maxLen);
    field->setHasNegative(hasNeg);
    field->resetFormat();
    return place(field, frame, parView);
}

KRProgressBar* AddProBar(const QRectF& frame, KRProgressBar::Action changeAction, LumoImageView* parView,
                         const QImage& sliderImg, int32_t maxV, int32_t minV)
{
    auto* bar = place(new KRProgressBar, frame, parView);
    bar->setBarStyle(1);
    const QImage track = backgroundPart(parView->bgImage(), frame);
    bar->setBgImage(track);
    bar->setOverImage(track);
    bar->setIndicateImage(sliderImg);
    bar->setChangeAction(std::move(changeAction));
    bar->setMaxValue(double(maxV));
    bar->setMinValue(double(minV));
    return bar;
}

void setBtnNoanomaly(KRButton* button, const QString& imageName, LumoImageView* parView)
{
    if (!button || !parView || imageName.isEmpty())
        return;
    const QString png = QStringLiteral("png");
    button->setIsNoanomaly(true);
    button->setNormalImage(parView->getImageByName(imageName, QStringLiteral("Normal"), png));
    // The other states are decoded when the button first shows them.
    const auto state = [imageName, png](const QString& word) {
        return [name = QStringLiteral("%1_%2.%3").arg(imageName, word, png)] { return loadPicture(name); };
    };
    button->setHoverImage(state(QStringLiteral("Over")));
    button->setHightImage(state(QStringLiteral("Down")));
    button->setDisableImage(state(QStringLiteral("Disable")));
}

} // namespace MorvikAction
