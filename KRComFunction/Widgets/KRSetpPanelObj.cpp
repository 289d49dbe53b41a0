/*
 * Turns clicks on a row of buttons into one current item number. Clicks and direct calls meet in
 * selectindex, which asks the delegate, stores the number, updates the display and then reports
 * the change. showSelection works out the state of all buttons and boxes from the stored number
 * alone, so it can also restore them after a refusal.
 */
#include "KRSetpPanelObj.h"

#include "KRButton.h"

KRSetpPanelObj::KRSetpPanelObj(QObject* parent) : QObject(parent) {}

void KRSetpPanelObj::addItem(KRButton* button, QWidget* panBox)
{
    if (!button)
        return;
    // The click handler captures this number; items are only ever appended, so it keeps pointing
    // at the same item.
    const int index = int(m_items.size()) + 1;
    m_items.push_back({button, panBox});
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
        // The click may already have changed the button's checked state, so a refusal sets the
        // display back to the old item.
        showSelection();
        return;
    }
    // Stored and shown before onSelectIndex runs, so the delegate finds the new item in
    // currentSetp().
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
    // A deleted button leaves a null pointer in its place, so entry i still belongs to item i + 1.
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
