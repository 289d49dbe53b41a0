/*
 * Builds the macro editor's panel and joins its buttons to the library, the step edits and the
 * recorder. initControls() makes the controls, refreshData() fills the menus and keeps the
 * library's stored state, and initNotify() ties restoring that state to the window's closing.
 * Clicks come in through buttonAction() and menu choices through onMenulistSelected(), while an
 * application-wide event filter feeds the recorder. The setConEnable methods work out which
 * controls are usable from the macro, the selected row and the recording state.
 */
#include "MacroView.h"

#include "Accessibility/DialogKeys.h"
#include "Accessibility/PanelNames.h"
#include "KRButton.h"
#include "KRCoords.h"
#include "KRFont.h"
#include "KRNoTitleWindow.h"
#include "KRNumberTextField.h"
#include "KRTextField.h"
#include "MacroStepListSpare.h"
#include "MacroStepModel.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikCatalogues/TooltipManager.h"
#include "MorvikConstants/MemoryMap.h"
#include "PanelKit/Backgrounds.h"
#include "PanelKit/ControlFactory.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/Pictures.h"
#include "RigthMouseTBView.h"

#include <QApplication>
#include <QLineEdit>

namespace {

const MorvikArt::PanelGeometry& panelGeometryOf()
{
    return MorvikAction::panelGeometry(QStringLiteral("MacroView"));
}

QString tooltipText(const QString& key)
{
    if (TooltipManager* tips = sysTooltip())
        if (auto text = tips->getTooltip(key.toStdString()); text && !text->empty())
            return QString::fromStdString(*text);
    return key;
}

constexpr int kLibraryMenuWidth = 141;
constexpr int kCommandMenuWidth = 167;

} // namespace

MacroView::~MacroView()
{
    // Removing a filter that is not installed does nothing, so this may follow deallocNotify(),
    // which removes it too.
    qApp->removeEventFilter(this);
}

void MacroView::initData()
{
    setImageByName(QStringLiteral("MacroView_Normal.png"));
}

