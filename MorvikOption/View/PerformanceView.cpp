/*
 * Edits the DPI stages, the rate and three pointer speeds in the selected profile's working copy,
 * which OK stores. Filling the controls and reacting to them run through the same handlers, so
 * m_isFillData marks the program's own changes. The pointer sliders act on the system at once and
 * a stage change goes to the mouse at once; other DPI and rate changes reach it with the next
 * write. m_hasSaved records changes not yet stored, m_touched that the mouse or the system was
 * altered; either makes Cancel write the stored values back.
 */
#include "PerformanceView.h"

#include "KRButton.h"
#include "KRFont.h"
#include "KRLogger.h"
#include "KRMouseAction.h"
#include "KRNumberTextField.h"
#include "KRProgressBar.h"
#include "KRTextAlignment.h"
#include "KRTextField.h"
#include "MorvikCatalogues/TooltipManager.h"
#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikPalette.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikProfiles/SysPreferences.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikTransport/SyncResult.h"
#include "PanelControls.h"
#include "PanelHost.h"
#include "PanelKit/ControlFactory.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/Pictures.h"

#include <QPointer>

#include <algorithm>

namespace {

const MorvikArt::PanelGeometry& panelGeo()
{
    return MorvikAction::panelGeometry(QStringLiteral("Performance"));
}

// The order is the rate's number: poRate 0 is the first button and 3 the last. The step selector
// counts the same buttons from 1.
constexpr const char* kRateNames[] = {"rate125Btn", "rate250Btn", "rate500Btn", "rate1000Btn"};
// The boxes beside the pointer sliders that show their values, by slider.
constexpr std::pair<const char*, const char*> kSpeedValueNames[] = {
    {"doubleSpeedPro", "doubleSpeedVal"}, {"mouseSpeedPro", "mouseSpeedVal"}, {"scrSpeedPro", "scrSpeedVal"}};
// The system items in the order the panel keeps them.
constexpr int32_t kPointerItems[] = {kMouseSpeedItem, kScrollSpeedItem, kDoubleClickItem};

// DPI is held in hundreds here and in the profile: 16 stands for 1600 in the text field.
uint32_t clampDpi(uint32_t v)
{
    return std::clamp(v, PerformanceView::kMinDpi, PerformanceView::kMaxDpi);
}

// The mouse's code table covers 1..57: a stored 0 (or anything outside)
// would go out as a code the sensor does not have.
void clampDpiStages(_Morvik_PROFILE& p)
{
    for (int s = 0; s < Morvik::kDpiStageCount; ++s) {
        p.xSensArr[s] = clampDpi(p.xSensArr[s]);
        p.ySensArr[s] = clampDpi(p.ySensArr[s]);
    }
}

void setTooltip(KRButton* button, const char* tag)
{
    if (TooltipManager* tips = sysTooltip())
        if (const auto text = tips->getTooltip(tag))
            button->setToolTip(QString::fromStdString(*text));
}

} // namespace

void PerformanceView::initData()
{
    setImageByName(QStringLiteral("Performance_Normal.png"));
    // The system's values as the panel opens, kept for Cancel. Without a mouse action
    // m_openPointer stays empty and restoreOpenPointer does nothing.
    if (KRMouseAction* action = MorvikAction::selMouseAction()) {
        std::array<uint32_t, 3> values{};
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = action->getValueByType(kPointerItems[i]);
        m_openPointer = values;
        // Whatever ends the application while the panel is open, the system
        // gets its settings back.
        MorvikAction::addEndCleanup(this, [this] { restoreOpenPointer(); });
    }
    // The stored rate is taken as the one the mouse runs at, until a write or a notification says
    // otherwise.
    if (const auto& profile = ProfieController::getShareProCon().currProfile())
        m_mouseRate = profile->profileData().poRate;
}

