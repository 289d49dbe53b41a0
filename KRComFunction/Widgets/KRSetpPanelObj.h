// A one-of-n choice over buttons, items numbered from 1; 0 means nothing is
// selected. A click on an item's button selects it; the selected button is
// shown highlighted (Checked), and the optional box of each item is shown
// only while that item is selected.
//
// Selecting the item that is already selected is not a change: neither
// callback runs, whether it comes from a click or from `selectindex`.
//
// From the keyboard, the arrow keys on an item's button select the
// previous or next enabled item (round the end, as radio buttons do) and
// move the focus there; Space and Return select the focused item.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class KRButton;
class KRSetpPanelObj;

class KRSetpDelegate {
public:
    virtual ~KRSetpDelegate() = default;
    // Before a change: return false to keep the old selection.
    virtual bool shouldSelectIndex(int newIndex, int oldIndex, KRSetpPanelObj* sender)
    {
        (void)newIndex;
        (void)oldIndex;
        (void)sender;
        return true;
    }
    // After a change.
    virtual void onSelectIndex(int newIndex, int oldIndex, KRSetpPanelObj* sender) = 0;
};

class KRSetpPanelObj : public QObject {
    Q_OBJECT
public:
    explicit KRSetpPanelObj(QObject* parent = nullptr);

    // Appends an item: its button and, optionally, the box shown with it.
    void addItem(KRButton* button, QWidget* panBox = nullptr);
    // Selects item `index` (1-based) through the same two callbacks a click
    // runs; an index outside 1..n changes nothing.
    void selectindex(int index);
    // Back to "nothing selected", without callbacks.
    void resetSetp();
    void setSetpDelegate(KRSetpDelegate* delegate) { m_delegate = delegate; }
    void setBtnEnableByIndex(int index, bool enable);
    std::vector<KRButton*> tabBtnArr() const;
    int currentSetp() const { return m_currentSetp; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QPointer<KRButton> button;
        QPointer<QWidget> panBox;
    };
    void showSelection();
    // The enabled item `step` items on from item `from` (1-based), round
    // the end; 0 when no other item is enabled.
    int neighbour(int from, int step) const;

    std::vector<Item> m_items;
    int m_currentSetp = 0;
    KRSetpDelegate* m_delegate = nullptr;
};