void MacroView::initControls()
{
    const auto& g = panelGeometryOf();
    const auto action = [this](KRButton* b) { buttonAction(b); };
    const auto none = [](KRButton*) {};
    for (const auto& c : g.controls) {
        // Buttons are found again by tag through m_buttons, so an entry tagged 0 gets none here.
        if (c.tag == 0)
            continue;
        const QString style = c.extra.value(QStringLiteral("style")).toString();
        KRButton* b = style == QLatin1String("check") || c.tag == kDelLock
                          ? MorvikAction::AddCheckBox(c.rect, action, none, this)
                          : MorvikAction::AddButton(c.rect, action, none, this);
        b->setTag(c.tag);
        b->setObjectName(c.name);
        b->setKRBtnDelege(this);
        // The editor opens on no macro, with most of its buttons disabled:
        // their disabled looks are cut from the whole Disable picture, read
        // once as the background is, not decoded one kept part at a time.
        b->setDisableImage([rect = c.rect] {
            return MorvikAction::GetImageFromRect(MorvikAction::loadBackground(QStringLiteral("MacroView_Disable.png")),
                                                  rect);
        });
        if (const QString tip = c.extra.value(QStringLiteral("tooltip")).toString(); !tip.isEmpty())
            b->setToolTip(tooltipText(tip));
        if (style == QLatin1String("dropdown"))
            MorvikAction::setBtnAtr(b);
        m_buttons[c.tag] = b;
    }
    // The lock shows a padlock of its own: open when off, closed when on;
    // it has no hover picture.
    KRButton* lock = button(kDelLock);
    const QImage unlocked = MorvikAction::loadPicture(QStringLiteral("UnLock.png"));
    lock->setNormalImage(unlocked);
    lock->setHoverImage(unlocked);
    lock->setDisableImage(unlocked);
    lock->setHightImage([] { return MorvikAction::loadPicture(QStringLiteral("Lock.png")); });
    lock->setToolTip(tr("Delete a key's press and release together"));
    // While recording every key is a step; say how the keyboard stops.
    const QString stopHint = tr("Hold Esc to stop recording");
    // Added to the tip that the loop above set, so it has to come after the loop.
    button(kStop)->setToolTip(button(kStop)->toolTip() + QLatin1Char('\n') + stopHint);
    button(kStop)->setAccessibleDescription(stopHint);
    button(kRecord)->setAccessibleDescription(tr("Every key becomes a step. Hold Esc to stop recording"));
    // Fires once, 1500 ms after a start. setRecState(false) stops it, so a pending hold cannot
    // reach into a later recording.
    m_stopHold.setSingleShot(true);
    m_stopHold.setInterval(MacroRecorder::kStopHold);
    connect(&m_stopHold, &QTimer::timeout, this, [this] { stopByHold(); });
    button(kDelKey)->setDoubleAction([this](KRButton* b) { doubleAction(b); });
    MorvikAccess::bindDialogKeys(this, button(kOk), button(kCancel));

    m_keytbView = MorvikAction::takeStepList();
    m_keytbView->setParent(this);
    m_model = static_cast<MacroStepModel*>(m_keytbView->model());
    m_steps.showIn(m_model);
    m_keytbView->setGeometry(KRCoords::toQtPixels(g.rect(QStringLiteral("keytbView")), g.size.height()));
    m_keytbView->setKRBtnDelege(this);
    // A view gets a new selection model with each setModel(), so the step model must be in place
    // before this connection and must not be exchanged later.
    connect(m_keytbView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        setConEnableWithKey();
    });

    // Number fields take their value on Return or when they lose the focus,
    // so that a number can be typed digit by digit.
    const auto numberField = [this, &g](const char* name) {
        KRNumberTextField* f = MorvikAction::AddNumTextField(g.rect(QLatin1String(name)), this, 5000, 0, 4, false);
        f->setObjectName(QLatin1String(name));
        f->setAlignment(Qt::AlignCenter);
        connect(f, &QLineEdit::editingFinished, this, [this, f] { applyDelayField(f); });
        return f;
    };
    m_adjustDelayTxt = numberField("adjustDelayTxt");
    m_defDelayTxt = numberField("defDelayTxt");
    m_usageLab = MorvikAction::AddLabTextField(g.rect(QStringLiteral("usageLab")), this);
    m_usageLab->setObjectName(QStringLiteral("usageLab"));
    m_usageLab->setTextColor(QColor(0xc8, 0xc8, 0xcc));
    m_usageLab->setFont(KRFont::systemFont(12));
    MorvikAccess::namePanelControls(this, g);
    MorvikAccess::focusWhenShown(this, button(kRecord));
}

void MacroView::refreshData()
{
    MorvikAction::refreshMenuList();
    m_libraryMenu = std::make_unique<MorvikAction::MacroMenuListUse>(this, kLibraryMenuWidth);
    MorvikAction::refreshMenuListData(m_macroComList, this, MorvikAction::macroInsertMenuNode(), kCommandMenuWidth);
    // Kept before the calls below: setRecState(false) ends up in refreshApplyBtn(), which compares
    // the library with this copy.
    m_library.keep();
    setRecState(false);
    fillDelayFields();
    button(kComSel)->setText(tooltipText(QStringLiteral("Commands")));
    setSelMacro(nullptr);
    refreshApplyBtn();
}

void MacroView::initNotify()
{
    // Closing the window in any other way than OK (Cancel, the window
    // manager, the application ending) drops the work.
    disconnect(m_closeConnection);
    if (auto* w = qobject_cast<KRNoTitleWindow*>(window()))
        m_closeConnection = connect(w, &KRNoTitleWindow::willClose, this, [this] {
            // Recording ends before the restore, so that no event adds a step to the macros put
            // back.
            setRecState(false);
            if (m_endTag != 1)
                m_library.restore();
        });
}

void MacroView::deallocNotify()
{
    qApp->removeEventFilter(this);
    if (m_macroComList)
        m_macroComList->hide();
}

KRButton* MacroView::button(int tag) const
{
    // Many callers use the result without a test, so the panel's geometry must list each tag they
    // name.
    const auto it = m_buttons.find(tag);
    return it == m_buttons.end() ? nullptr : it->second;
}

