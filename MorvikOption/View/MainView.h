// The main window's panel: the five on-board profiles and the two light
// modes as selectors, a picture of the mouse with its eight buttons, the
// assignment display and the function-type buttons, and the buttons for
// reset, help, web site, close, lighting, macro editor, performance, apply,
// OK and cancel. It reads all profiles out of the mouse at start, follows
// the profile, DPI and rate changes the daemon reports, writes changes back,
// and ends the application when the mouse is missing or unplugged.
//
// MainView.cpp holds the life cycle and the window's own buttons,
// MainViewButtons.cpp the button assignment (its state in MainButtons),
// MainViewDevice.cpp the device reports and what the transfers
// (MainTransfers) ask of the window,
// MainViewFollow.cpp how the window keeps to what the mouse holds,
// MainViewWindows.cpp the sub-windows (their sessions in MainSessions) and
// the menu.
#pragma once

#include "KRBtnDelege.h"
#include "KRButton.h"
#include "KRNotificationCenter.h"
#include "KRSetpPanelObj.h"
#include "LumoImageView.h"
#include "MainButtons.h"
#include "MainMaintenance.h"
#include "MainSessions.h"
#include "MainTransfers.h"
#include "PanelHost.h"
#include "SubWindows.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class KRImageView;
class KRNoTitleWindow;
class KRTextField;
class ProfieController;
class QAction;
class QMenu;
class TooltipManager;
namespace MorvikAction { struct SyncResult; }

class MainView : public LumoImageView, public KRSetpDelegate, public KRBtnDelege, public PanelHost {
    Q_OBJECT

signals:
    // The menu's "About Morvik": the application shows its About window.
    void aboutRequested();

public:
    // Tags of the window's controls (the geometry file carries the same).
    enum Tag : int {
        kTagReset = 100, kTagHome, kTagHelp, kTagClose,
        kTagProfile1 = 104, kTagProfile5 = 108,
        kTagNormalMode = 109, kTagBattleMode,
        kTagLightOption = 111, kTagMacro, kTagSetting,
        kTagTKey = 114, kTagSingle, kTagDefault, kTagLaunch,
        kTagApply = 118, kTagOk, kTagCancel,
        kTagMouseFirst = 121, kTagMouseLast = 128,
        kTagMenu = 129,
    };

    // ---- the window ----
    void buttonAction(KRButton* sender);
    void buttonRightAction(KRButton* sender);
    void closeAppPro();
    void reluanchAppPro();
    void checkDevPro();
    void outPlusePro();
    void devReportPro(const KRNotification& notification);
    void changeProfilePro(int32_t slot);
    void getFWDataPro();
    void hideLoadViewPro(std::optional<int32_t> code);
    void setBtnCurrProfile(int32_t slot);
    void refreshApplyBtn();
    void refreshOsdMenu();
    void menuNeedsUpdate(QMenu* menu);
    void osdClick(QAction* item);
    void changeOSDPro();
    void connectZvrSite();
    void openHelpPro();
    void showLightOptionView();
    void showSettingView();
    void showMacroView();
    // End of a modal session: its window is closing, with `panel` in it.
    void windowWillClose(LumoImageView* panel);
    void showMainMenu(const QPoint& globalPos);
    // The About window belongs to the application: the menu asks for it.
    void showAboutPro();
    // The dialog of the profiles per application (FocusRulesDialog), over
    // this window.
    void showFocusRules();

    // ---- button assignment ----
    bool IsCurrSelectedBtn() const;
    bool checkOnlyLeft(int32_t item) const;
    bool checkOnlyLeftPro();
    QString getBtnCaption(_BTN_INFO info) const;
    void displayBtnInfo();
    void displayBtnInfo2();
    void disPlayDefaultBtn();
    void setSelImage(KRButton* button);
    void resetBtnDefault();
    void showTKeyView();
    void showSingKeyView();
    void showLaunchPro();
    void ShowToolTip(const KRNotification& notification);
    void HideToolTip(const KRNotification& notification);

    // ---- selectors ----
    bool shouldSelectIndex(int newIndex, int oldIndex, KRSetpPanelObj* sender) override;
    void onSelectIndex(int newIndex, int oldIndex, KRSetpPanelObj* sender) override;

