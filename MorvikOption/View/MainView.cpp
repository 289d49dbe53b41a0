// The main window: life cycle, controls and the window's own buttons.
#include "MainView.h"

#include "KRAction.h"
#include "KRActionUI.h"
#include "KRCoords.h"
#include "KRDistributedCenter.h"
#include "KRFont.h"
#include "KRImageView.h"
#include "KRLogger.h"
#include "KRNoTitleWindow.h"
#include "KRTextField.h"
#include "MacroStepListSpare.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikCatalogues/TooltipManager.h"
#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikPalette.h"
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikProfiles/SysPreferences.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikRuntime/Resources.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "UnappliedQuestion.h"
#include "PanelKit/ControlFactory.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/LoadView.h"
#include "PanelKit/NeedSave.h"
#include "PanelKit/Pictures.h"
#include "PanelKit/PopView.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QMouseEvent>
#include <QUrl>

#include <functional>
#include <utility>

#ifndef MORVIK_WEBSITE_URL
// A build can define its own address beforehand. webSiteAddress() returns this one when the stored
// preference is absent or rejected.
#define MORVIK_WEBSITE_URL "https://www.zenvar.com/"
#endif

namespace {

// One named geometry supplies the frames by tag and by name, the picture names of the mouse
// buttons and the height of the drag band, so a tag or name used below has to exist in it.
const MorvikArt::PanelGeometry& mainGeometry()
{
    return MorvikAction::panelGeometry(QStringLiteral("MainView"));
}

// Tooltip keys of the window's buttons: the English text, which the
// tooltip catalogue translates.
struct ButtonTip {
    int tag;
    const char* tooltip;
};
// Each string is both the key for the catalogue lookup and the text shown when the lookup finds
// nothing, so editing one changes both. Tags 104 to 108 are the five profile buttons. The mouse
// buttons, 121 to 128, have no entry here, and initTooltip() handles the menu button separately.
constexpr ButtonTip kTooltips[] = {
    {MainView::kTagReset, "Reset this profile to system default."},
    {MainView::kTagHome, "Go to Zenvar Website"},
    {MainView::kTagHelp, "Open the help docuement."},
    {MainView::kTagClose, "Close"},
    {104, "Switch to profile 1 page."},
    {105, "Switch to profile 2 page."},
    {106, "Switch to profile 3 page."},
    {107, "Switch to profile 4 page."},
    {108, "Switch to profile 5 page."},
    {MainView::kTagNormalMode, "Switch to Normal LED Control Mode"},
    {MainView::kTagBattleMode, "Switch to Battle LED Mode"},
    {MainView::kTagLightOption, "LED configuration."},
    {MainView::kTagMacro, "Open Macro editor"},
    {MainView::kTagSetting, "Advanced mouse configuration."},
    {MainView::kTagTKey, "Macro Function"},
    {MainView::kTagSingle, "Single Key Function"},
    {MainView::kTagDefault, "Default Button Function"},
    {MainView::kTagLaunch, "Applictaion Launcher Function"},
    {MainView::kTagApply, "Apply"},
    {MainView::kTagOk, "OK"},
    {MainView::kTagCancel, "Cancel"},
};

// Holds back the window system's close of the window (its close button,
// Alt+F4) while `holdBack` says so, and runs `instead` after it.
class CloseGuard : public QObject {
public:
    CloseGuard(QObject* parent, std::function<bool()> holdBack, std::function<void()> instead)
        : QObject(parent), m_holdBack(std::move(holdBack)), m_instead(std::move(instead))
    {
        setObjectName(QStringLiteral("closeGuard"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !m_holdBack())
            return QObject::eventFilter(watched, event);
        event->ignore();
        QMetaObject::invokeMethod(this, m_instead, Qt::QueuedConnection);
        return true;
    }

private:
    std::function<bool()> m_holdBack;
    std::function<void()> m_instead;
};

} // namespace

// ---- life cycle ----

void MainView::initData()
{
    setImageByName(QStringLiteral("MainView_Normal.png"));
    // The loading overlay covers this window's content.
    MorvikAction::setLoadViewHost(this);
    KRAction::setLoggerArcLevel();
    KRAction::setLoggerHasFile(true);
    isOutPlus = false;
    MorvikAction::getSysPath();
    TooltipManager::shareTooltipManager();
    MorvikAction::initMenuList();
    ProfieController::getShareProCon();
    // Listening starts before checkListenDev() is asked. initControls() uses the answer to decide
    // whether the mouse can be asked for its active profile.
    MorvikAction::startListenDev();
    // Nothing is written to the mouse, and the system's pointer settings are
    // not captured, before the mouse is known to be there.
    isDevOnTag = MorvikAction::checkListenDev();
    LochelpPath = QString::fromStdString(MorvikAction::resourcePath("Help/Information_en.html").string());
    for (const char* name : {"BtnFunType_D.png", "BtnFunType_S.png", "BtnFunType_T.png", "BtnFunType_L.png"})
        selTagImageArrs.push_back(MorvikAction::loadPicture(QString::fromLatin1(name)));
}

// The tag only finds the frame here; initControls() stores it in the button afterwards. Clicks of
// both kinds come back to this window, where buttonAction() tells the buttons apart by that stored
// tag.
KRButton* MainView::makeButton(int tag)
{
    const QRectF frame = mainGeometry().rectByTag(tag);
    return MorvikAction::AddButton(
        frame, [this](KRButton* b) { buttonAction(b); }, [this](KRButton* b) { buttonRightAction(b); }, this);
}

void MainView::initControls()
{
    // In tag order; each button's object name is its field's, so the
    // window's controls can be found by name.
    const struct {
        KRButton** field;
        const char* name;
    } byTag[] = {
        {&reDefBtn, "reDefBtn"}, {&homeBtn, "homeBtn"}, {&helpBtn, "helpBtn"}, {&closeBtn, "closeBtn"},
        {&profile1Btn, "profile1Btn"}, {&profile2Btn, "profile2Btn"}, {&profile3Btn, "profile3Btn"},
        {&profile4Btn, "profile4Btn"}, {&profile5Btn, "profile5Btn"}, {&normalModeBtn, "normalModeBtn"},
        {&battleModeBtn, "battleModeBtn"}, {&lightOptionBtn, "lightOptionBtn"}, {&macroBtn, "macroBtn"},
        {&settingBtn, "settingBtn"}, {&tkeyBtn, "tkeyBtn"}, {&singleBtn, "singleBtn"}, {&defaultBtn, "defaultBtn"},
        {&launchProBtn, "launchProBtn"}, {&applyBtn, "applyBtn"}, {&okBtn, "okBtn"}, {&cancelBtn, "cancelBtn"},
        {&leftClickBtn, "leftClickBtn"}, {&middleClickBtn, "middleClickBtn"}, {&rightBtn, "rightBtn"},
        {&left1Btn, "left1Btn"}, {&left2Btn, "left2Btn"}, {&dpiUpBtn, "dpiUpBtn"}, {&dpiDownBtn, "dpiDownBtn"},
        {&right1Btn, "right1Btn"}, {&menuBtn, "menuBtn"},
    };
    int tag = kTagReset;
    for (const auto& entry : byTag) {
        KRButton*& button = *entry.field;
        button = makeButton(tag);
        button->setTag(tag);
        button->setObjectName(QLatin1String(entry.name));
        ++tag;
    }
    MorvikAction::prepareStepListWhenPointedAt(macroBtn);
    // The mouse buttons show pictures of their own, shaped as the buttons.
    for (int t = kTagMouseFirst; t <= kTagMouseLast; ++t) {
        const MorvikArt::PanelControl* c = mainGeometry().controlByTag(t);
        auto* button = *byTag[t - kTagReset].field;
        if (c)
            MorvikAction::setBtnNoanomaly(button, c->extra.value(QStringLiteral("picture")).toString(), this);
    }

    // The assignment display: badge, caption, and which button it shows.
    btnSelTagImageView = new KRImageView(this);
    btnSelTagImageView->setGeometry(KRCoords::toQtPixels(mainGeometry().rect(QStringLiteral("btnSelTagImageView")), height()));
    btnSelTagCaptionTxt = MorvikAction::AddLabTextField(mainGeometry().rect(QStringLiteral("btnSelTagCaptionTxt")), this);
    btnSelTagCaptionTxt->setFont(KRFont::fontWithName(QStringLiteral("Arial"), 16));
    buttonNameTxt = MorvikAction::AddLabTextField(mainGeometry().rect(QStringLiteral("buttonNameTxt")), this);
    buttonNameTxt->setTextColor(QColor(0xc8, 0xc8, 0xcc));
    btnSelImageView = new KRImageView(this);  // the ring of the selected button (setSelImage)
    const std::pair<QWidget*, const char*> display[] = {{btnSelTagImageView, "btnSelTagImageView"},
                                                         {btnSelTagCaptionTxt, "btnSelTagCaptionTxt"},
                                                         {buttonNameTxt, "buttonNameTxt"},
                                                         {btnSelImageView, "btnSelImageView"}};
    for (const auto& [w, name] : display) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->setObjectName(QLatin1String(name));
    }

