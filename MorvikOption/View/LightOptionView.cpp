/*
 * Lets the user switch the mouse's light zones on or off and colour them, working on the light
 * fields of the profile that selProfile returns and redrawing the panel from those fields. Clicks
 * in the three selectors arrive in onSelectIndex, which stores the change and repaints; hover
 * signals and the tagged buttons take their own routes. m_currSelectedBtn sets the scope of an
 * edit: 0 means all zones, 1 to 5 a single light button. m_isFillData marks selections made by the
 * code itself, while m_hasSaved and m_mouseDiffers decide what OK, Apply and Cancel send.
 */
#include "LightOptionView.h"

#include "KRButton.h"
#include "KRCoords.h"
#include "KRImageView.h"
#include "KRLogger.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikTransport/SyncResult.h"
#include "PanelControls.h"
#include "PanelHost.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/Pictures.h"

#include <QJsonArray>

#include <algorithm>

namespace {

const MorvikArt::PanelGeometry& panelGeo()
{
    return MorvikAction::panelGeometry(QStringLiteral("LightOption"));
}

// A value that is not an array, or has other than four elements, gives an empty rectangle; an
// element that is not a number counts as 0.
QRectF rectOf(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return a.size() == 4 ? QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()) : QRectF();
}

// The order fixes the button numbers: entry 0 becomes light button 1. rightLightBtn (4) and
// leftLightBtn (5) must stay last, because selectedZone folds both into the last zone.
constexpr const char* kLightNames[] = {"logoLightBtn", "endLightBtn", "midLightBtn", "rightLightBtn", "leftLightBtn"};
constexpr int kColourCount = Morvik::kLightColourCount;
constexpr int kZoneCount = Morvik::kLightZoneCount;

} // namespace

void LightOptionView::initData()
{
    setImageByName(QStringLiteral("LightOption_Normal.png"));
    const QJsonArray over = panelGeo().root.value(QStringLiteral("overRects")).toArray();
    // The loop runs over the fixed array, not the JSON: at() yields an undefined value past the
    // end, so a short list leaves empty rectangles.
    for (size_t i = 0; i < m_overRects.size(); ++i)
        m_overRects[i] = rectOf(over.at(qsizetype(i)));
    const QJsonArray lines = panelGeo().root.value(QStringLiteral("lines")).toArray();
    for (size_t z = 0; z < m_lineRects.size(); ++z)
        m_lineRects[z] = rectOf(lines.at(qsizetype(z)).toObject().value(QStringLiteral("rect")));
}

void LightOptionView::initControls()
{
    const auto action = [this](KRButton* b) { buttonAction(b); };
    const auto& g = panelGeo();
    // The joining line lies under the buttons.
    m_lightLineImageView = new KRImageView(this);
    m_lightLineImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lightLineImageView->hide();

    m_lightSetp = new KRSetpPanelObj(this);
    for (int b = 0; b < kLightBtnCount; ++b) {
        KRButton* button = MorvikAction::addPanelButton(this, g, QLatin1String(kLightNames[b]), action);
        m_lightBtns[size_t(b)] = button;
        // The button's own picture is kept now, before refreshData runs setLightColor and replaces
        // it; showLightPicture needs it to show the light unlit again.
        m_lightCutOuts[size_t(b)] = button->normalImage();
        // Selector positions count from 1 in the order of adding, so the light in slot b is
        // reported as b + 1.
        m_lightSetp->addItem(button);
        connect(button, &KRButton::tipShowRequested, this, [this](KRButton* s) { setLightSelImage(s, true); });
        connect(button, &KRButton::tipHideRequested, this, [this](KRButton* s) { setLightSelImage(s, false); });
    }
    m_colorSetp = new KRSetpPanelObj(this);
    for (const MorvikArt::PanelControl& c : g.controls) {
        if (c.extra.value(QStringLiteral("style")).toString() != QLatin1String("swatch"))
            continue;
        // The slot comes from the control's colorIndex, not from its place in the geometry list,
        // so the list may be in another order. An index outside 0 to kColourCount - 1 is skipped.
        const int k = c.extra.value(QStringLiteral("colorIndex")).toInt();
        if (k >= 0 && k < kColourCount)
            m_colorBtns[size_t(k)] = MorvikAction::addPanelButton(this, g, c.name, action);
    }
    for (KRButton* button : m_colorBtns)
        m_colorSetp->addItem(button);
    m_onOffSetp = new KRSetpPanelObj(this);
    m_lightOnBtn = MorvikAction::addPanelButton(this, g, QStringLiteral("lightOnBtn"), action);
    m_lightOffBtn = MorvikAction::addPanelButton(this, g, QStringLiteral("lightOffBtn"), action);
    // On must be added before Off: onSelectIndex, fillBtnOnOff and displayColorBtn take position 1
    // as on and 2 as off.
    m_onOffSetp->addItem(m_lightOnBtn);
    m_onOffSetp->addItem(m_lightOffBtn);
    for (KRSetpPanelObj* setp : {m_lightSetp, m_colorSetp, m_onOffSetp})
        setp->setSetpDelegate(this);
    m_okBtn = MorvikAction::addPanelButton(this, g, QStringLiteral("okBtn"), action);
    m_cancelBtn = MorvikAction::addPanelButton(this, g, QStringLiteral("cancelBtn"), action);
    m_applyBtn = MorvikAction::addPanelButton(this, g, QStringLiteral("applyBtn"), action);

    // The marks lie over the mouse and let the pointer through; their
    // pictures are decoded when they are first shown (see showMark).
    auto mark = [this] {
        auto* view = new KRImageView(this);
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        view->hide();
        return view;
    };
    m_lightOverImg = mark();
    m_lightSelectedImg = mark();
    m_lightSelectedImg2 = mark();
}

