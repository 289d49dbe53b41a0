// Tests and benchmarks reach the main window's controls and state through
// this; the window itself keeps them private. Each member is the window's
// own field, so `fieldsOf(view).isModalSeron = 0` changes the window.
#pragma once

#include "KRButton.h"
#include "KRImageView.h"
#include "KRNoTitleWindow.h"
#include "KRSetpPanelObj.h"
#include "KRTextField.h"
#include "MainView.h"

#include <QAction>
#include <QMenu>

// Holds references only, so an object is a view onto one MainView: reading a member gives the
// field's value at that moment, and assigning to it writes the field itself. It must not outlive
// the window. Copies refer to the same fields, and the reference members rule out assigning one
// object to another. The fields are private, so MainView has to name this class as a friend.
class MainViewTesting {
public:
    // Dereferences `view` at once, so it must not be null. A new member needs both a declaration
    // below and an entry here, since a reference cannot stay unbound.
    explicit MainViewTesting(MainView* view)
        : reDefBtn(view->reDefBtn)
        , homeBtn(view->homeBtn)
        , helpBtn(view->helpBtn)
        , closeBtn(view->closeBtn)
        , profile1Btn(view->profile1Btn)
        , profile2Btn(view->profile2Btn)
        , profile3Btn(view->profile3Btn)
        , profile4Btn(view->profile4Btn)
        , profile5Btn(view->profile5Btn)
        , normalModeBtn(view->normalModeBtn)
        , battleModeBtn(view->battleModeBtn)
        , lightOptionBtn(view->lightOptionBtn)
        , macroBtn(view->macroBtn)
        , settingBtn(view->settingBtn)
        , tkeyBtn(view->tkeyBtn)
        , singleBtn(view->singleBtn)
        , defaultBtn(view->defaultBtn)
        , launchProBtn(view->launchProBtn)
        , applyBtn(view->applyBtn)
        , okBtn(view->okBtn)
        , cancelBtn(view->cancelBtn)
        , leftClickBtn(view->leftClickBtn)
        , middleClickBtn(view->middleClickBtn)
        , rightBtn(view->rightBtn)
        , left1Btn(view->left1Btn)
        , left2Btn(view->left2Btn)
        , dpiUpBtn(view->dpiUpBtn)
        , dpiDownBtn(view->dpiDownBtn)
        , right1Btn(view->right1Btn)
        , menuBtn(view->menuBtn)
        , profileStep(view->profileStep)
        , modeStep(view->modeStep)
        , selBtnSetp(view->selBtnSetp)
        , btnSelImageView(view->btnSelImageView)
        , btnSelTagImageView(view->btnSelTagImageView)
        , btnSelTagCaptionTxt(view->btnSelTagCaptionTxt)
        , buttonNameTxt(view->buttonNameTxt)
        , selTagImageArrs(view->selTagImageArrs)
        , sessions(view->m_sessions)
        , buttons(view->m_buttons)
        , isModalSeron(view->isModalSeron)
        , isFWChangeProfile(view->isFWChangeProfile)
        , isDevOnTag(view->isDevOnTag)
        , isOutPlus(view->isOutPlus)
        , LochelpPath(view->LochelpPath)
        , mainMenu(view->mainMenu)
        , osdMenu(view->osdMenu)
    {
    }

    // A reference to the window's pointer, not a copy of it: if the window sets or replaces the
    // control after this object was built, the new pointer shows here.
    KRButton*& reDefBtn;
    KRButton*& homeBtn;
    KRButton*& helpBtn;
    KRButton*& closeBtn;
    KRButton*& profile1Btn;
    KRButton*& profile2Btn;
    KRButton*& profile3Btn;
    KRButton*& profile4Btn;
    KRButton*& profile5Btn;
    KRButton*& normalModeBtn;
    KRButton*& battleModeBtn;
    KRButton*& lightOptionBtn;
    KRButton*& macroBtn;
    KRButton*& settingBtn;
    KRButton*& tkeyBtn;
    KRButton*& singleBtn;
    KRButton*& defaultBtn;
    KRButton*& launchProBtn;
    KRButton*& applyBtn;
    KRButton*& okBtn;
    KRButton*& cancelBtn;
    KRButton*& leftClickBtn;
    KRButton*& middleClickBtn;
    KRButton*& rightBtn;
    KRButton*& left1Btn;
    KRButton*& left2Btn;
    KRButton*& dpiUpBtn;
    KRButton*& dpiDownBtn;
    KRButton*& right1Btn;
    KRButton*& menuBtn;
    KRSetpPanelObj*& profileStep;
    KRSetpPanelObj*& modeStep;
    KRSetpPanelObj*& selBtnSetp;
    KRImageView*& btnSelImageView;
    KRImageView*& btnSelTagImageView;
    KRTextField*& btnSelTagCaptionTxt;
    KRTextField*& buttonNameTxt;
    std::vector<QImage>& selTagImageArrs;
    MainSessions& sessions;  // the modal session and the sub-windows' windows
    MainButtons& buttons;  // the selected button and the one under the pointer
    // These types must match the window's fields exactly. A field that changes type stops the
    // compile, because a non-const reference cannot bind to a converted temporary.
    int32_t& isModalSeron;
    bool& isFWChangeProfile;
    bool& isDevOnTag;
    bool& isOutPlus;
    QString& LochelpPath;
    QMenu*& mainMenu;
    QAction*& osdMenu;
};

// Returns by value, yet writes through the temporary reach the window, because only references are
// held.
inline MainViewTesting fieldsOf(MainView* view)
{
    return MainViewTesting(view);
}

// The window's button with `tag` (MainView::Tag); none for another tag.
inline KRButton* buttonWithTag(MainView* view, int tag)
{
    // findChildren searches the whole tree below the window, so nested buttons are found too. If
    // two share a tag, the first one listed is returned.
    for (KRButton* button : view->findChildren<KRButton*>())
        if (button->tag() == tag)
            return button;
    return nullptr;
}
