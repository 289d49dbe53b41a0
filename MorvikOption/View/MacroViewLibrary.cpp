// The editor's side of the macro library: choose, create, delete, export
// and import macros; OK, Cancel and Apply.
#include "MacroView.h"

#include "CreateMacroView.h"
#include "KRActionUI.h"
#include "KRButton.h"
#include "KRKeyedArchive.h"
#include "MacroLibraryEdits.h"
#include "MacroStepModel.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikCatalogues/MacroValidation.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfiles/ProfieController.h"
#include "PanelKit/FileChooser.h"
#include "RigthMouseTBView.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>


namespace {

// The reported Documents path may be missing on disk, so it is used only when it is an existing
// folder; otherwise the file dialogs start in the home folder.
QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

// Kept without the dot, because it is compared with QFileInfo::suffix(), which returns only what
// follows the last dot. The dot is put in where a file name is built.
constexpr char kMacroSuffix[] = "mac";

} // namespace

// ---- choosing ----

KRTreeNode::Ptr MacroView::getNodeByData(const std::shared_ptr<MacroInfo>& macro) const
{
    // Compares the shared pointers, not names or IDs, so the node found is the one holding this
    // very object. Callers pass a real macro: a null one would match the first node whose info
    // holds no macro, so delMacro tests `next` before calling.
    if (const auto root = MorvikAction::macroNode())
        for (const auto& child : root->children())
            if (const auto info = MorvikAction::menuInfoOf(child); info && info->macroInfo() == macro)
                return child;
    return nullptr;
}

void MacroView::setSelMacroByNode(const KRTreeNode::Ptr& node)
{
    // A node without info, or whose info holds no macro, clears the choice.
    const auto info = MorvikAction::menuInfoOf(node);
    setSelMacro(info ? info->macroInfo() : nullptr);
}

void MacroView::setSelMacroByName(const std::string& name)
{
    setSelMacro(MorvikAction::getMacroByName(name));
}

void MacroView::setSelMacro(const std::shared_ptr<MacroInfo>& macro)
{
    m_currMacroInfo = macro;
    // What the recorder remembers of its last step belongs to the list being left, so it is
    // dropped before m_steps goes over to the new macro.
    m_recorder.forgetLast();
    button(kMacroName)->setText(macro ? QString::fromStdString(macro->nameStr) : QString());
    m_steps.setMacro(macro);
    // Comes last, when the choice, the name and the steps all belong to the same macro.
    setConEnableWithMacro();
}

// ---- creating and deleting ----

void MacroView::showCreatProfileView()
{
    if (const auto name = CreateMacroView::askName(this))
        addMacorByName(*name);
}

void MacroView::addMacorByName(const QString& name)
{
    QString refusal;
    // The macro joins the library only in addMacroPro, so a refusal adds nothing, leaves the
    // chosen macro as it was and just shows the reason.
    if (const auto macro = MacroLibraryEdits::create(name.toStdString(), MorvikAction::macroIdsNamedByButtons(), &refusal))
        addMacroPro(macro);
    else
        KRAction::showInfoMessage(refusal, this);
}

void MacroView::renameMacro()
{
    if (!m_currMacroInfo)
        return;
    const QString current = QString::fromStdString(m_currMacroInfo->nameStr);
    const auto name = CreateMacroView::askName(this, current);
    if (!name || *name == current)
        return;
    // This is the library's own object, so the library has the new name at once. The menu and the
    // name button show texts of their own and are brought up to date separately.
    m_currMacroInfo->nameStr = name->toStdString();
    m_libraryMenu->refresh();
    button(kMacroName)->setText(*name);
    refreshApplyBtn();
}

void MacroView::addMacroPro(const std::shared_ptr<MacroInfo>& macro)
{
    // Shared end of creating and importing. The macro must be in the tree before getNodeByData
    // searches for it; a search that finds nothing would clear the choice instead of selecting the
    // new macro.
    MacroLibraryEdits::add(macro);
    m_libraryMenu->refresh();
    setSelMacroByNode(getNodeByData(macro));
}