    profileStep = new KRSetpPanelObj(this);
    profileStep->setObjectName(QStringLiteral("profileStep"));
    for (KRButton* b : {profile1Btn, profile2Btn, profile3Btn, profile4Btn, profile5Btn})
        profileStep->addItem(b);
    profileStep->setSetpDelegate(this);
    isFWChangeProfile = true;
    int32_t active = isDevOnTag ? MorvikAction::getFWProfile() : 0;
    if (active < 0 || active > 4) {
        MORVIK_WARNING("the mouse names profile slot %d as active; showing slot 1", active);
        active = 0;
    }
    profileStep->selectindex(active + 1);
    isFWChangeProfile = false;

    modeStep = new KRSetpPanelObj(this);
    modeStep->setObjectName(QStringLiteral("modeStep"));
    modeStep->addItem(normalModeBtn);
    modeStep->addItem(battleModeBtn);
    modeStep->setSetpDelegate(this);
    modeStep->selectindex(1);

    selBtnSetp = new KRSetpPanelObj(this);
    selBtnSetp->setObjectName(QStringLiteral("selBtnSetp"));
    for (KRButton* b : {leftClickBtn, rightBtn, middleClickBtn, left2Btn, left1Btn, dpiUpBtn, dpiDownBtn, right1Btn}) {
        selBtnSetp->addItem(b);
        b->setKRBtnDelege(this);
    }
    selBtnSetp->setSetpDelegate(this);
    selBtnSetp->selectindex(1);
    btnSelImageView->raise();