int MacroView::selectedRow() const
{
    const QModelIndexList rows = m_keytbView->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A reset of the model clears the selection, so a row has to be marked again after an edit. A row
// off the list, including -1, is ignored.
void MacroView::selectComByIndex(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_keytbView->selectRow(row);
    m_keytbView->scrollTo(m_model->index(row, 0));
}

void MacroView::buttonAction(KRButton* sender)
{
    switch (sender->tag()) {
    case kRecord:
        if (m_currMacroInfo) {
            // A recording is appended: in a macro of 4 steps the first new step goes to row 4. The
            // row is set before setRecState(true) lets events in.
            m_recorder.recordAt(static_cast<int>(m_currMacroInfo->keyInfoArr.size()));
            setRecState(true);
        }
        break;
    case kStop:
        setRecState(false);
        break;
    case kDelKey: delCommand(); break;
    case kKeyUp: moveCom(-1); break;
    case kKeyDown: moveCom(1); break;
    case kNewMacro: showCreatProfileView(); break;
    case kRenameMacro: renameMacro(); break;
    case kLoadMacro: importMacro(); break;
    case kSaveMacro: extentMacro(); break;
    case kDelMacro: delMacro(); break;
    case kMacroName:
        MorvikAction::showMenulistWithBtn(sender, m_libraryMenu->list());
        break;
    case kInsertDelay: insertAdjustTim(); break;
    case kInsertDefDelay: setDelayType(); break;
    case kInsertCom: insertCom(); break;
    case kAdjustUp: stepDelay(MacroDelaySettings::delaySetpTime); break;
    case kAdjustDown: stepDelay(-MacroDelaySettings::delaySetpTime); break;
    case kIgnoreDelayChk:
    case kDefDelayChk: {
        // The two boxes exclude each other.
        KRButton* other = button(sender->tag() == kIgnoreDelayChk ? kDefDelayChk : kIgnoreDelayChk);
        // Ticking one unticks the other. Unticking leaves both off, which
        // MacroStepEdits::delayType() turns into 0, measured pauses.
        if (sender->Checked() && other->Checked())
            other->setChecked(false);
        setConEnableWithDelayTxt();
        break;
    }
    case kComSel:
        MorvikAction::showMenulistWithBtn(sender, m_macroComList);
        break;
    case kOk: closeWithOk(); break;
    case kCancel: closeWithCancel(); break;
    case kApply:
        // The kept copy moves on only after a successful save. Otherwise Cancel would bring back
        // contents that never reached the file, and changed() would turn false and disable Apply.
        if (saveLibrary())
            m_library.keep();
        refreshApplyBtn();
        break;
    default:
        break;
    }
}

void MacroView::doubleAction(KRButton* sender)
{
    if (sender->tag() == kDelKey)
        delAllCommand();
}

void MacroView::onMenulistSelected(KRMenulist* list, const KRTreeNode::Ptr& selNode)
{
    // Both menus report here and are told apart by pointer. Choosing a command just remembers it
    // and changes the caption; if the node carries none, the old caption stays and
    // m_currMacroMenuData is empty.
    if (list == m_macroComList) {
        m_currMacroMenuData = MorvikAction::menuInfoOf(selNode);
        if (m_currMacroMenuData)
            button(kComSel)->setText(QString::fromStdString(m_currMacroMenuData->titleStr()));
        return;
    }
    setSelMacroByNode(selNode);
}

void MacroView::onNumTextChange(KRNumberTextField*)
{
    // Applied when editing ends (applyDelayField), not per keystroke.
}

void MacroView::setConEnable()
{
    setConEnableWithDelayTxt();
    setConEnableWithMacro();
    setConEnableWithKey();
}

void MacroView::setConEnableWithDelayTxt()
{
    m_defDelayTxt->setEnabled(button(kDefDelayChk)->Checked());
}

void MacroView::setConEnableWithMacro()
{
    const bool on = m_currMacroInfo && !m_recorder.isRecording();
    // A coarse pass by macro and recording state. setConEnableWithKey() then narrows delete, up
    // and down to what the selected row allows, so it has to run after this loop.
    for (int tag : {kRecord, kDelKey, kKeyUp, kKeyDown, kInsertDelay, kInsertCom, kSaveMacro, kDelMacro, kRenameMacro})
        button(tag)->setIsEnable(on);
    button(kStop)->setIsEnable(m_recorder.isRecording());
    setConEnableWithKey();
    showUsage();
    refreshApplyBtn();
}

void MacroView::refreshApplyBtn()
{
    button(kApply)->setIsEnable(!m_recorder.isRecording() && m_library.changed());
}

void MacroView::setConEnableWithKey()
{
    // Steps added while recording reset the model and can change the selection; without this
    // return, that could enable buttons setRecState(true) has turned off.
    if (m_recorder.isRecording())
        return;
    const int row = selectedRow();
    const int count = m_model->rowCount();
    // With 3 rows, row 0 may go down but not up and row 2 up but not down; with no selection (-1)
    // all three buttons are off.
    const bool valid = m_currMacroInfo && count > 0 && row >= 0 && row < count;
    button(kDelKey)->setIsEnable(valid);
    button(kKeyUp)->setIsEnable(valid && row > 0);
    button(kKeyDown)->setIsEnable(valid && row < count - 1);
}

void MacroView::showUsage()
{
    // While recording the line says how to stop from the keyboard.
    if (m_recorder.isRecording()) {
        m_usageLab->setText(tr("Hold Esc to stop recording"));
        return;
    }
    if (!m_currMacroInfo) {
        m_usageLab->setText({});
        return;
    }
    const int bytes = m_currMacroInfo->getMacroCount(MorvikAction::macroCommandLookup());
    // arg() fills the lowest number left, so the first call supplies %1, the step count, though it
    // stands last in the text. A translation may reorder the three.
    m_usageLab->setText(tr("%2 of %3 bytes \u00b7 %1 steps")
                            .arg(m_currMacroInfo->keyInfoArr.size())
                            .arg(bytes)
                            .arg(Morvik::MemoryMap::kMacroAreaSize));
}

void MacroView::fillDelayFields()
{
    m_adjustDelayTxt->setIntValue(macroDelaySettings().delayTime);
    m_defDelayTxt->setIntValue(macroDelaySettings().defDelayTime);
    setConEnableWithDelayTxt();
}

void MacroView::setRecState(bool on)
{
    static constexpr int kLeftAsTheyAre[] = {kStop, kDelLock};
    // When recording ends this enables the buttons outside the list, even those without a macro to
    // act on; setConEnableWithMacro() below takes those back. The delete lock keeps its state
    // either way.
    for (const auto& [tag, b] : m_buttons)
        if (std::find(std::begin(kLeftAsTheyAre), std::end(kLeftAsTheyAre), tag) == std::end(kLeftAsTheyAre))
            b->setIsEnable(!on);
    button(kStop)->setIsEnable(on);
    for (const auto& [tag, b] : m_buttons)
        b->setIsCaptureMouseEvent(on && tag != kStop);
    m_keytbView->setIsCaptureMouseEvent(on);
    // Set before the calls below, since showUsage() and the setConEnable methods ask
    // isRecording().
    m_recorder.setRecording(on);
    if (on) {
        showUsage();
        m_keytbView->setFocus();
        // On the application, the filter sees events before the widgets they are meant for. Qt
        // moves a filter already installed instead of adding it twice, which matters when
        // recording starts while an Escape release is still awaited.
        qApp->installEventFilter(this);
    } else {
        m_stopHold.stop();
        // After a stop by holding Escape the filter stays until the key's
        // release, so that its repeats reach no one.
        if (!m_recorder.awaitsEscapeRelease())
            qApp->removeEventFilter(this);
        setConEnableWithMacro();
        setConEnableWithDelayTxt();
    }
}

bool MacroView::eventFilter(QObject* watched, QEvent* event)
{
    // Awaiting the release counts too, since the recording flag is off by then but the held
    // Escape's repeats still arrive. An event recordEvent() accepts goes no further; others take
    // the usual way.
    if ((m_recorder.isRecording() || m_recorder.awaitsEscapeRelease()) && recordEvent(watched, event))
        return true;
    return LumoImageView::eventFilter(watched, event);
}