void PerformanceView::initControls()
{
    const auto& g = panelGeo();
    const auto action = [this](KRButton* b) { buttonAction(b); };
    const auto barAction = [this](KRProgressBar* bar) { progessBarAction(bar); };
    // Takes the maximum before the minimum, as AddProBar does. The tag from the geometry file
    // decides what progessBarAction does with the slider; a control the file lacks gets 0.
    auto slider = [&](const char* name, const char* thumb, int maxV, int minV) {
        const MorvikArt::PanelControl* c = g.control(QLatin1String(name));
        KRProgressBar* bar = MorvikAction::AddProBar(g.rect(QLatin1String(name)), barAction, this,
                                                     MorvikAction::loadPicture(QLatin1String(thumb)), maxV, minV);
        bar->setObjectName(QLatin1String(name));
        bar->setProperty("tag", c ? c->tag : 0);
        // Whole steps only: a drag reports each step once.
        bar->setCalcuPosType(1);
        return bar;
    };
    m_dpiLevelPro = slider("dpiLevelPro", "Slider1.png", 3, 0);
    m_doubleSpeedPro = slider("doubleSpeedPro", "Slider2.png", 10, 1);
    m_mouseSpeedPro = slider("mouseSpeedPro", "Slider2.png", 10, 1);
    m_scrSpeedPro = slider("scrSpeedPro", "Slider2.png", 10, 1);
    for (const auto& [sliderName, valueName] : kSpeedValueNames) {
        KRTextField* value = MorvikAction::AddLabTextField(g.rect(QLatin1String(valueName)), this);
        value->setObjectName(QLatin1String(valueName));
        value->setTextAlignment(KRTextAlignmentCenter);
        value->setTextColor(MorvikPalette::text());
        value->setFont(KRFont::systemFont(12));
        // Found by object name, so the sliders above must exist and be named before this loop
        // runs.
        m_speedVals[findChild<KRProgressBar*>(QLatin1String(sliderName))] = value;
    }
    // An empty picture name gives a null image from loadPicture, so this bar has no thumb picture.
    m_dpiPro = slider("dpiPro", "", int(kMaxDpi), int(kMinDpi));
    m_dpiPro->setBarStyle(2);
    m_dpiPro->setIndicateImage(QImage());
    // The filled part of the DPI bar is in the first frame: only its part of
    // the Over picture is taken, not the whole picture.
    m_dpiPro->setOverImage(statePart(State::Over, g.rect(QStringLiteral("dpiPro"))));
    m_dpiPro->setIsConImage(true);

    m_rateSetp = new KRSetpPanelObj(this);
    for (size_t i = 0; i < m_rateBtns.size(); ++i) {
        m_rateBtns[i] = MorvikAction::addPanelButton(this, g, QLatin1String(kRateNames[i]), action);
        // Added in the order of kRateNames: onSelectIndex turns the position back into the rate
        // number.
        m_rateSetp->addItem(m_rateBtns[i]);
    }
    m_rateSetp->setSetpDelegate(this);
    m_oneScreenBtn = MorvikAction::addPanelButton(this, g, QStringLiteral("oneScreenBtn"), action, true);
    m_okBtn = MorvikAction::addPanelButton(this, g, QStringLiteral("okBtn"), action);
    m_cancelBtn = MorvikAction::addPanelButton(this, g, QStringLiteral("cancelBtn"), action);
    m_applyBtn = MorvikAction::addPanelButton(this, g, QStringLiteral("applyBtn"), action);
    m_reDefBtn = MorvikAction::addPanelButton(this, g, QStringLiteral("reDefBtn"), action);

    // The field works in full DPI, the slider in hundreds, hence the factor 100 on both limits.
    m_dpiTxt = MorvikAction::AddNumTextField(g.rect(QStringLiteral("dpiTxt")), this, int32_t(kMaxDpi * 100),
                                             int32_t(kMinDpi * 100), 4, false);
    m_dpiTxt->setTextAlignment(KRTextAlignmentCenter);
    m_dpiTxt->setFont(KRFont::systemFont(19));
    // The value counts when it is complete (Return or leaving the field):
    // taken per keystroke, "1" of "1234" would already be set and shown as 100.
    connect(m_dpiTxt, &QLineEdit::editingFinished, this, [this] { applyDpiField(); });

    setTooltip(m_oneScreenBtn, "ONE SCREEN AT TIME");
    setTooltip(m_applyBtn, "Apply");
    setTooltip(m_okBtn, "OK");
    setTooltip(m_cancelBtn, "Cancel");
    setTooltip(m_reDefBtn, "RESET TO DEFAULT");
}

void PerformanceView::refreshData()
{
    ProfieController::getShareProCon().refreshSelProfileFromData();
    fillSettingData();
}

// Shows the working copy in the controls and counts it as unchanged. A caller whose values differ
// from the stored ones, such as the reset, must set m_hasSaved again afterwards.
void PerformanceView::fillSettingData()
{
    const _Morvik_PROFILE& p = selProfile();
    m_isFillData = true;
    m_hasSaved = false;
    m_dpiLevelPro->setCurrentPos(activeStage());
    m_doubleSpeedPro->setCurrentPos(p.doubleSpeed);
    m_mouseSpeedPro->setCurrentPos(p.acceler);
    m_scrSpeedPro->setCurrentPos(p.srcSpeed);
    for (const auto& entry : m_speedVals)
        showSpeedValue(entry.first);
    // From the rate number to the selector's count from 1: 0 selects 1, and a stored 7 is held to
    // 3 and selects 4.
    m_rateSetp->selectindex(int(std::min<uint32_t>(p.poRate, 3)) + 1);
    m_oneScreenBtn->setChecked(ProfieController::getShareProCon().isOSD());
    fillDPIData();
    m_isFillData = false;
}