    // ---- PanelHost ----
    QWidget* hostWindow() override { return window(); }
    void raiseBusy() override { ++isModalSeron; }
    void lowerBusy() override { isModalSeron = isModalSeron > 0 ? isModalSeron - 1 : 0; }

    // The web site address: the preference "WebSite" when it holds an https
    // address, else the build's default.
    static QString webSiteAddress();

    // ---- what the window is doing, read only ----
    // Transfers and sessions running (0: idle).
    int32_t busyCount() const { return isModalSeron; }
    // The mouse was there when the window started.
    bool mouseFound() const { return isDevOnTag; }
    const QString& helpPath() const { return LochelpPath; }
    const MainSessions& sessions() const { return m_sessions; }
    const MainButtons& buttons() const { return m_buttons; }
    // The assignment display's badge for function type `type`
    // (Morvik::kBtnType...).
    const QImage& typeBadge(int type) const { return selTagImageArrs.at(size_t(type)); }

protected:
    void initData() override;
    void initControls() override;
    void initTooltip();
    void refreshData() override {}
    void saveData() override {}
    void fillSettingData() override;
    void initNotify() override;
    void watchDaemonRestart();
    void deallocNotify() override;
    void deallocData() override {}

    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class LumoImageView;
    MainView() = default;

    // ---- the window's buttons and selectors ----
    KRButton *reDefBtn = nullptr, *homeBtn = nullptr, *helpBtn = nullptr, *closeBtn = nullptr;
    KRButton *profile1Btn = nullptr, *profile2Btn = nullptr, *profile3Btn = nullptr, *profile4Btn = nullptr,
             *profile5Btn = nullptr;
    KRButton *normalModeBtn = nullptr, *battleModeBtn = nullptr;
    KRButton *lightOptionBtn = nullptr, *macroBtn = nullptr, *settingBtn = nullptr;
    KRButton *tkeyBtn = nullptr, *singleBtn = nullptr, *defaultBtn = nullptr, *launchProBtn = nullptr;
    KRButton *applyBtn = nullptr, *okBtn = nullptr, *cancelBtn = nullptr;
    KRButton *leftClickBtn = nullptr, *middleClickBtn = nullptr, *rightBtn = nullptr, *left1Btn = nullptr,
             *left2Btn = nullptr, *dpiUpBtn = nullptr, *dpiDownBtn = nullptr, *right1Btn = nullptr;
    KRButton* menuBtn = nullptr;  // the header's menu: About, the display, Quit
    KRSetpPanelObj* profileStep = nullptr;
    KRSetpPanelObj* modeStep = nullptr;
    KRSetpPanelObj* selBtnSetp = nullptr;
    KRImageView* btnSelImageView = nullptr;
    KRImageView* btnSelTagImageView = nullptr;
    KRTextField* btnSelTagCaptionTxt = nullptr;
    KRTextField* buttonNameTxt = nullptr;  // which button the display shows
    std::vector<QImage> selTagImageArrs;

    // ---- the sub-window sessions and panels ----
    MainSessions m_sessions;

    // ---- state ----
    int32_t isModalSeron = 0;      // busy counter: transfers and sessions running
    bool isFWChangeProfile = false;
    bool isDevOnTag = false;
    bool isOutPlus = false;
    QString LochelpPath;
    QMenu* mainMenu = nullptr;
    QAction* osdMenu = nullptr;

    KRButton* makeButton(int tag);
    void applyPro();
    bool okPro();
    void resetPro();
    void closePro();
    // Applies the working copy's buttons to the mouse on this thread and
    // saves the profiles; false (with a warning shown) when the mouse did
    // not take them.
    bool writeButtonsNow();
    void followModeType();
    // The assignment display: badge, caption and name of button `index`
    // (0..7); empty for another index.
    void showAssignment(int index);
    void warnTransferFailed(const MorvikAction::SyncResult* result, const QString& what);
    // ---- the whole mouse in one file (MainMaintenance, MainViewBackup.cpp) ----
    void backupPro();
    void restorePro();
    void followRestoredMouse(int32_t activeSlot, bool mouseHoldsIt);
    void openButtonDialog(SubWindow kind);
    void endSession(LumoImageView* panel, SubWindow kind);
    void runApplicationModal(SubWindow kind);

