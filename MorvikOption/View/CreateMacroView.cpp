/*
 * Builds and runs the modal dialog that asks for a macro's name. askName() creates the window and
 * the view, fills in the title and the starting name, and waits in the modal loop. OK and Return
 * both go through buttonAction() to saveMacroName(), which stores the text in m_nameStr only when
 * whyRefused() finds no objection. Only then does the loop end with 1, and askName() reads the
 * name from the view before it deletes both.
 */
#include "CreateMacroView.h"

#include "KRCoords.h"
#include "KRFont.h"
#include "KRNoTitleWindow.h"
#include "KRTextField.h"
#include "MorvikCatalogues/MacroValidation.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPalette.h"
#include "PanelControls.h"
#include "PanelHost.h"
#include "PanelKit/ControlFactory.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/WindowTitle.h"

#include <QPointer>

namespace {

constexpr int kOkTag = 5300;
constexpr int kCancelTag = 5301;

const MorvikArt::PanelGeometry& panelGeometryOf()
{
    return MorvikAction::panelGeometry(QStringLiteral("CreateMacro"));
}

} // namespace

void CreateMacroView::initData()
{
    setImageByName(QStringLiteral("CreateMacro_Normal.png"));
}

void CreateMacroView::initControls()
{
    const auto& g = panelGeometryOf();
    const auto action = [this](KRButton* b) { buttonAction(b); };
    const auto none = [](KRButton*) {};
    m_okBtn = MorvikAction::AddButton(g.rectByTag(kOkTag), action, none, this);
    m_okBtn->setTag(kOkTag);
    m_cancelBtn = MorvikAction::AddButton(g.rectByTag(kCancelTag), action, none, this);
    m_cancelBtn->setTag(kCancelTag);
    m_nameTxt = MorvikAction::AddTextField(g.rect(QStringLiteral("nameTxt")), this);
    m_nameTxt->setFont(KRFont::systemFont(13));
    m_nameTxt->setMaxLength(64);
    // buttonAction() decides by the sender's tag, so passing the OK button makes Return follow the
    // same checks as a click.
    connect(m_nameTxt, &QLineEdit::returnPressed, this, [this] { buttonAction(m_okBtn); });
    // textEdited comes from the user's typing only, not from the setText() in askName().
    connect(m_nameTxt, &QLineEdit::textEdited, this, [this] { m_messageLab->hide(); });
    m_titleLab = MorvikAction::addPanelMessage(this, g, QStringLiteral("titleLab"), tr("New macro"), MorvikPalette::text());
    m_titleLab->setFont(KRFont::boldSystemFont(14));
    m_titleLab->show();
    m_messageLab = MorvikAction::addPanelMessage(this, g, QStringLiteral("messageLab"), QString(),
                                                 MorvikPalette::accentBright());
}

bool CreateMacroView::checkMacroName(const QString& name)
{
    const auto root = MorvikAction::macroNode();
    // Without a menu node there is no macro to clash with, so the name counts as free.
    if (!root)
        return true;
    for (const auto& child : root->children())
        if (const auto info = MorvikAction::menuInfoOf(child); info && QString::fromStdString(info->titleStr()) == name)
            return false;
    return true;
}

QString CreateMacroView::whyRefused(const QString& name) const
{
    if (name.isEmpty())
        return tr("Type a name for the macro.");
    // Must come before the duplicate check, which would find the macro itself in the menu and
    // refuse its own name. For a new macro m_current is empty and matches nothing here, as an
    // empty name has already returned.
    if (name == m_current)
        return {};  // renaming to the name it has: nothing changes
    if (!checkMacroName(name))
        return tr("A macro named \"%1\" exists already.").arg(name);
    // A name is shown in menus and printed on terminals: no control characters.
    if (const std::string problem = MorvikAction::macroNameProblem(name.toStdString()); !problem.empty())
        return QString::fromStdString(problem);
    return {};
}

bool CreateMacroView::saveMacroName()
{
    const QString name = m_nameTxt->text();
    const QString why = whyRefused(name);
    // The dialog stays open and says why, until the name is changed.
    m_messageLab->setText(why);
    m_messageLab->setVisible(!why.isEmpty());
    if (!why.isEmpty())
        return false;
    m_nameStr = name;
    return true;
}

void CreateMacroView::buttonAction(KRButton* sender)
{
    if (sender->tag() == kOkTag) {
        if (saveMacroName())
            MorvikAction::endPanelWindow(this, 1);
    } else if (sender->tag() == kCancelTag) {
        MorvikAction::endPanelWindow(this, 0);
    }
}

std::optional<QString> CreateMacroView::askName(QWidget* parent, const QString& current)
{
    const auto& g = panelGeometryOf();
    const QSize size = g.size.toSize();
    auto* window = new KRNoTitleWindow(size, parent ? parent->window() : nullptr);
    // The view must outlive the modal loop, since its m_nameStr is read afterwards; the window is
    // deleted by hand below.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* view = LumoImageView::create<CreateMacroView>(QRect(QPoint(0, 0), size), nullptr);
    window->setContentView(view);
    const QString title = current.isEmpty() ? tr("New macro") : tr("Rename macro");
    // Replaces the title that initControls() set for a new macro.
    view->m_titleLab->setText(title);
    window->setWindowTitle(MorvikAction::windowTitle(title));
    window->setIsCanDrag(true);
    window->setDragHeight(g.root.value(QStringLiteral("dragHeight")).toInt(50));
    window->center();
    view->m_current = current;
    view->m_nameTxt->setText(current);
    view->m_nameTxt->selectAll();
    view->m_nameTxt->setFocus();
    const int code = window->runModal();
    std::optional<QString> name;
    // Any other code, Cancel's 0 included, leaves the result without a value.
    if (code == 1)
        name = view->m_nameStr;
    delete window;
    if (parent) {
        parent->window()->raise();
        parent->window()->activateWindow();
    }
    return name;
}