// Held inside the stage arrays, so a stored stage number past the end picks the last stage instead
// of reading beyond them.
uint32_t PerformanceView::activeStage() const
{
    return std::min<uint32_t>(selProfile().currSelectDPI, Morvik::kDpiStageCount - 1);
}

// The field and the bar show one number for both axes, the larger: x 8 and y 16 give 16 on the bar
// and 1600 in the field. Showing it does not alter the profile.
void PerformanceView::fillDPIData()
{
    // Put back at the end rather than cleared, because fillSettingData calls this with the flag
    // already set.
    const bool filling = m_isFillData;
    m_isFillData = true;
    const _Morvik_PROFILE& p = selProfile();
    const uint32_t s = activeStage();
    const uint32_t v = clampDpi(std::max(std::max(p.xSensArr[s], 1u), std::max(p.ySensArr[s], 1u)));
    m_dpiTxt->setIntValue(int32_t(v * 100));
    m_dpiPro->setCurrentPos(v);
    m_isFillData = filling;
}

// Sets the active stage in hundreds; -1 leaves that axis as it is. Other negatives are raised to 0
// before the conversion to unsigned, where they would otherwise become huge and clamp to the
// maximum instead of the minimum.
void PerformanceView::setDPIData(int32_t x, int32_t y)
{
    _Morvik_PROFILE& p = selProfile();
    const uint32_t s = activeStage();
    if (x != -1)
        p.xSensArr[s] = clampDpi(uint32_t(std::max(x, 0)));
    if (y != -1)
        p.ySensArr[s] = clampDpi(uint32_t(std::max(y, 0)));
    fillDPIData();
    m_hasSaved = true;
}

KRProgressBar* PerformanceView::speedPro(int tag) const
{
    switch (tag) {
    case kDoubleSpeedTag: return m_doubleSpeedPro;
    case kMouseSpeedTag: return m_mouseSpeedPro;
    case kScrSpeedTag: return m_scrSpeedPro;
    default: return nullptr;
    }
}

// A tag that belongs to no speed slider gives a null bar, which is not in the map, and so a null
// box.
KRTextField* PerformanceView::speedValueLab(int tag) const
{
    const auto it = m_speedVals.find(speedPro(tag));
    return it == m_speedVals.end() ? nullptr : it->second;
}

// The DPI and stage sliders have no box in the map and are passed over.
void PerformanceView::showSpeedValue(const KRProgressBar* bar)
{
    if (const auto it = m_speedVals.find(bar); it != m_speedVals.end())
        it->second->setText(QString::number(int(bar->currentPos())));
}

void PerformanceView::progessBarAction(KRProgressBar* bar)
{
    // Before the fill check, so the number beside the slider also follows changes the program
    // makes.
    showSpeedValue(bar);
    if (m_isFillData)
        return;
    const auto p = static_cast<uint32_t>(bar->currentPos());
    _Morvik_PROFILE& profile = selProfile();
    m_hasSaved = true;
    switch (bar->property("tag").toInt()) {
    case kDpiLevelTag: {
        // Stored first: writeStage, fillDPIData and activeStage below read the stage from the
        // profile.
        profile.currSelectDPI = std::min<uint32_t>(p, Morvik::kDpiStageCount - 1);
        writeStage();
        fillDPIData();
        const uint32_t s = activeStage();
        MorvikAction::sendDPiChangeToDaemon(int32_t(s), int32_t(clampDpi(profile.xSensArr[s])),
                                            int32_t(clampDpi(profile.ySensArr[s])));
        break;
    }
    // The pointer speeds take effect while the user drags. m_touched makes Cancel put the opening
    // values back.
    case kDoubleSpeedTag:
        profile.doubleSpeed = p;
        MorvikAction::setSysPreSettingValue(p, kDoubleClickItem);
        m_touched = true;
        break;
    case kMouseSpeedTag:
        profile.acceler = p;
        MorvikAction::setSysPreSettingValue(p, kMouseSpeedItem);
        m_touched = true;
        break;
    case kScrSpeedTag:
        profile.srcSpeed = p;
        MorvikAction::setSysPreSettingValue(p, kScrollSpeedItem);
        m_touched = true;
        break;
    case kDpiTag:
        // One slider sets both axes. Only the working copy changes here; the mouse gets it with
        // the next write.
        setDPIData(int32_t(p), int32_t(p));
        break;
    }
}

