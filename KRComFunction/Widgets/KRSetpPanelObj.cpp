/*
 * Turns a row of buttons into a one-of-n selector. Clicks and arrow keys both end in selectindex,
 * which asks the delegate, stores the new number and then has showSelection repaint the buttons
 * and boxes from m_currentSetp. Items are only ever appended, so a number stays valid once given.
 * Buttons and boxes are held weakly, so each use checks for one already destroyed.
 */
#include "KRSetpPanelObj.h"

#include "KRButton.h"

#include <QKeyEvent>

KRSetpPanelObj::KRSetpPanelObj(QObject* parent) : QObject(parent) {}

void KRSetpPanelObj::addItem(KRButton* button, QWidget* panBox)
{
    if (!button)
        return;
    const int index = int(m_items.size()) + 1;
    m_items.push_back({button, panBox});
    button->setIsSelectorItem(true);
    button->installEventFilter(this);
    // The selector decides what a click does; the button's own action stays
    // for the panel (panels ignore the tags of selector items).
    connect(button, &QAbstractButton::clicked, this, [this, index] { selectindex(index); });
    showSelection();
}

void KRSetpPanelObj::selectindex(int index)
{
    if (index < 1 || index > int(m_items.size()) || index == m_currentSetp)
        return;
    const int old = m_currentSetp;
    if (m_delegate && !m_delegate->shouldSelectIndex(index, old, this)) {
        // m_currentSetp is still the old number here, so this puts buttons and boxes back to the
        // old selection.
        showSelection();
        return;
    }
    // Stored before onSelectIndex runs, so a delegate that calls currentSetp() there gets the new
    // number.
    m_currentSetp = index;
    showSelection();
    if (m_delegate)
        m_delegate->onSelectIndex(index, old, this);
}

void KRSetpPanelObj::resetSetp()
{
    m_currentSetp = 0;
    showSelection();
}

void KRSetpPanelObj::setBtnEnableByIndex(int index, bool enable)
{
    if (index < 1 || index > int(m_items.size()))
        return;
    if (auto* button = m_items[size_t(index - 1)].button.data())
        button->setIsEnable(enable);
}

std::vector<KRButton*> KRSetpPanelObj::tabBtnArr() const
{
    std::vector<KRButton*> buttons;
    buttons.reserve(m_items.size());
    // A destroyed button leaves a null entry, which keeps position i matching item i + 1.
    for (const Item& item : m_items)
        buttons.push_back(item.button.data());
    return buttons;
}

void KRSetpPanelObj::showSelection()
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        const bool selected = int(i) + 1 == m_currentSetp;
        if (auto* button = m_items[i].button.data())
            button->setChecked(selected);
        if (auto* box = m_items[i].panBox.data())
            box->setVisible(selected);
    }
}

int KRSetpPanelObj::neighbour(int from, int step) const
{
    const int n = int(m_items.size());
    for (int i = 1; i < n; ++i) {
        // The added n keeps the remainder from going negative: with n = 3, from = 1 and step = -1,
        // -1 % 3 is -1, plus 3 gives 2, so the result is item 3.
        const int index = ((from - 1 + step * i) % n + n) % n + 1;
        const KRButton* button = m_items[size_t(index - 1)].button.data();
        if (button && button->isEnabled() && button->isVisible())
            return index;
    }
    return 0;
}

bool KRSetpPanelObj::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    default: return QObject::eventFilter(watched, event);
    }
    // Arrows on the numeric keypad carry KeypadModifier and still count; with Shift, Ctrl or Alt
    // the key goes on to the button.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QObject::eventFilter(watched, event);
    int from = 0;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].button.data() == watched)
            from = int(i) + 1;
    const int to = from > 0 ? neighbour(from, step) : 0;
    // The arrow is consumed even with nowhere to go, so the button never handles it itself.
    if (to == 0)
        return true;
    selectindex(to);
    // A selection the delegate refused leaves the focus where it was.
    if (m_currentSetp == to)
        if (KRButton* button = m_items[size_t(to - 1)].button.data())
            button->setFocus(Qt::TabFocusReason);
    return true;
}