void LightOptionView::showMark(KRImageView* mark, const QRectF& rect)
{
    // The hover mark and the selection marks have pictures of their own.
    if (mark->image().isNull())
        mark->setImage(MorvikAction::loadPicture(mark == m_lightOverImg ? QStringLiteral("Selected.png")
                                                                        : QStringLiteral("Selected_Normal.png")));
    // The rectangles are bottom-up, so the panel's height is needed to turn them into Qt's
    // top-down coordinates.
    mark->setGeometry(KRCoords::toQtPixels(rect, height()));
    mark->show();
    mark->raise();
}

void LightOptionView::refreshData()
{
    fillSettingData();
}

// Shows the profile in the controls without editing it: while the flag is up, onSelectIndex and
// both setters return at once, so a selection made here cannot write back or set m_hasSaved.
void LightOptionView::fillSettingData()
{
    m_isFillData = true;
    fillBtnOnOff();
    setLightColor();
    m_isFillData = false;
}

// The colour of each light button and the joining line of each zone, one
// picture per colour, decoded when first shown (a panel opens with five of
// the 35 colour pictures in view, and lines only for zones that are on).
QImage LightOptionView::lightColorPicture(int k, int b) const
{
    if (k < 0 || k >= kColourCount || b < 1 || b > kLightBtnCount)
        return {};
    // Both numbers in the file name count from 1, but k counts from 0: colour index 2 on button 4
    // loads "Light_Color3_Btn4.png".
    return MorvikAction::loadPicture(QStringLiteral("Light_Color%1_Btn%2.png").arg(k + 1).arg(b));
}

QImage LightOptionView::lineColorPicture(int k, int z) const
{
    if (k < 0 || k >= kColourCount || z < 0 || z >= kZoneCount)
        return {};
    // Here z counts from 0 as well, so both are raised by one: colour index 2 in zone 3 loads
    // "Line_Color3_Btn4.png".
    return MorvikAction::loadPicture(QStringLiteral("Line_Color%1_Btn%2.png").arg(k + 1).arg(z + 1));
}

// Maps the selected light button to its zone. With four zones, buttons 1 to 3 give 0 to 2, and
// buttons 4 and 5 both give 3 (5 - 1 = 4 is capped). With no button selected the result is -1, so
// callers check m_currSelectedBtn > 0 before they index with it.
int LightOptionView::selectedZone() const
{
    return std::min(m_currSelectedBtn - 1, kZoneCount - 1);
}

void LightOptionView::onSelectIndex(int n, int, KRSetpPanelObj* sender)
{
    if (m_isFillData)
        return;
    if (sender == m_lightSetp) {
        if (n == m_currSelectedBtn)
            return;
        // The new selection is stored first because the calls below read it. fillBtnOnOff then has
        // to precede displayColorBtn, which takes the on/off state from the selector and not from
        // the profile.
        m_currSelectedBtn = n;
        fillBtnOnOff();
        displayColorBtn();
        setLightColor();
        setLightSelNormalImage();
    } else if (sender == m_colorSetp) {
        KRLOG_DEBUG(QStringLiteral("Curr Color Setp %1").arg(n));
        // Selector positions start at 1 and colour indices at 0, so position 3 stores index 2.
        setBtnColorIndex(uint32_t(n - 1));
        setLightColor();
        m_hasSaved = true;
    } else if (sender == m_onOffSetp) {
        setBtnOnOff(n == 1);
        displayColorBtn();
        setLightColor();
        setLightSelNormalImage();
    }
}

