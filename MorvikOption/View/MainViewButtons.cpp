// The button assignment side of the main window: the eight mouse buttons,
// the assignment display, the left-click rule and the function types.
#include "MainView.h"

#include "KRAction.h"
#include "KRActionUI.h"
#include "KRImageView.h"
#include "KRTextField.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfiles/ProfieController.h"
#include "PanelKit/ArtworkTexts.h"
#include "PanelKit/FileChooser.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/NeedSave.h"
#include "PanelKit/Pictures.h"
#include "PanelKit/PopView.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>

#include <cstring>

namespace {

// Names of the eight buttons as the display shows them, in selector order.
QString buttonName(int index)
{
    const QJsonArray names =
        MorvikAction::panelGeometry(QStringLiteral("MainView")).root.value(QStringLiteral("buttonNames")).toArray();
    return index >= 0 && index < names.size()
        ? MorvikArtworkTexts::translated(MorvikArtworkTexts::kButtonNameContext, names[index].toString())
        : QString();
}

} // namespace

bool MainView::IsCurrSelectedBtn() const
{
    return m_buttons.hasSelection();
}

bool MainView::checkOnlyLeft(int32_t item) const
{
    return m_buttons.leftClickStays(selProfile(), item);
}

bool MainView::checkOnlyLeftPro()
{
    if (checkOnlyLeft(m_buttons.selected()))
        return true;
    MorvikAction::showPopView(QStringLiteral("WarningNeedLeft"));
    return false;
}

QString MainView::getBtnCaption(_BTN_INFO info) const
{
    switch (info.FuncID) {
    case Morvik::kFuncIdMacro:
        return QString::fromStdString(
            MorvikAction::getMacroNameById(static_cast<int32_t>(info.MacroID)).value_or(std::string()));
    case Morvik::kFuncIdLauncher: {
        const auto path = KRAction::getStrFromChar(info.app_path, sizeof info.app_path);
        return path ? QFileInfo(QString::fromStdString(*path)).completeBaseName() : QString();
    }
    case Morvik::kFuncIdTKey:
        return tr("T Key");
    default:
        break;
    }
    // The catalogue names the code where it has it: this mouse's catalogue
    // gives Back and Forward the codes of the Windows page keys.
    if (const auto name = MorvikAction::getSingleNameById(static_cast<int32_t>(info.FuncID)))
        return QString::fromStdString(*name);
    switch (info.FuncID) {
    case Morvik::kFuncIdPageUpWin:
        return QStringLiteral("Page UP(Win)");
    case Morvik::kFuncIdPageDownWin:
        return QStringLiteral("Page Down(Win)");
    default:
        return QString();
    }
}

void MainView::showAssignment(int index)
{
    QImage badge;
    QString caption, name;
    // Before the start's read the working copy holds the files' guess, not
    // what the mouse holds: nothing is shown rather than a wrong function.
    if (m_profilesRead && index >= 0 && index < Morvik::kButtonCount) {
        const _BTN_INFO& info = selProfile().btnInfo[index];
        if (info.btnType <= Morvik::kBtnTypeLauncher && info.btnType < selTagImageArrs.size())
            badge = selTagImageArrs[info.btnType];
        caption = getBtnCaption(info);
        name = buttonName(index);
    }
    btnSelTagImageView->setImage(badge);
    btnSelTagCaptionTxt->setText(caption);
    btnSelTagCaptionTxt->setCursorPosition(0);
    buttonNameTxt->setText(name);
}

void MainView::displayBtnInfo()
{
    showAssignment(IsCurrSelectedBtn() ? m_buttons.selected() - 1 : -1);
    disPlayDefaultBtn();
}

void MainView::displayBtnInfo2()
{
    // The button under the pointer; with none, the selected one stays shown.
    showAssignment(m_buttons.shownIndex());
}

void MainView::disPlayDefaultBtn()
{
    bool same = true;
    if (IsCurrSelectedBtn()) {
        const int32_t index = m_buttons.selected() - 1;
        same = MainButtons::sameFunction(ProfieController::getShareProCon().getDefBtnInfoByIndex(index),
                                         selProfile().btnInfo[index]);
    }
    if (defaultBtn)
        defaultBtn->setIsEnable(!same);
}