    // The status line, between Reset Profile and Apply on the buttons'
    // row: what the last action did, until the next one.
    statusTxt = MorvikAction::AddLabTextField(QRectF(), this);
    statusTxt->setObjectName(QStringLiteral("statusTxt"));
    statusTxt->setAttribute(Qt::WA_TransparentForMouseEvents);
    statusTxt->setFont(KRFont::systemFont(13));
    const QRect apply = applyBtn->geometry();
    const int left = reDefBtn->geometry().right() + 16;
    statusTxt->setGeometry(QRect(left, apply.y(), std::max(0, apply.x() - left - 16), apply.height()));
    initTooltip();
    refreshApplyBtn();
}

void MainView::initTooltip()
{
    TooltipManager& tips = TooltipManager::shareTooltipManager();
    // Only direct children are searched, so a button inside a nested panel that happens to carry
    // the same tag keeps its own tooltip.
    const auto buttons = findChildren<KRButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (const ButtonTip& tip : kTooltips)
        for (KRButton* b : buttons)
            if (b->tag() == tip.tag)
                b->setToolTip(QString::fromStdString(tips.getTooltip(tip.tooltip).value_or(tip.tooltip)));
    if (menuBtn)
        menuBtn->setToolTip(QString::fromStdString(tips.getTooltip("Menu").value_or("Menu")));
}

