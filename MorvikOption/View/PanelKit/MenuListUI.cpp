/*
 * Gives the catalogues' drop-down lists one look, opens a list under its button, and lets the
 * panels take turns with a single macro list. The rules set here for separators and headings ask
 * the entry itself, so they follow whatever node the list is pointed at. The macro list has one
 * delegate and one width at a time: the panel that refreshed last holds it, and a panel that goes
 * gives it up only while it is still the holder.
 */
#include "PanelKit/MenuListUI.h"

#include "KRButton.h"
#include "KRCoords.h"
#include "KRFont.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPalette.h"
#include "NodeData.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace MorvikAction {

namespace {

// Headings of the single-key catalogue's sections by the device table code
// of a section's first entry ("Disabled", table 0, stands alone without
// one). Keyboard entries are shortcuts when they hold a modifier and a key,
// plain keys otherwise.
struct SectionHeading {
    int32_t table;
    const char* title;
};
// Tables 3, 4 and 5 share a title, so that section is named the same whichever of them its first
// entry has. Titles are kept untranslated and looked up when a heading is asked for.
constexpr SectionHeading kSectionHeadings[] = {
    {1, QT_TRANSLATE_NOOP("MenuListUI", "Mouse buttons")},
    {3, QT_TRANSLATE_NOOP("MenuListUI", "DPI, profile, rate")},
    {4, QT_TRANSLATE_NOOP("MenuListUI", "DPI, profile, rate")},
    {5, QT_TRANSLATE_NOOP("MenuListUI", "DPI, profile, rate")},
    {7, QT_TRANSLATE_NOOP("MenuListUI", "Media")},
};
constexpr int32_t kKeyboardTable = 2;

// With KeyBit1 and KeyBit2 both non-zero a keyboard entry heads "Shortcuts"; with either at 0 it
// heads "Keys". A table without a row gives an empty string.
QString singleSectionHeading(const MenuInfo& first)
{
    if (first.functionTableID() == kKeyboardTable)
        return first.KeyBit1() != 0 && first.KeyBit2() != 0 ? QCoreApplication::translate("MenuListUI", "Shortcuts")
                                                             : QCoreApplication::translate("MenuListUI", "Keys");
    for (const SectionHeading& h : kSectionHeadings)
        if (h.table == first.functionTableID())
            return QCoreApplication::translate("MenuListUI", h.title);
    return {};
}

} // namespace

void applySingleKeyListLook(KRMenulist* list, int rows)
{
    if (!list)
        return;
    list->setSecondaryTextColor(MorvikPalette::textSecondary());
    list->setSectionTitleRule([](const KRMenuData& first) {
        const auto* info = dynamic_cast<const MenuInfo*>(&first);
        return info ? singleSectionHeading(*info) : QString();
    });
    list->menulistAtt().setMaxVisibleRows(rows);
    list->setFilterable(true);
}

void applyMenuListStyle(KRMenulist* list, int width)
{
    if (!list)
        return;
    // The attribute border is set to pure red first; the colour call below
    // then gives the final near-black border.
    list->menulistAtt().setBorderColor(Qt::red);
    list->setMenulistFontColor(MorvikPalette::text(), MorvikPalette::controlBg(), MorvikPalette::text(),
                               MorvikPalette::accent(), MorvikPalette::menuBorder(), QColor(),
                               KRFont::systemFont(12));
    list->menulistAtt().setMenuWidth(width);
    list->menulistAtt().setCaptionAlignment(2);
    list->setSeparatorRule([](const KRMenuData& entry) {
        const auto* info = dynamic_cast<const MenuInfo*>(&entry);
        return info && info->needSepretor() != 0;
    });
}

// Width and delegate count only when the list is created; a later call with other values changes
// nothing but the node.
void refreshMenuListData(KRMenulist*& place, KRMenulistDelegate* delegate, const KRTreeNode::Ptr& node, int width)
{
    if (!node)
        return;
    if (!place) {
        place = KRMenulist::menulistWithNode(node);
        applyMenuListStyle(place, width);
        place->setDelegate(delegate);
    }
    place->setMenuNode(node);
}

void showMenulistWithBtn(KRButton* btn, KRMenulist* menuList)
{
    if (!btn || !menuList)
        return;
    // The button's lower-left corner on the screen, bottom-up, as the list
    // takes its position.
    const QPoint globalBottomLeft = btn->mapToGlobal(QPoint(0, btn->height()));
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    // Relative to the primary screen: with its corner at (100, 0) and the button's at (400, 300),
    // this is (300, 300), still top-down.
    const QPointF local = globalBottomLeft - area.topLeft();
    menuList->showMenulist(KRCoords::pointFromQt(local, area.height()));
}

void setBtnAtr(KRButton* btn)
{
    if (!btn)
        return;
    btn->setLeftPad(2);
    btn->setRightPad(40);
    btn->setBtnColor(Qt::white);
    btn->setBtnTextAlignment(2);
    btn->setBtnFont(KRFont::systemFont(12));
}

KRMenulist* macroMenuList()
{
    // The pointer goes null by itself when the list is destroyed, and the next call then makes a
    // new one.
    static QPointer<KRMenulist> list;
    if (!list) {
        list = KRMenulist::menulistWithNode(macroNode());
        applyMenuListStyle(list, 147);
    }
    list->setMenuNode(macroNode());
    return list;
}

MacroMenuListUse::MacroMenuListUse(KRMenulistDelegate* delegate, int width) : m_delegate(delegate), m_width(width)
{
    refresh();
}

MacroMenuListUse::~MacroMenuListUse()
{
    KRMenulist* menu = macroMenuList();
    // Another panel may have taken the list since; hiding it or clearing its delegate would then
    // cut that panel off.
    if (menu->delegate() == m_delegate) {
        menu->hide();
        menu->setDelegate(nullptr);
    }
}

void MacroMenuListUse::refresh()
{
    // Rebuilt before macroNode is read below, so the list is pointed at the new menu.
    refreshMenuList();
    KRMenulist* menu = macroMenuList();
    menu->setDelegate(m_delegate);
    menu->menulistAtt().setMenuWidth(m_width);
    menu->setMenuNode(macroNode());
}

KRMenulist* MacroMenuListUse::list() const
{
    return macroMenuList();
}

} // namespace MorvikAction
