// Words that the artwork's data files hold and the windows show as text
// (not drawn into a picture): the pop dialogs' window titles and the names
// of the eight buttons in the main window's assignment display. Listed here
// so that the translation files carry them; a test checks that every such
// text of the data files is listed.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace MorvikArtworkTexts {

inline constexpr const char* kPopDialogContext = "PopDialogs";
inline constexpr const char* kPopDialogTitles[] = {
    QT_TRANSLATE_NOOP("PopDialogs", "Reset Profile"),      QT_TRANSLATE_NOOP("PopDialogs", "Unapplied Changes"),
    QT_TRANSLATE_NOOP("PopDialogs", "Battle LED Mode"),    QT_TRANSLATE_NOOP("PopDialogs", "Mouse Not Connected"),
    QT_TRANSLATE_NOOP("PopDialogs", "Left Click Required"), QT_TRANSLATE_NOOP("PopDialogs", "About Morvik"),
};

inline constexpr const char* kButtonNameContext = "MainViewButtons";
inline constexpr const char* kButtonNames[] = {
    QT_TRANSLATE_NOOP("MainViewButtons", "Left button"),
    QT_TRANSLATE_NOOP("MainViewButtons", "Right button"),
    QT_TRANSLATE_NOOP("MainViewButtons", "Wheel button"),
    QT_TRANSLATE_NOOP("MainViewButtons", "Back side button"),
    QT_TRANSLATE_NOOP("MainViewButtons", "Forward side button"),
    QT_TRANSLATE_NOOP("MainViewButtons", "DPI up"),
    QT_TRANSLATE_NOOP("MainViewButtons", "DPI down"),
    QT_TRANSLATE_NOOP("MainViewButtons", "Right side button"),
};

// Words of the panels' geometry files that screen readers speak as the
// names of controls: the lighting panel's colours and the labels of the
// controls whose words are drawn into a picture. Listed here so that the
// translation files carry them.
inline constexpr const char* kPanelNameContext = "PanelNames";
inline constexpr const char* kPanelNames[] = {
    QT_TRANSLATE_NOOP("PanelNames", "Red"),
    QT_TRANSLATE_NOOP("PanelNames", "Orange"),
    QT_TRANSLATE_NOOP("PanelNames", "Yellow"),
    QT_TRANSLATE_NOOP("PanelNames", "Green"),
    QT_TRANSLATE_NOOP("PanelNames", "Cyan"),
    QT_TRANSLATE_NOOP("PanelNames", "Blue"),
    QT_TRANSLATE_NOOP("PanelNames", "Purple"),
    QT_TRANSLATE_NOOP("PanelNames", "OK"),
    QT_TRANSLATE_NOOP("PanelNames", "Cancel"),
    QT_TRANSLATE_NOOP("PanelNames", "On"),
    QT_TRANSLATE_NOOP("PanelNames", "Off"),
    QT_TRANSLATE_NOOP("PanelNames", "Apply"),
    QT_TRANSLATE_NOOP("PanelNames", "New"),
    QT_TRANSLATE_NOOP("PanelNames", "Rename"),
    QT_TRANSLATE_NOOP("PanelNames", "Import"),
    QT_TRANSLATE_NOOP("PanelNames", "Export"),
    QT_TRANSLATE_NOOP("PanelNames", "Delete"),
    QT_TRANSLATE_NOOP("PanelNames", "Record"),
    QT_TRANSLATE_NOOP("PanelNames", "Stop"),
    QT_TRANSLATE_NOOP("PanelNames", "−"),
    QT_TRANSLATE_NOOP("PanelNames", "+"),
    QT_TRANSLATE_NOOP("PanelNames", "Set delay"),
    QT_TRANSLATE_NOOP("PanelNames", "Use for recording"),
    QT_TRANSLATE_NOOP("PanelNames", "Insert"),
    QT_TRANSLATE_NOOP("PanelNames", "Menu"),
    QT_TRANSLATE_NOOP("PanelNames", "1"),
    QT_TRANSLATE_NOOP("PanelNames", "2"),
    QT_TRANSLATE_NOOP("PanelNames", "3"),
    QT_TRANSLATE_NOOP("PanelNames", "4"),
    QT_TRANSLATE_NOOP("PanelNames", "5"),
    QT_TRANSLATE_NOOP("PanelNames", "NORMAL"),
    QT_TRANSLATE_NOOP("PanelNames", "BATTLE"),
    QT_TRANSLATE_NOOP("PanelNames", "Reset Profile"),
    QT_TRANSLATE_NOOP("PanelNames", "Lighting"),
    QT_TRANSLATE_NOOP("PanelNames", "Macro Editor"),
    QT_TRANSLATE_NOOP("PanelNames", "Performance"),
    QT_TRANSLATE_NOOP("PanelNames", "Macro (T Key)"),
    QT_TRANSLATE_NOOP("PanelNames", "Single Key"),
    QT_TRANSLATE_NOOP("PanelNames", "Default"),
    QT_TRANSLATE_NOOP("PanelNames", "Launcher"),
    QT_TRANSLATE_NOOP("PanelNames", "125 Hz"),
    QT_TRANSLATE_NOOP("PanelNames", "250 Hz"),
    QT_TRANSLATE_NOOP("PanelNames", "500 Hz"),
    QT_TRANSLATE_NOOP("PanelNames", "1000 Hz"),
    QT_TRANSLATE_NOOP("PanelNames", "On-screen display"),
    QT_TRANSLATE_NOOP("PanelNames", "Reset to default"),
    QT_TRANSLATE_NOOP("PanelNames", "Play once"),
    QT_TRANSLATE_NOOP("PanelNames", "Play a number of times"),
    QT_TRANSLATE_NOOP("PanelNames", "Play while the button is held"),
    QT_TRANSLATE_NOOP("PanelNames", "Play until pressed again"),
};

// A data file's text in the user's language (itself when not translated).
inline QString translated(const char* context, const QString& text)
{
    return QCoreApplication::translate(context, text.toUtf8().constData());
}

} // namespace MorvikArtworkTexts