void MainView::initNotify()
{
    isDevOnTag = false;
    checkDevPro();
    if (MorvikAction::isAppEnding())
        return;
    noteMouseIdentity();
    auto& center = KRNotificationCenter::defaultCenter();
    QPointer<MainView> self(this);
    // The transfer worker posts from its own thread: hop to this one.
    m_tokens.push_back(center.addObserver(Morvik::Notify::kNotify_HideLoad_Event, [self](const KRNotification& n) {
        const std::optional<int32_t> code = std::holds_alternative<int32_t>(n.object)
            ? std::optional<int32_t>(std::get<int32_t>(n.object))
            : std::nullopt;
        QMetaObject::invokeMethod(
            qApp, [self, code] { if (self) self->hideLoadViewPro(code); }, Qt::QueuedConnection);
    }));
    m_tokens.push_back(center.addObserver(Morvik::Notify::kKRNotifyShowTipNameStr, [self](const KRNotification& n) {
        if (self)
            self->ShowToolTip(n);
    }));
    m_tokens.push_back(center.addObserver(Morvik::Notify::kKRNotifyHideTipNameStr, [self](const KRNotification& n) {
        if (self)
            self->HideToolTip(n);
    }));
    KRDistributedCenter::defaultCenter().addObserver(Morvik::Notify::kMorvikDevStatus, [self](const KRNotification& n) {
        if (self)
            self->devReportPro(n);
    }, Morvik::Notify::kDaemonBusName);
    watchDaemonRestart();
    // Closed by the window system with unapplied changes: the same question
    // as the window's own close button, never a silent drop.
    if (QWidget* w = window(); w && w != this && !w->findChild<QObject*>(QStringLiteral("closeGuard"), Qt::FindDirectChildrenOnly))
        w->installEventFilter(new CloseGuard(
            w, [this] { return isNeedSave && !MorvikAction::isAppEnding(); },
            [self = QPointer<MainView>(this)] {
                if (self && self->isModalSeron == 0)
                    self->closePro();
            }));
    changeOSDPro();
    getFWDataPro();
}

// A daemon that starts again (after a crash or an update) holds no word of
// ours: it is told again whether changes here wait for Apply, or it would
// switch profiles for the focused application under the user's edits.
void MainView::watchDaemonRestart()
{
    static const QString kWatcherName = QStringLiteral("daemonRestartWatcher");
    // The object name marks an existing watcher, so a second call adds none and a restart is not
    // answered twice.
    if (findChild<QDBusServiceWatcher*>(kWatcherName, Qt::FindDirectChildrenOnly))
        return;
    // Only the appearance of the bus name is watched. A daemon that is already running triggers
    // nothing here; it hears the state through refreshApplyBtn().
    auto* watcher = new QDBusServiceWatcher(QString::fromLatin1(Morvik::Notify::kDaemonBusName),
                                            QDBusConnection::sessionBus(),
                                            QDBusServiceWatcher::WatchForRegistration, this);
    watcher->setObjectName(kWatcherName);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        // The record of what was last said is dropped first, since the new daemon has heard none
        // of it. isNeedSave is read when the daemon appears, not when the watcher is made, so the
        // current state is sent.
        MorvikAction::forgetUnappliedChangesSaid();
        MorvikAction::sendUnappliedChangesToDaemon(isNeedSave);
    });
}

void MainView::deallocNotify()
{
    // Clearing the list after the removal makes a repeated call harmless: it finds no tokens.
    for (auto token : m_tokens)
        KRNotificationCenter::defaultCenter().removeObserver(token);
    m_tokens.clear();
}

void MainView::fillSettingData()
{
    followModeType();
}

