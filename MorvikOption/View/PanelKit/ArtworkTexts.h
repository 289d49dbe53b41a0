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

// A data file's text in the user's language (itself when not translated).
inline QString translated(const char* context, const QString& text)
{
    return QCoreApplication::translate(context, text.toUtf8().constData());
}

} // namespace MorvikArtworkTexts