// Writes one zone, or all of them when no light is selected. It leaves m_hasSaved to the caller,
// whereas setBtnOnOff sets it itself.
void LightOptionView::setBtnColorIndex(uint32_t k)
{
    if (m_isFillData)
        return;
    _Morvik_PROFILE& p = selProfile();
    if (m_currSelectedBtn > 0)
        p.lightColorIndexArr[selectedZone()] = k;
    else
        std::fill(std::begin(p.lightColorIndexArr), std::end(p.lightColorIndexArr), k);
}

void LightOptionView::setBtnOnOff(bool on)
{
    if (m_isFillData)
        return;
    m_hasSaved = true;
    _Morvik_PROFILE& p = selProfile();
    if (m_currSelectedBtn > 0)
        p.islightOnArr[selectedZone()] = on ? 1 : 0;
    else
        std::fill(std::begin(p.islightOnArr), std::end(p.islightOnArr), on ? 1u : 0u);
}

// Sets the on/off selector from the profile. With no light selected, one lit zone is enough: flags
// 0, 0, 1, 0 show as on.
void LightOptionView::fillBtnOnOff()
{
    const _Morvik_PROFILE& p = selProfile();
    const bool on = m_currSelectedBtn > 0 ? p.islightOnArr[selectedZone()] != 0
                                          : std::any_of(std::begin(p.islightOnArr), std::end(p.islightOnArr),
                                                        [](uint32_t v) { return v != 0; });
    // The old flag value is put back instead of false, because fillSettingData calls this with the
    // flag already up and still has work to do under it.
    const bool filling = m_isFillData;
    m_isFillData = true;
    m_onOffSetp->selectindex(on ? 1 : 2);
    m_isFillData = filling;
}

// Colours can be chosen only while the on/off selector stands at on. With a single light selected
// its stored colour is shown too; with all zones in scope no colour is picked here, since the
// zones may differ.
void LightOptionView::displayColorBtn()
{
    const bool on = m_onOffSetp->currentSetp() == 1;
    if (!on)
        m_colorSetp->resetSetp();
    for (KRButton* button : m_colorBtns)
        button->setIsEnable(on);
    if (m_currSelectedBtn > 0 && on) {
        // Showing the zone's colour is not a change.
        const bool filling = m_isFillData;
        m_isFillData = true;
        // Index 0 in the profile is position 1 in the selector.
        m_colorSetp->selectindex(int(selProfile().lightColorIndexArr[selectedZone()]) + 1);
        m_isFillData = filling;
    }
}

// Gives light button b (1 to 5) one picture for its normal, hover and pressed states, so the
// colour stays in view under the pointer. A null picture, from a zone that is off or a colour
// index out of range, brings back the button's own cut-out.
void LightOptionView::showLightPicture(int b, const QImage& picture)
{
    KRButton* button = m_lightBtns[size_t(b - 1)];
    const QImage& shown = picture.isNull() ? m_lightCutOuts[size_t(b - 1)] : picture;
    button->setNormalImage(shown);
    button->setHoverImage(shown);
    button->setHightImage(shown);
}

// Repaints the lights the current selection covers. For a single light only its zone is redrawn,
// as nothing else can have changed; with no selection every light is redrawn and the joining line
// hidden.
void LightOptionView::setLightColor()
{
    const _Morvik_PROFILE& p = selProfile();
    auto picture = [&](int zone, int b) {
        return p.islightOnArr[zone] ? lightColorPicture(int(p.lightColorIndexArr[zone]), b) : QImage();
    };
    if (m_currSelectedBtn > 0) {
        const int zone = selectedZone();
        if (m_currSelectedBtn <= 3) {
            showLightPicture(m_currSelectedBtn, picture(zone, m_currSelectedBtn));
        } else {
            // Buttons 4 and 5 share a zone, so both are repainted whichever was clicked.
            showLightPicture(4, picture(zone, 4));
            showLightPicture(5, picture(zone, 5));
        }
        setLineColor();
        return;
    }
    for (int zone = 0; zone < kZoneCount; ++zone)
        showLightPicture(zone + 1, picture(zone, zone + 1));
    // The loop above covers one button per zone, 1 to 4; button 5 takes its state from the last
    // zone.
    showLightPicture(5, picture(kZoneCount - 1, 5));
    m_lightLineImageView->hide();
}

