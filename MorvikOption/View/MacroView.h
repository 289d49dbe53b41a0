// The macro editor: choose a macro of the library, record keyboard and
// mouse events into it with their pauses, edit its steps (move, delete with
// the press/release lock, clear, insert commands, set delays), create,
// rename, delete, export and import macros, and keep the work with OK or
// Apply or drop it with Cancel.
//
// The editor works on the chosen macro of the library itself. The library
// as it was when the editor opened (or at the last Apply) is kept aside:
// Cancel puts it back, so memory and MenuInfo.xml never disagree. Steps
// are referred to by row, never by pointer into the step list.
#pragma once

#include "KRBtnDelege.h"
#include "KRMenulist.h"
#include "LumoImageView.h"
#include "MacroDelaySettings.h"
#include "MacroLibraryEdits.h"
#include "MacroRecorder.h"
#include "MacroStepEdits.h"
#include "NodeData.h"
#include "PanelHost.h"
#include "PanelKit/MenuListUI.h"

#include <QString>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class KRButton;
class KRNumberTextField;
class KRTextField;
class MacroStepModel;
class RigthMouseTBView;
class QInputEvent;

class MacroView : public LumoImageView, public KRMenulistDelegate, public KRBtnDelege, public MacroEditorPanel {
    Q_OBJECT
public:
    enum Tag {
        kRecord = 5100, kStop, kDelKey, kKeyUp, kKeyDown, kNewMacro, kLoadMacro, kSaveMacro, kDelMacro,
        kMacroName, kInsertDelay, kInsertDefDelay, kInsertCom, kAdjustUp, kAdjustDown, kIgnoreDelayChk,
        kDefDelayChk, kComSel, kOk, kCancel, kApply, kDelLock,
        kRenameMacro,  // renames the chosen macro (name dialog)
    };

    ~MacroView() override;

    // ---- MacroEditorPanel ----
    std::vector<int32_t> changedMacroIds() const override;

    // ---- state, for the host and for tests ----
    KRButton* button(int tag) const;
    RigthMouseTBView* stepList() const { return m_keytbView; }
    KRNumberTextField* adjustDelayField() const { return m_adjustDelayTxt; }
    KRNumberTextField* defDelayField() const { return m_defDelayTxt; }
    KRTextField* usageLabel() const { return m_usageLab; }
    const std::shared_ptr<MacroInfo>& currMacroInfo() const { return m_currMacroInfo; }
    bool isRecord() const { return m_recorder.isRecording(); }
    int selectedRow() const;
    int endTag() const { return m_endTag; }

    // ---- operations of the controls ----
    void setSelMacroByNode(const KRTreeNode::Ptr& node);
    void setSelMacroByName(const std::string& name);
    void setRecState(bool on);
    void selectComByIndex(int row);

    // ---- KRMenulistDelegate, KRBtnDelege ----
    void onMenulistSelected(KRMenulist* list, const KRTreeNode::Ptr& selNode) override;
    bool onMouseEvent(QObject* sender, QMouseEvent* event, int type) override;
    void onNumTextChange(KRNumberTextField* field) override;

protected:
    void initData() override;
    void initControls() override;
    void refreshData() override;
    void initNotify() override;
    void deallocNotify() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buttonAction(KRButton* sender);
    void doubleAction(KRButton* sender);

    // recording (MacroViewRecord.cpp)
    bool recordEvent(QObject* watched, QEvent* event);
    void AddNewKey(int32_t code, int32_t flag, quint64 timestampMs);
    void stopByHold();
    // editing (MacroViewSteps.cpp)
    void insertCom();
    void moveCom(int by);
    void delCommand();
    void delAllCommand();
    void insertAdjustTim();
    void stepDelay(int by);
    void applyDelayField(KRNumberTextField* field);
    void setDelayType();
    void stepsChanged(std::optional<int> select);
    // library (MacroViewLibrary.cpp)
    void setSelMacro(const std::shared_ptr<MacroInfo>& macro);
    KRTreeNode::Ptr getNodeByData(const std::shared_ptr<MacroInfo>& macro) const;
    void showCreatProfileView();
    void addMacorByName(const QString& name);
    void renameMacro();
    void addMacroPro(const std::shared_ptr<MacroInfo>& macro);
    void delMacro();
    void extentMacro();
    void importMacro();
    bool saveLibrary();
    void closeWithOk();
    void closeWithCancel();
    // controls (MacroView.cpp)
    void setConEnable();
    void setConEnableWithMacro();
    void setConEnableWithKey();
    void setConEnableWithDelayTxt();
    void showUsage();
    void fillDelayFields();
    // Apply: enabled while the library differs from what is stored and no
    // recording runs.
    void refreshApplyBtn();

    RigthMouseTBView* m_keytbView = nullptr;
    MacroStepModel* m_model = nullptr;
    MacroStepEdits m_steps;  // the chosen macro's steps, shown in m_model
    std::map<int, KRButton*> m_buttons;
    KRNumberTextField* m_adjustDelayTxt = nullptr;
    KRNumberTextField* m_defDelayTxt = nullptr;
    KRTextField* m_usageLab = nullptr;
    KRMenulist* m_macroComList = nullptr;
    std::unique_ptr<MorvikAction::MacroMenuListUse> m_libraryMenu;

    std::shared_ptr<MacroInfo> m_currMacroInfo;
    std::shared_ptr<MenuInfo> m_currMacroMenuData;  // the command last picked
    MacroRecorder m_recorder{m_steps};  // the recorder's state; records into m_steps
    QTimer m_stopHold;                  // from a recorded Escape press to the stop by holding it
    int m_endTag = 0;

    // The library as stored (at opening or the last Apply) and the macros
    // saved since the editor opened.
    MacroLibraryEdits m_library;
    QMetaObject::Connection m_closeConnection;  // to the window's willClose
};