void MacroView::delMacro()
{
    if (!m_currMacroInfo)
        return;
    const QString question =
        MacroLibraryEdits::deleteQuestion(*m_currMacroInfo, MorvikAction::macroIdsNamedByButtons());
    if (!KRAction::ChooseInfoMessage(question, this))
        return;
    // remove() names the macro to choose next. If it leaves `next` null, the choice is cleared,
    // and with it the name and the steps shown.
    std::shared_ptr<MacroInfo> next;
    if (!MacroLibraryEdits::remove(m_currMacroInfo, &next))
        return;
    m_libraryMenu->refresh();
    setSelMacroByNode(next ? getNodeByData(next) : nullptr);
}

// ---- macro files ----

void MacroView::extentMacro()
{
    // Exports the macro as it stands in the editor, edits not yet applied included. The library
    // and its stored state are not touched.
    if (!m_currMacroInfo)
        return;
    MorvikAction::FileChoice choice;
    choice.mode = MorvikAction::FileChoice::Mode::Save;
    choice.title = tr("Save as file");
    choice.folder = documentsFolder();
    choice.nameFilters = {tr("Macro files (*.mac)")};
    // The suffix is the dialog's to add, so that it asks about the file
    // that is really written.
    choice.fileName = QString::fromStdString(m_currMacroInfo->nameStr) + u'.' + QLatin1String(kMacroSuffix);
    choice.defaultSuffix = QLatin1String(kMacroSuffix);
    const auto chosen = MorvikAction::chooseFile(choice);
    if (!chosen)
        return;
    QString path = *chosen;
    // Only the part after the last dot counts: "combo" becomes "combo.mac", and "combo.v2" becomes
    // "combo.v2.mac" because its suffix is "v2".
    if (QFileInfo(path).suffix() != QLatin1String(kMacroSuffix)) {
        // A name that came back without the suffix: the question the dialog
        // asked was not about the file written here, so ask again.
        path += u'.' + QLatin1String(kMacroSuffix);
        if (QFileInfo::exists(path)
            && !KRAction::ChooseInfoMessage(
                tr("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(path).fileName()),
                this))
            return;
    }
    if (std::string why; !MorvikAction::writeMacroFile(*m_currMacroInfo, path.toStdString(), &why))
        KRAction::showInfoMessage(
            tr("The macro could not be saved to \"%1\": %2.").arg(path, QString::fromStdString(why)), this);
}

void MacroView::importMacro()
{
    MorvikAction::FileChoice choice;
    choice.mode = MorvikAction::FileChoice::Mode::Open;
    choice.title = tr("Load");
    choice.folder = documentsFolder();
    choice.nameFilters = {tr("Macro files (*.mac)")};
    const auto chosen = MorvikAction::chooseFile(choice);
    if (!chosen)
        return;
    std::string why;
    // The file is read and checked in full before anything is added, so a refused import leaves
    // the library and the chosen macro alone.
    const auto macro =
        MorvikAction::prepareMacroImport(chosen->toStdString(), MorvikAction::macroIdsNamedByButtons(), &why);
    if (!macro) {
        KRAction::showInfoMessage(tr("\"%1\" was not imported: %2")
                                      .arg(QFileInfo(*chosen).fileName(), QString::fromStdString(why)),
                                  this);
        return;
    }
    addMacroPro(macro);
}

// ---- keeping and dropping the work ----

bool MacroView::saveLibrary()
{
    if (!MorvikAction::saveMenuList()) {
        KRAction::showInfoMessage(tr("The macro library could not be saved. Your changes are still open "
                                                 "in the editor."),
                                  this);
        return false;
    }
    // Only after a successful save: noted earlier, unsaved changes would count as stored, and
    // Cancel would return to a library that the file does not hold.
    m_library.noteStored();
    return true;
}

std::vector<int32_t> MacroView::changedMacroIds() const
{
    return m_library.changedIds();
}

void MacroView::closeWithOk()
{
    // The library is saved first because its failure is the one that keeps the editor open; the
    // profile is not touched until then.
    if (!saveLibrary())
        return;  // the editor stays open with the work
    m_library.keep();
    // Set before the window ends, so that whoever reads endTag() as it closes already finds the
    // result: 1 for OK, 0 for Cancel.
    m_endTag = 1;
    auto& controller = ProfieController::getShareProCon();
    controller.saveSelProfileToData();
    controller.saveToSys();
    MorvikAction::endPanelWindow(this, 1);
}

void MacroView::closeWithCancel()
{
    m_endTag = 0;
    // Puts the library back in memory before the window ends; changes saved by an earlier Apply
    // stay.
    m_library.restore();
    MorvikAction::endPanelWindow(this, 0);
}