// The line belongs to a single lit zone, so it is hidden when no light is selected or the zone is
// off. The check for 0 comes first because selectedZone would give -1.
void LightOptionView::setLineColor()
{
    const _Morvik_PROFILE& p = selProfile();
    if (m_currSelectedBtn == 0 || !p.islightOnArr[selectedZone()]) {
        m_lightLineImageView->hide();
        return;
    }
    const int zone = selectedZone();
    m_lightLineImageView->setImage(lineColorPicture(int(p.lightColorIndexArr[zone]), zone));
    m_lightLineImageView->setGeometry(KRCoords::toQtPixels(m_lineRects[size_t(zone)], height()));
    m_lightLineImageView->show();
    // Lowered on each showing so that the line stays beneath the buttons it joins.
    m_lightLineImageView->lower();
}

void LightOptionView::setLightSelNormalImage()
{
    if (m_currSelectedBtn == 0) {
        m_lightSelectedImg->hide();
        m_lightSelectedImg2->hide();
        return;
    }
    showMark(m_lightSelectedImg, m_overRects[size_t(selectedZone())]);
    // selectedZone gives 3 for buttons 4 and 5 alike, so the first mark lies on rectangle 3 and
    // the second takes rectangle 4.
    if (m_currSelectedBtn >= 4) {
        // Both side lights are the one zone: both are marked.
        showMark(m_lightSelectedImg2, m_overRects[4]);
    } else {
        m_lightSelectedImg2->hide();
    }
}

// Moves the hover mark to the light under the pointer. Light tags run from 150, so tag 152 gives
// rectangle 2; a null sender or a tag outside the five lights hides the mark.
void LightOptionView::setLightSelImage(KRButton* sender, bool show)
{
    const int index = sender ? sender->tag() - kFirstLightTag : -1;
    if (!show || index < 0 || index >= kLightBtnCount) {
        m_lightOverImg->hide();
        return;
    }
    showMark(m_lightOverImg, m_overRects[size_t(index)]);
}

void LightOptionView::writeLights()
{
    // A write that did not go through stays to be done: Apply tries again.
    m_mouseDiffers = true;
    if (MorvikAction::checkTransfer(this, MorvikAction::setCurrColorToDev(), tr("writing the lights")))
        m_hasSaved = false;
}

// The stored profile's lights back into the working copy (and nothing else:
// the working copy may hold button edits the main window has not applied).
void LightOptionView::restoreStoredLights()
{
    // Without a current profile there is nothing to restore from, and the working copy stays as it
    // is.
    const auto& profile = ProfieController::getShareProCon().currProfile();
    if (!profile)
        return;
    const _Morvik_PROFILE& stored = profile->profileData();
    _Morvik_PROFILE& p = selProfile();
    std::copy(std::begin(stored.islightOnArr), std::end(stored.islightOnArr), std::begin(p.islightOnArr));
    std::copy(std::begin(stored.lightColorIndexArr), std::end(stored.lightColorIndexArr),
              std::begin(p.lightColorIndexArr));
}

void LightOptionView::buttonAction(KRButton* sender)
{
    switch (sender->tag()) {
    case kOkTag: {
        // m_hasSaved governs only the transfer. The profile is stored below in either case,
        // because after a successful Apply the flag is down but the lights are not yet in the
        // profile.
        if (m_hasSaved)
            writeLights();
        ProfieController& controller = ProfieController::getShareProCon();
        if (const auto& profile = controller.currProfile()) {
            // Only the lights: the mouse has them now; button edits of the
            // working copy are the main window's to apply.
            _Morvik_PROFILE record = profile->profileData();
            const _Morvik_PROFILE& p = selProfile();
            std::copy(std::begin(p.islightOnArr), std::end(p.islightOnArr), std::begin(record.islightOnArr));
            std::copy(std::begin(p.lightColorIndexArr), std::end(p.lightColorIndexArr),
                      std::begin(record.lightColorIndexArr));
            profile->setProfileData(record);
            std::string why;
            if (!controller.saveToSys(&why))
                MorvikAction::checkTransfer(this, MorvikAction::saveFailure(why), tr("saving"));
        }
        MorvikAction::endPanelWindow(this, 1);
        break;
    }
    case kCancelTag:
        // After an Apply m_hasSaved may be down while the working copy still differs from the
        // stored profile, so either flag calls for the restore. It has to come before the transfer
        // below, which is meant to send the stored lights.
        if (m_hasSaved || m_mouseDiffers)
            restoreStoredLights();
        // Only an Apply has changed the mouse; put the stored lights back there.
        if (m_mouseDiffers)
            MorvikAction::checkTransfer(this, MorvikAction::setCurrColorToDev(), tr("writing the lights"));
        MorvikAction::endPanelWindow(this, 0);
        break;
    case kApplyTag:
        if (m_hasSaved)
            writeLights();
        break;
    default:
        break;  // the selectors handle their own buttons
    }
}