    // ---- what the mouse holds (MainViewFollow.cpp) ----
    // The mouse is missing at start: waits briefly for it behind the
    // overlay; true when it came.
    bool waitForMouse();
    // Remembers the working copy's buttons as what the mouse holds for the
    // current profile (after a read, a write, or a profile selection).
    void noteMouseButtons();
    // Drops button changes the mouse has not got: the working copy and the
    // current profile's record go back to what the mouse holds. Said to
    // the user unless the user chose it.
    void dropUnappliedButtons(bool userChose = false);
    // A profile switch the mouse reported while a sub-window was open.
    void catchUpProfileSwitch();
    bool subWindowOpen() const { return m_sessions.anyOpen(); }
    // The unplug ended a sub-window: its unapplied changes are lost, or
    // were `kept` for the next window.
    void tellSubWindowLost(bool kept);

    // ---- edits that outlive the window (MainViewRecovery.cpp) ----
    // Remembers which mouse is plugged in, while it is.
    void noteMouseIdentity();
    // The window must end for the mouse went away: the working copy, when
    // it holds what the mouse and the slot's file have not got, is kept in
    // the recovery file. True when kept.
    bool keepUnappliedEdits();
    // After the start's read: kept edits for this mouse are offered back.
    void offerKeptEdits();
    std::string m_mouseIdentity;
    bool m_offeredKept = false;

    // ---- the status line: what the last action did, until the next ----
    void say(const QString& text, bool failed);
    KRTextField* statusTxt = nullptr;
    // The start's read has ended: until then the assignment display shows
    // nothing, as it knows nothing of the mouse.
    bool m_profilesRead = false;

    std::vector<KRNotificationCenter::Token> m_tokens;
    bool m_fillingMode = false;      // the panel moves the mode selector itself
    MainButtons m_buttons;  // the selected button, the one under the pointer, what the mouse holds
    std::optional<int32_t> m_queuedSlot;  // see catchUpProfileSwitch

    // ---- the transfers (MainTransfers) and what they ask of the window ----
    class TransferFace final : public MainTransfers::Face {
    public:
        explicit TransferFace(MainView& view) : m_view(view) {}
        void raiseBusy() override { m_view.raiseBusy(); }
        void lowerBusy() override { m_view.lowerBusy(); }
        bool busy() const override { return m_view.isModalSeron != 0; }
        void setNeedSave(bool waiting) override;
        void noteMouseButtons() override { m_view.noteMouseButtons(); }
        void followReadProfiles() override;
        void relaunch() override;
        void closeApp() override { m_view.closeAppPro(); }
        void showMessage(const QString& text) override;
        void say(const QString& text, bool failed) override { m_view.say(text, failed); }

    private:
        MainView& m_view;
    };
    TransferFace m_transferFace{*this};
    MainTransfers m_transfers{m_transferFace};

    // ---- Reset, Backup… and Restore… (MainMaintenance) ----
    class MaintenanceFace final : public MainMaintenance::Face {
    public:
        explicit MaintenanceFace(MainView& view) : m_view(view) {}
        void raiseBusy() override { m_view.raiseBusy(); }
        void lowerBusy() override { m_view.lowerBusy(); }
        bool busy() const override { return m_view.isModalSeron != 0; }
        bool changesWaiting() const override;
        bool confirmReset() override;
        bool confirm(const QString& question) override;
        void showMessage(const QString& text) override;
        void warnFailed(const MorvikAction::SyncResult& result, const QString& what) override;
        void followResetProfile() override;
        void followRestoredMouse(int32_t activeSlot, bool mouseHoldsIt) override;
        void resetWriteStarted(int32_t slot) override { m_view.m_transfers.resetStarted(slot); }
        void say(const QString& text, bool failed) override { m_view.say(text, failed); }

    private:
        MainView& m_view;
    };
    MaintenanceFace m_maintenanceFace{*this};
    MainMaintenance m_maintenance{m_maintenanceFace};
};