void MainView::mousePressEvent(QMouseEvent* event)
{
    // The drag band's right click opens the window's menu.
    const int band = mainGeometry().root.value(QStringLiteral("dragHeight")).toInt();
    if (event->button() == Qt::RightButton && event->position().y() < band) {
        showMainMenu(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    LumoImageView::mousePressEvent(event);
}

// ---- the window's buttons ----

void MainView::buttonAction(KRButton* sender)
{
    if (!sender || isModalSeron != 0 || MorvikAction::isAppEnding())
        return;
    // A new action: the line about the last one goes.
    if (sender->tag() != kTagMenu)
        say(QString(), false);
    switch (sender->tag()) {
    case kTagReset: resetPro(); break;
    case kTagHome: connectZvrSite(); break;
    case kTagHelp: openHelpPro(); break;
    case kTagClose: closePro(); break;
    case kTagLightOption: showLightOptionView(); break;
    case kTagMacro: showMacroView(); break;
    case kTagSetting: showSettingView(); break;
    case kTagTKey: showTKeyView(); break;
    case kTagSingle: showSingKeyView(); break;
    case kTagDefault:
        if (checkOnlyLeftPro()) {
            resetBtnDefault();
            isNeedSave = true;
            refreshApplyBtn();
        }
        break;
    case kTagLaunch: showLaunchPro(); break;
    case kTagApply: applyPro(); break;
    case kTagOk: okPro(); break;
    case kTagCancel: closeAppPro(); break;
    case kTagMenu: showMainMenu(sender->mapToGlobal(QPoint(0, sender->height()))); break;
    default: break;  // selector items: the selectors handle them
    }
}

void MainView::buttonRightAction(KRButton*)
{
}

// Call this after each change of isNeedSave: Apply, OK and the daemon learn the new value only
// here.
void MainView::refreshApplyBtn()
{
    if (applyBtn)
        applyBtn->setIsEnable(isNeedSave);
    if (okBtn)
        okBtn->setIsEnable(isNeedSave);
    // The daemon switches profiles for the focused application only while
    // nothing here waits for Apply.
    MorvikAction::sendUnappliedChangesToDaemon(isNeedSave);
}

void MainView::say(const QString& text, bool failed)
{
    if (!statusTxt)
        return;
    statusTxt->setTextColor(failed ? MorvikPalette::accentBright() : MorvikPalette::textSecondary());
    statusTxt->setText(text);
    statusTxt->setCursorPosition(0);
    // A long reason is cut at the line's end: the whole of it on hover.
    statusTxt->setToolTip(text);
}

void MainView::closeAppPro()
{
    MorvikAction::endApplication(false);
}

void MainView::reluanchAppPro()
{
    MorvikAction::endApplication(true);
}

void MainView::closePro()
{
    if (!isNeedSave) {
        closeAppPro();
        return;
    }
    // Nothing quits with the changes unless the user says to drop them.
    switch (askUnappliedOnClose(window())) {
    case UnappliedAnswer::Apply: okPro(); break;  // a failed write keeps the window
    case UnappliedAnswer::Discard: closeAppPro(); break;
    case UnappliedAnswer::Stay: break;
    }
}

QString MainView::webSiteAddress()
{
    const auto stored = MorvikAction::AppPreferences().stringValue(MorvikAction::kPrefWebSite);
    if (stored) {
        const QUrl url(QString::fromStdString(*stored));
        // The address must parse, use https and name a host; a plain http address is logged and
        // replaced by the default. Comparing with lower case is enough, because QUrl lower-cases
        // the scheme. A missing preference reaches the default without a warning.
        if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
            return url.toString();
        MORVIK_WARNING("the preference %s is not an https address; using the default", MorvikAction::kPrefWebSite);
    }
    return QStringLiteral(MORVIK_WEBSITE_URL);
}

void MainView::connectZvrSite()
{
    const QString address = webSiteAddress();
    if (KRAction::openPage(address))
        return;
    // No browser is set up on this desktop: the user can still open it.
    MORVIK_WARNING("the web site could not be opened");
    KRAction::showInfoMessage(tr("No web browser could be started. Open this address yourself:\n%1").arg(address),
                              window());
}

void MainView::openHelpPro()
{
    if (KRAction::openFile(LochelpPath))
        return;
    MORVIK_WARNING("the help document %s could not be opened", qPrintable(LochelpPath));
    KRAction::showInfoMessage(
        tr("The help document could not be opened on this desktop. Open this file yourself:\n%1").arg(LochelpPath),
        window());
}

// ---- selectors ----

bool MainView::shouldSelectIndex(int newIndex, int oldIndex, KRSetpPanelObj* sender)
{
    if (oldIndex < 1)
        return true;
    if (isModalSeron != 0 || MorvikAction::isAppEnding())
        return false;
    if (sender == profileStep && !isFWChangeProfile && isNeedSave) {
        // Unapplied button changes: apply them to the profile they were made
        // for before leaving it, leave them behind, or stay.
        switch (askUnappliedOnSwitch(oldIndex, window())) {
        case UnappliedAnswer::Apply: return writeButtonsNow();
        case UnappliedAnswer::Discard: dropUnappliedButtons(true); return true;
        case UnappliedAnswer::Stay: return false;
        }
        return false;
    }
    if (sender == modeStep && !m_fillingMode && !isFWChangeProfile && newIndex == 2)
        MorvikAction::showPopView(QStringLiteral("WarningBattle"));
    return true;
}

void MainView::onSelectIndex(int newIndex, int oldIndex, KRSetpPanelObj* sender)
{
    ProfieController& controller = ProfieController::getShareProCon();
    if (sender == profileStep) {
        KRLOG_DEBUG(QStringLiteral("Curr Profile Setp %1").arg(newIndex));
        setBtnCurrProfile(newIndex - 1);
        isNeedSave = false;
        refreshApplyBtn();
        if (oldIndex < 1) {
            if (isDevOnTag)
                MorvikAction::initSysPrePro();
        } else {
            MorvikAction::sendProfileChangeToDaemon(newIndex - 1);
        }
        controller.refreshSelProfileFromData();
        noteMouseButtons();
        // The display follows the profile now in the working copy.
        if (selBtnSetp)
            displayBtnInfo();
        if (modeStep)
            followModeType();
    } else if (sender == modeStep) {
        selProfile().modeType = static_cast<uint32_t>(newIndex - 1);
        if (oldIndex > 0 && !m_fillingMode) {
            MorvikAction::setCurrColorToDev();
            MorvikAction::sendModeChangeToDaemon(static_cast<int32_t>(selProfile().modeType));
        }
    } else if (sender == selBtnSetp) {
        KRLOG_DEBUG(QStringLiteral("Curr SelBtn Setp %1").arg(newIndex));
        const auto items = selBtnSetp->tabBtnArr();
        if (newIndex >= 1 && newIndex <= static_cast<int>(items.size()))
            setSelImage(items[static_cast<size_t>(newIndex - 1)]);
        m_buttons.select(newIndex);
        displayBtnInfo();
    }
}

void MainView::followModeType()
{
    if (!modeStep)
        return;
    // Mode 0 selects the first item and any other value the second.
    const int item = selProfile().modeType == 0 ? 1 : 2;
    // Selecting an item runs the same callbacks as a click. The flag keeps them from showing the
    // battle warning and from sending the mode back to the mouse and the daemon.
    m_fillingMode = true;
    modeStep->selectindex(item);
    m_fillingMode = false;
}

void MainView::setBtnCurrProfile(int32_t slot)
{
    // A slot outside 0 to 4 is ignored before anything changes: the current slot, the mouse and
    // the display stay as they are.
    if (slot < 0 || slot >= 5)
        return;
    ProfieController::getShareProCon().setCurrFWProfileIndex(slot);
    // A slot the mouse reported active (at start, or switched with its own
    // button) is active there already: writing it back would be a write
    // the user did not ask for.
    if (isDevOnTag && !isFWChangeProfile)
        MorvikAction::setProfileToDevice(slot);
    fillSettingData();
    if (selBtnSetp)
        displayBtnInfo();
    update();
}