void MainView::setSelImage(KRButton* button)
{
    if (!button || !btnSelImageView)
        return;
    // A ring around the button's shape, drawn for each button: it leaves
    // the button's number free, however small the button is.
    const MorvikArt::PanelControl* control = MorvikAction::panelGeometry(QStringLiteral("MainView")).controlByTag(button->tag());
    if (!control)
        return;
    const int gap = MorvikAction::panelGeometry(QStringLiteral("MainView")).root.value(QStringLiteral("selectionRing")).toInt(4);
    const QString picture = control->extra.value(QStringLiteral("picture")).toString();
    btnSelImageView->setImage(MorvikAction::loadPicture(picture + QStringLiteral("_Selected.png")));
    // The ring extends past the button by the gap on each side: with a gap of 4, a 30 by 20 button
    // at (100, 50) gets a 38 by 28 ring at (96, 46).
    btnSelImageView->setGeometry(button->geometry().adjusted(-gap, -gap, gap, gap));
    btnSelImageView->raise();
}

void MainView::resetBtnDefault()
{
    if (!IsCurrSelectedBtn())
        return;
    const int32_t index = m_buttons.selected() - 1;
    selProfile().btnInfo[index] = ProfieController::getShareProCon().getDefBtnInfoByIndex(index);
    displayBtnInfo();
}

void MainView::showTKeyView()
{
    // The selection is tested first, since checkOnlyLeftPro would also show its warning for an
    // index out of range. The left-click rule must be settled before the dialog opens: endSession
    // copies the dialog's record into the button without testing it again.
    if (IsCurrSelectedBtn() && checkOnlyLeftPro())
        openButtonDialog(SubWindow::TKey);
}

void MainView::showSingKeyView()
{
    if (IsCurrSelectedBtn() && checkOnlyLeftPro())
        openButtonDialog(SubWindow::SingleKey);
}

void MainView::showLaunchPro()
{
    if (!IsCurrSelectedBtn() || !checkOnlyLeftPro())
        return;
    MorvikAction::FileChoice choice;
    choice.title = tr("Choose an application");
    choice.folder = QStringLiteral("/usr/share/applications");
    choice.extraFolders = {QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)};
    choice.nameFilters = {tr("Applications (*.desktop)")};
    choice.executablesToo = true;
    const std::optional<QString> chosen = MorvikAction::chooseFile(choice);
    if (!chosen)
        return;
    // The daemon opens the path later from its own working folder: keep it
    // absolute. A path the record cannot hold whole is refused, never cut (a
    // cut path would open something else).
    const QString absolute = QFileInfo(*chosen).absoluteFilePath();
    const QByteArray utf8 = absolute.toUtf8();
    if (!KRAction::isValidUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())))
        || absolute.contains(QChar::ReplacementCharacter)) {
        KRAction::showInfoMessage(tr("The name of this application cannot be stored in the mouse's profile. "
                                     "Choose another application."), window());
        return;
    }
    if (utf8.size() >= Morvik::kAppPathSize) {
        KRAction::showInfoMessage(tr("The path of this application is longer than the %1 bytes a profile can "
                                     "hold. Choose an application with a shorter path.").arg(Morvik::kAppPathSize - 1),
                                  window());
        return;
    }
    _BTN_INFO& info = selProfile().btnInfo[m_buttons.selected() - 1];
    info.btnType = Morvik::kBtnTypeLauncher;
    info.FuncID = Morvik::kFuncIdLauncher;
    info.FuncTableId = Morvik::kTableLauncher;
    // A launcher takes no parameters: what is left of a previous function
    // would be written to the mouse as the launcher's.
    std::fill(std::begin(info.KeyBit), std::end(info.KeyBit), 0u);
    info.MacroID = 0;
    std::memset(info.app_path, 0, sizeof info.app_path);
    std::memcpy(info.app_path, utf8.constData(), static_cast<size_t>(utf8.size()));
    displayBtnInfo();
    isNeedSave = true;
    refreshApplyBtn();
}

void MainView::ShowToolTip(const KRNotification& notification)
{
    const void* sender = std::holds_alternative<const void*>(notification.object)
        ? std::get<const void*>(notification.object)
        : nullptr;
    m_buttons.hover(-1);
    if (selBtnSetp) {
        const auto items = selBtnSetp->tabBtnArr();
        for (size_t i = 0; i < items.size(); ++i)
            if (static_cast<const void*>(items[i]) == sender)
                m_buttons.hover(static_cast<int32_t>(i));
    }
    displayBtnInfo2();
}

void MainView::HideToolTip(const KRNotification&)
{
    m_buttons.hover(-1);
    displayBtnInfo2();
}
