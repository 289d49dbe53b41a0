// The main window from the keyboard and for screen readers: the names of
// its picture buttons, the order Tab walks through them, the shortcuts of
// Apply and the profiles, and where the focus starts.
#include "MainView.h"

#include "Accessibility/DialogKeys.h"
#include "KRImageView.h"
#include "KRTextField.h"
#include "MorvikCatalogues/TooltipManager.h"
#include "MorvikProfiles/ProfieController.h"

#include <QKeySequence>
#include <QShortcut>

namespace {

// The picture of a function type says its name only in pixels: screen
// readers hear the tooltip catalogue's words for it, by Morvik::kBtnType.
constexpr const char* kTypeTooltips[] = {
    "Default Button Function", "Single Key Function", "Macro Function", "Applictaion Launcher Function"};

} // namespace

void MainView::initKeyboard()
{
    const std::pair<KRButton*, QString> names[] = {
        {menuBtn, tr("Menu")},
        {profile1Btn, tr("Profile 1")}, {profile2Btn, tr("Profile 2")}, {profile3Btn, tr("Profile 3")},
        {profile4Btn, tr("Profile 4")}, {profile5Btn, tr("Profile 5")},
        {tkeyBtn, tr("T Key")}, {singleBtn, tr("Single key")}, {defaultBtn, tr("Default function")},
        {launchProBtn, tr("Application launcher")},
        {normalModeBtn, tr("Normal lighting")}, {battleModeBtn, tr("Battle lighting")},
        {lightOptionBtn, tr("Lighting")}, {macroBtn, tr("Macro editor")}, {settingBtn, tr("Performance")},
        {reDefBtn, tr("Reset profile")}, {helpBtn, tr("Help")}, {homeBtn, tr("Web site")},
        {applyBtn, tr("Apply")}, {okBtn, tr("OK")}, {cancelBtn, tr("Cancel")}, {closeBtn, tr("Close")},
    };
    for (const auto& [button, name] : names)
        button->setAccessibleName(name);
    btnSelTagCaptionTxt->setAccessibleName(tr("Function of the selected button"));
    buttonNameTxt->setAccessibleName(tr("Selected button"));
    nameMouseButtons();

    // Tab walks the window as it reads: the header's menu, the profiles,
    // the buttons of the mouse and what to give them, the lighting, the
    // sub-windows, then the window's own buttons.
    std::vector<QWidget*> order{menuBtn};
    for (KRButton* b : profileStep->tabBtnArr())
        order.push_back(b);
    for (KRButton* b : selBtnSetp->tabBtnArr())
        order.push_back(b);
    order.insert(order.end(), {tkeyBtn, singleBtn, defaultBtn, launchProBtn, normalModeBtn, battleModeBtn,
                               lightOptionBtn, macroBtn, settingBtn, reDefBtn, helpBtn, homeBtn, applyBtn, okBtn,
                               cancelBtn, closeBtn});
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    const auto shortcut = [this](const QKeySequence& keys, auto run) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, run);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (applyBtn->isEnabled())
            applyBtn->click();
    });
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    for (int i = 0; i < 5; ++i)
        shortcut(QKeySequence(Qt::CTRL | digits[i]), [this, i] {
            // As a click on the profile's button: the same questions first.
            profileStep->tabBtnArr()[size_t(i)]->click();
        });

    // The focus starts on the selected button of the mouse: the first thing
    // to change.
    const auto spots = selBtnSetp->tabBtnArr();
    const int selected = selBtnSetp->currentSetp();
    if (selected >= 1 && selected <= int(spots.size()))
        MorvikAccess::focusWhenShown(this, spots[size_t(selected - 1)]);
}

void MainView::nameMouseButtons()
{
    if (!selBtnSetp)
        return;
    const auto spots = selBtnSetp->tabBtnArr();
    const auto& info = selProfile().btnInfo;
    for (size_t i = 0; i < spots.size() && i < std::size(info); ++i) {
        const QString caption = getBtnCaption(info[i]);
        spots[i]->setAccessibleName(caption.isEmpty() ? tr("Button %1").arg(i + 1)
                                                      : tr("Button %1: %2").arg(i + 1).arg(caption));
    }
    TooltipManager& tips = TooltipManager::shareTooltipManager();
    QString typeName;
    if (IsCurrSelectedBtn()) {
        const uint32_t type = info[size_t(m_buttons.selected() - 1)].btnType;
        if (type < std::size(kTypeTooltips))
            typeName = QString::fromStdString(tips.getTooltip(kTypeTooltips[type]).value_or(kTypeTooltips[type]));
    }
    btnSelTagImageView->setAccessibleName(typeName);
}
