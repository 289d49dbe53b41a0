/*
 * Runs a panel's life cycle and paints its background. The Made wrapper calls runCreation and
 * runDestruction, event turns changes of parent into initNotify and deallocNotify, and m_notified
 * keeps those two in pairs. The state pictures are held either as file names, loaded on request,
 * or as images given outright, and get and statePart hide the difference from the controls.
 */
#include "LumoImageView.h"

#include "Accessibility/ViewAccessible.h"
#include "KRCoords.h"
#include "PanelKit/Backgrounds.h"
#include "PanelKit/ControlFactory.h"
#include "PanelKit/PictureParts.h"
#include "PanelKit/Pictures.h"

#include <QEvent>
#include <QPainter>

LumoImageView::LumoImageView(QWidget* parent) : QWidget(parent) {}

LumoImageView::~LumoImageView() = default;

// Called from Made's constructor, when the panel's own overrides are already in effect; from this
// class's constructor the empty base steps would run instead. The size is set first so that the
// steps can use height() to place bottom-up rectangles.
void LumoImageView::runCreation(const QRect& frame)
{
    resize(frame.size());
    m_frmHeight = int32_t(frame.height());
    m_bgColor = Qt::transparent;
    MorvikAccess::install();
    initData();
    initControls();
    refreshData();
}

// Runs from Made's destructor, while the panel's overrides can still be called. m_destroyed makes
// a second call harmless and stops event from starting notifications again; a panel still placed
// in a parent gets its deallocNotify here.
void LumoImageView::runDestruction()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    if (m_notified) {
        m_notified = false;
        deallocNotify();
    }
    m_bgImage = QImage();
    m_overImage = m_downImage = m_disableImage = m_activeImage = StatePicture();
    deallocData();
}

bool LumoImageView::event(QEvent* event)
{
    // Qt announces a move only once it is done (no "about to change" for
    // plain widgets): the panel stops observing for its old place first,
    // then starts for the new one.
    if (event->type() == QEvent::ParentChange && !m_destroyed) {
        // A move from one parent to another runs both blocks, the first placing only the second,
        // and removal from a parent only the first.
        if (m_notified) {
            m_notified = false;
            deallocNotify();
        }
        if (parentWidget()) {
            m_notified = true;
            initNotify();
        }
    }
    return QWidget::event(event);
}

// "LightOption_Normal.png" gives "LightOption" and "png". The extension is cut at the last dot and
// the base at the first underscore, so "A_B_C.png" gives "A". A dot in first place does not count
// as the start of an extension.
std::pair<QString, QString> LumoImageView::splitPictureName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    const QString ext = dot > 0 ? fileName.mid(dot + 1) : QString();
    const qsizetype underscore = stem.indexOf(u'_');
    return {underscore >= 0 ? stem.left(underscore) : stem, ext};
}

QString LumoImageView::pictureNameForState(const QString& fileName, const QString& stateWord)
{
    const auto [base, ext] = splitPictureName(fileName);
    // All three parts go into one arg call, so a percent sign in a file name is not taken for a
    // place marker.
    return QStringLiteral("%1_%2.%3").arg(base, stateWord, ext);
}

void LumoImageView::setImageByName(const QString& fileName)
{
    if (!fileName.isEmpty())
        setImageByName(fileName, MorvikAction::loadBackground(fileName));
}

void LumoImageView::setImageByName(const QString& fileName, QImage background)
{
    if (fileName.isEmpty())
        return;
    // The background is drawn in the first frame; the other states wait
    // until a control shows them.
    m_bgImage = std::move(background);
    MorvikAction::setOpaqueWhenCovered(this, m_bgImage);
    // Storing a name with an empty image also drops a picture given earlier through
    // setStatePictures.
    m_overImage = {pictureNameForState(fileName, QStringLiteral("Over")), {}};
    m_downImage = {pictureNameForState(fileName, QStringLiteral("Down")), {}};
    m_disableImage = {pictureNameForState(fileName, QStringLiteral("Disable")), {}};
    m_activeImage = {pictureNameForState(fileName, QStringLiteral("Active")), {}};
    update();
}

QImage LumoImageView::StatePicture::get() const
{
    // The name wins when there is one; the image counts only for pictures given outright.
    return name.isEmpty() ? image : MorvikAction::loadPicture(name);
}

QImage LumoImageView::statePart(State state, const QRectF& frame) const
{
    const StatePicture& picture = state == State::Over      ? m_overImage
                                  : state == State::Down    ? m_downImage
                                  : state == State::Disable ? m_disableImage
                                                            : m_activeImage;
    if (!picture.name.isEmpty())
        return MorvikAction::loadPicturePart(picture.name, frame);
    return picture.image.isNull() ? QImage() : MorvikAction::GetImageFromRect(picture.image, frame);
}

QImage LumoImageView::getImageByName(const QString& baseName, const QString& tag, const QString& exeStr) const
{
    return MorvikAction::loadPicture(QStringLiteral("%1_%2.%3").arg(baseName, tag, exeStr));
}

// The names are left empty on purpose: that is what makes get and statePart use the images.
void LumoImageView::setStatePictures(QImage bg, QImage over, QImage down, QImage disable, QImage active)
{
    m_bgImage = std::move(bg);
    m_overImage = {{}, std::move(over)};
    m_downImage = {{}, std::move(down)};
    m_disableImage = {{}, std::move(disable)};
    m_activeImage = {{}, std::move(active)};
    update();
}

void LumoImageView::setBgColor(const QColor& color)
{
    m_bgColor = color;
    update();
}

void LumoImageView::onNumTextChange(KRNumberTextField*) {}

void LumoImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bgColor.alpha() > 0)
        painter.fillRect(rect(), m_bgColor);
    if (m_bgImage.isNull())
        return;
    // The picture's lower-left corner sits on the panel's origin.
    const QRectF bottomUp(QPointF(0, 0), m_bgImage.deviceIndependentSize());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(KRCoords::toQt(bottomUp, height()).topLeft(), m_bgImage);
    MorvikAction::releaseKeptPagesAfterFrame();
}
