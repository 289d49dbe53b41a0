// The windows the main window opens: the lighting and performance panels
// (application-modal), the macro editor and the key dialogs (modal
// sessions), the window's menu and the About window.
#include "MainView.h"

#include "FocusFollower.h"
#include "FocusRulesDialog.h"
#include "KRNoTitleWindow.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikRuntime/MorvikLog.h"
#include "PanelKit/DarkLook.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/NeedSave.h"
#include "PanelKit/PopView.h"

#include <QMenu>

namespace {

// The maker of a sub-window's panel; none (logged) when this build has none.
MorvikAction::PanelMaker makerOf(SubWindow kind)
{
    MorvikAction::PanelMaker maker = MorvikAction::subWindowMaker(kind);
    if (!maker)
        MORVIK_WARNING("%s is not part of this build", MorvikAction::subWindowDef(kind).panel);
    return maker;
}

} // namespace

void MainView::runApplicationModal(SubWindow kind)
{
    const MorvikAction::PanelMaker maker = makerOf(kind);
    if (!maker)
        return;
    m_sessions.setPanelOpen(true);
    MorvikAction::runModalPanel(*this, MorvikAction::subWindowDef(kind).frame, maker);
    m_sessions.setPanelOpen(false);
    catchUpProfileSwitch();
}

void MainView::showLightOptionView()
{
    // The panel stores only the lights into the profile: button edits of
    // the working copy that the mouse has not got stay unsaved until Apply.
    runApplicationModal(SubWindow::LightOption);
    followModeType();
}

void MainView::showSettingView()
{
    ProfieController::getShareProCon().saveSelProfileToData();
    runApplicationModal(SubWindow::Performance);
}

void MainView::showMacroView()
{
    const MorvikAction::PanelMaker maker = makerOf(SubWindow::Macro);
    if (!maker)
        return;
    QPointer<MainView> self(this);
    m_sessions.opened(SubWindow::Macro,
                      MorvikAction::openSessionPanel(*this, MorvikAction::subWindowDef(SubWindow::Macro).frame, maker,
                                                     [self](LumoImageView* panel) {
                                                         if (self)
                                                             self->windowWillClose(panel);
                                                     }));
}

void MainView::openButtonDialog(SubWindow kind)
{
    const MorvikAction::PanelMaker maker = makerOf(kind);
    if (!maker)
        return;
    // The single-key dialog looks at the stored profile: store the working
    // copy first.
    if (kind == SubWindow::SingleKey)
        ProfieController::getShareProCon().saveSelProfileToData();
    const _BTN_INFO record = selProfile().btnInfo[m_buttons.selected() - 1];
    QPointer<MainView> self(this);
    KRNoTitleWindow* window = MorvikAction::openSessionPanel(
        *this, MorvikAction::subWindowDef(kind).frame,
        [maker, record](const QRect& frame) {
            LumoImageView* panel = maker(frame);
            if (auto* dialog = dynamic_cast<ButtonDialogPanel*>(panel))
                dialog->setTmpBtnInfo(record);
            return panel;
        },
        [self](LumoImageView* panel) {
            if (self)
                self->windowWillClose(panel);
        });
    m_sessions.opened(kind, window);
}

void MainView::endSession(LumoImageView* panel, SubWindow kind)
{
    if (kind == SubWindow::TKey || kind == SubWindow::SingleKey) {
        if (auto* dialog = dynamic_cast<ButtonDialogPanel*>(panel); dialog && IsCurrSelectedBtn())
            selProfile().btnInfo[m_buttons.selected() - 1] = dialog->tmpBtnInfo();
    } else if (kind == SubWindow::Macro) {
        // A macro a button of the working copy plays has changed: the mouse
        // holds the old steps until the buttons are applied again.
        if (auto* editor = dynamic_cast<MacroEditorPanel*>(panel)) {
            if (MainSessions::playsChangedMacro(selProfile(), editor->changedMacroIds()))
                isNeedSave = true;
        }
    }
    displayBtnInfo();
    refreshApplyBtn();
    catchUpProfileSwitch();
}

void MainView::windowWillClose(LumoImageView* panel)
{
    // The session's window: the one whose will-close brought us here.
    if (const std::optional<SubWindow> kind = m_sessions.closing(qobject_cast<KRNoTitleWindow*>(panel->window())))
        endSession(panel, *kind);
}

// ---- the menu ----

void MainView::showMainMenu(const QPoint& globalPos)
{
    if (MorvikAction::isAppEnding())
        return;
    if (!mainMenu) {
        mainMenu = new QMenu(this);
        mainMenu->setObjectName(QStringLiteral("mainMenu"));
        mainMenu->setStyleSheet(MorvikAction::menuStyleSheet());
        mainMenu->addAction(tr("About Morvik"), this, [this] { showAboutPro(); });
        osdMenu = mainMenu->addAction(QString(), this, [this] { osdClick(osdMenu); });
        osdMenu->setObjectName(QStringLiteral("osdMenu"));
        mainMenu->addAction(tr("Backup…"), this, [this] { backupPro(); });
        mainMenu->addAction(tr("Restore…"), this, [this] { restorePro(); });
        mainMenu->addAction(tr("Profiles per Application…"), this, [this] { showFocusRules(); });
        mainMenu->addSeparator();
        mainMenu->addAction(tr("Quit"), this, [this] {
            if (isModalSeron == 0)
                closePro();
        });
        connect(mainMenu, &QMenu::aboutToShow, this, [this] { menuNeedsUpdate(mainMenu); });
    }
    mainMenu->popup(globalPos);
}

void MainView::showFocusRules()
{
    if (isModalSeron != 0 || findChild<FocusRulesDialog*>())
        return;
    // The same test the daemon makes at its start.
    std::string why;
    const bool following = FocusFollower::open(&why) != nullptr;
    auto* dialog = new FocusRulesDialog(following ? std::nullopt : std::optional<std::string>(why), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void MainView::menuNeedsUpdate(QMenu*)
{
    refreshOsdMenu();
}

void MainView::refreshOsdMenu()
{
    if (!osdMenu)
        return;
    const bool on = ProfieController::getShareProCon().isOSD();
    osdMenu->setText(on ? tr("Disable the OSD") : tr("Enable the OSD"));
    osdMenu->setData(on ? 2 : 1);
}

void MainView::osdClick(QAction* item)
{
    if (!item)
        return;
    ProfieController::getShareProCon().setIsOSD(item->data().toInt() == 1);
    changeOSDPro();
    refreshOsdMenu();
}

void MainView::showAboutPro()
{
    emit aboutRequested();
}