void PerformanceView::onNumTextChange(KRNumberTextField*)
{
    // Typing is not yet a value: see applyDpiField.
}

// Rounds down to whole hundreds for both axes: 1234 becomes 12, and the field then reads 1200. An
// empty field is ignored.
void PerformanceView::applyDpiField()
{
    if (m_isFillData || m_dpiTxt->text().isEmpty())
        return;
    const int32_t value = std::clamp<int32_t>(m_dpiTxt->intValue(), int32_t(kMinDpi * 100), int32_t(kMaxDpi * 100));
    const uint32_t s = activeStage();
    const int32_t hundreds = value / 100;
    // Leaving the field unchanged is not a change.
    if (uint32_t(hundreds) == selProfile().xSensArr[s] && uint32_t(hundreds) == selProfile().ySensArr[s]) {
        // Filled again although nothing changed: with the stage at 12, a typed 1234 must go back
        // to 1200.
        fillDPIData();
        return;
    }
    setDPIData(hundreds, hundreds);
}

void PerformanceView::onSelectIndex(int newIndex, int oldIndex, KRSetpPanelObj*)
{
    KRLOG_DEBUG(QStringLiteral("Curr Color Setp %1").arg(newIndex));
    // Kept even while filling, so the working copy agrees with the button shown. m_mouseRate
    // stays, as the mouse has not been given this rate yet.
    selProfile().poRate = uint32_t(newIndex - 1);
    // Filling the panel (or following the mouse) is not a change.
    if (m_isFillData)
        return;
    m_hasSaved = true;
    // An old index of 0 or less means no button was selected before, and the daemon is not told.
    if (oldIndex > 0)
        MorvikAction::sendRateChangeToDaemon(newIndex - 1);
}

void PerformanceView::writeSettings()
{
    // Before the transfer, and on OK also before the profile is stored, so both get stages within
    // range.
    clampDpiStages(selProfile());
    MorvikAction::checkTransfer(this, MorvikAction::setCurrSettingToDev(), tr("writing the DPI stages and the rate"));
    // From here on writeStage sends this rate along with a stage change.
    m_mouseRate = selProfile().poRate;
    m_touched = true;
}

// The settings byte carries the rate too: it goes out with the rate the
// mouse runs at, not one chosen here and not applied yet.
void PerformanceView::writeStage()
{
    MorvikAction::SyncJob job{selProfile(), ProfieController::getShareProCon().currFWProfileIndex()};
    // With the mouse at rate 3 and rate 1 chosen but not applied, moving the stage slider still
    // sends 3.
    job.record.poRate = m_mouseRate;
    MorvikAction::checkTransfer(this, MorvikAction::Job::setDPILevelToDev(job), tr("writing the DPI stage"));
    m_touched = true;
}

// Puts back the system's pointer speeds as they were when the panel opened, including any that
// Apply has made effective since. The three values are set first and then applied together.
void PerformanceView::restoreOpenPointer()
{
    if (!m_openPointer)
        return;
    for (size_t i = 0; i < m_openPointer->size(); ++i)
        MorvikAction::setSysPreSettingValue((*m_openPointer)[i], kPointerItems[i]);
    MorvikAction::applySysPreSettingToDef();
}

// Takes over only the fields this panel edits, so the profile's other contents survive a reset.
// Nothing is sent from here; the caller writes to the mouse and the system.
void PerformanceView::reDefPro()
{
    ProfieController& controller = ProfieController::getShareProCon();
    const auto def = controller.defaultProfile();
    // Without a default profile the values of an empty record are used; writeSettings then brings
    // the DPI stages into range.
    const _Morvik_PROFILE d = def ? def->profileData() : _Morvik_PROFILE{};
    _Morvik_PROFILE& p = selProfile();
    p.currSelectDPI = d.currSelectDPI;
    p.doubleSpeed = d.doubleSpeed;
    p.acceler = d.acceler;
    p.srcSpeed = d.srcSpeed;
    p.poRate = d.poRate;
    std::copy(std::begin(d.xSensArr), std::end(d.xSensArr), std::begin(p.xSensArr));
    std::copy(std::begin(d.ySensArr), std::end(d.ySensArr), std::begin(p.ySensArr));
    fillSettingData();
}

