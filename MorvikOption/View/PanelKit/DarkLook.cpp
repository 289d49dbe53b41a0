/*
 * Fills numbered places in style sheet templates with palette colours, and hands the message box
 * sheet to KRAction together with a title and an icon maker. The menu sheet is only returned;
 * nothing here applies it to a menu.
 */
#include "PanelKit/DarkLook.h"

#include "KRActionUI.h"
#include "PanelKit/Pictures.h"
#include "PanelKit/WindowTitle.h"
#include "MorvikPalette.h"

#include <QPixmap>

namespace MorvikAction {

namespace {
namespace P = MorvikPalette;

// Gives "#rrggbb"; an alpha value in the palette colour is dropped.
QString hex(const QColor& c)
{
    return c.name(QColor::HexRgb);
}
} // namespace

QString messageBoxStyleSheet()
{
    // Among rules of equal weight the later one wins, so :pressed has to follow :hover, which also
    // holds while the button is down. :default comes after both and would hide their backgrounds,
    // hence its own :hover and :pressed rules. The single arg() call reads %10 as place ten, not
    // as %1 and a 0.
    return QStringLiteral(
               "QMessageBox { background: %1; border: 1px solid %2; }"
               "QMessageBox QLabel { color: %3; font-family: Arial; font-size: 13px; }"
               "QMessageBox QPushButton { min-width: 92px; min-height: 26px; max-height: 26px; padding: 0 10px;"
               " border: 1px solid %4; border-radius: 3px; background: %5; color: %6;"
               " font-family: Arial; font-size: 12px; font-weight: bold; }"
               "QMessageBox QPushButton:hover { background: %7; }"
               "QMessageBox QPushButton:pressed { background: %8; color: %3; }"
               "QMessageBox QPushButton:default { background: %9; border-color: %10; }"
               "QMessageBox QPushButton:default:hover { background: %11; }"
               "QMessageBox QPushButton:default:pressed { background: %12; }")
        .arg(hex(P::panelBg()), hex(P::border()), hex(P::textSecondary()), hex(P::borderStrong()),
             hex(P::controlBg()), hex(P::text()), hex(P::controlOver()), hex(P::controlDown()), hex(P::accent()),
             hex(P::accentBright()), hex(P::accentOver()), hex(P::accentDown()));
}

QString menuStyleSheet()
{
    // A disabled entry that is also selected takes its text colour from the later :disabled rule.
    return QStringLiteral(
               "QMenu { background: %1; border: 1px solid %2; padding: 3px 0; color: %3;"
               " font-family: Arial; font-size: 12px; }"
               "QMenu::item { min-height: 20px; padding: 0 16px 0 8px; background: transparent; }"
               "QMenu::item:selected { background: %4; color: %3; }"
               "QMenu::item:disabled { color: %5; }"
               "QMenu::separator { height: 7px; background: transparent; }")
        .arg(hex(P::controlBg()), hex(P::menuBorder()), hex(P::text()), hex(P::accent()), hex(P::textDisabled()));
}

void installMessageLook()
{
    KRAction::MessageLook look;
    look.styleSheet = messageBoxStyleSheet();
    look.title = windowTitle({});
    // Loading waits until the icon is asked for. The picture is fitted into 32 x 32 without
    // distortion: 64 x 48 would give 32 x 24.
    look.icon = [] {
        return QPixmap::fromImage(loadPicture(QStringLiteral("morvik-option.png")))
            .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    KRAction::setMessageLook(look);
}

} // namespace MorvikAction