void PerformanceView::buttonAction(KRButton* sender)
{
    ProfieController& controller = ProfieController::getShareProCon();
    switch (sender->tag()) {
    case kOkTag:
        // The write comes before the save because it also clamps the stages. Apply does not clear
        // m_hasSaved, so OK after Apply writes once more.
        if (m_hasSaved)
            writeSettings();
        controller.saveSelProfileToData();
        MorvikAction::applySysPreSettingToDef();
        // A failed save is reported, and the panel closes all the same.
        if (std::string why; !controller.saveToSys(&why))
            MorvikAction::checkTransfer(this, MorvikAction::saveFailure(why), tr("saving"));
        // The new pointer settings are meant to stay now; with the cleanup left in place, the end
        // of the application would bring the old ones back.
        MorvikAction::removeEndCleanup(this);
        MorvikAction::endPanelWindow(this, 1);
        break;
    case kCancelTag:
        // After Apply m_touched is set, so Cancel takes back what Apply sent too. With neither
        // flag set, nothing is written.
        if (m_hasSaved || m_touched) {
            // Reloaded before the write below, which sends whatever the working copy holds.
            controller.refreshSelProfileFromData();
            restoreOpenPointer();
            writeSettings();
        }
        MorvikAction::removeEndCleanup(this);
        MorvikAction::endPanelWindow(this, 0);
        break;
    case kApplyTag:
        // Reaches the mouse and the system but is not stored. The end cleanup stays, so leaving
        // without OK still restores the pointer speeds.
        writeSettings();
        MorvikAction::applySysPreSettingToDef();
        break;
    case kReDefTag: {
        reDefPro();
        // The defaults differ from what is stored until OK: Cancel must undo them.
        m_hasSaved = true;
        writeSettings();
        const _Morvik_PROFILE& p = selProfile();
        // The reset filled the sliders with m_isFillData set, and their handler leaves the system
        // alone then, so the speeds are set here.
        MorvikAction::setSysPreSettingValue(p.doubleSpeed, kDoubleClickItem);
        MorvikAction::setSysPreSettingValue(p.acceler, kMouseSpeedItem);
        MorvikAction::setSysPreSettingValue(p.srcSpeed, kScrollSpeedItem);
        break;
    }
    default:
        break;  // sliders, rates and the display check box act on their own
    }
}

void PerformanceView::initNotify()
{
    // A second registration would overwrite the tokens in m_observers, and deallocNotify could no
    // longer remove the first ones.
    if (m_observing)
        return;
    auto& center = KRNotificationCenter::defaultCenter();
    // A call hopping threads can arrive after the panel is gone; the pointer is null then and the
    // handler is skipped.
    QPointer<PerformanceView> self(this);
    // Posted by the main window on the main thread; hop there anyway.
    auto onMain = [self](void (PerformanceView::*handler)(const KRNotification&)) {
        return [self, handler](const KRNotification& n) {
            // On the panel's own thread this calls straight through; from another it is queued,
            // with the notification held by value until it runs.
            QMetaObject::invokeMethod(
                self.data(), [self, handler, n] { if (self) (self.data()->*handler)(n); }, Qt::AutoConnection);
        };
    };
    m_observers[0] = center.addObserver(Morvik::Notify::kNotify_DPIChange, onMain(&PerformanceView::dpiChangePro));
    m_observers[1] = center.addObserver(Morvik::Notify::kNotify_FWRateChange, onMain(&PerformanceView::rateChangePro));
    m_observing = true;
}

void PerformanceView::deallocNotify()
{
    if (!m_observing)
        return;
    for (auto token : m_observers)
        KRNotificationCenter::defaultCenter().removeObserver(token);
    m_observing = false;
}

void PerformanceView::deallocData()
{
    deallocNotify();
}

// Follows a DPI change made elsewhere. The stage goes in first because setDPIData writes to the
// active one: stage 2 with 16 and -1 sets x of stage 2 to 16 and leaves its y. The change counts
// as unsaved.
void PerformanceView::dpiChangePro(const KRNotification& n)
{
    selProfile().currSelectDPI = uint32_t(std::clamp(n.intValue("value1"), 0, Morvik::kDpiStageCount - 1));
    m_dpiLevelPro->setCurrentPos(activeStage());
    setDPIData(n.intValue("value2"), n.intValue("value3"));
}

void PerformanceView::rateChangePro(const KRNotification& n)
{
    const int32_t index = n.objectInt();
    // A number outside the four buttons is dropped, before it can reach m_mouseRate and be sent
    // back to the mouse.
    if (index < 0 || index > 3)
        return;
    // The mouse runs at that rate now.
    m_mouseRate = uint32_t(index);
    // Under the flag, onSelectIndex takes the rate into the working copy but neither marks a
    // change nor reports it to the daemon again.
    m_isFillData = true;
    m_rateSetp->selectindex(index + 1);
    m_isFillData = false;
}
