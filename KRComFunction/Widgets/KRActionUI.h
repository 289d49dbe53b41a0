// The user-interface helpers of KRAction: opening web pages and files,
// modal message boxes and custom fonts. (KRAction's file, XML and language
// helpers live in KRComCore.)
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QPixmap>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace KRAction {

// Opens an http or https address in the default browser. Other schemes are
// refused: the address comes from the application's settings and must never
// become a way to run a local handler.
bool openPage(const QString& url);

// Opens a file or application without a shell: a .desktop entry by its
// Exec line, an executable by spawning it, anything else with the desktop's
// default handler. False when the path does not exist or nothing started.
bool openFile(const QString& path);

// How the application's message boxes look: a style sheet, the window
// title and the picture beside the text. Empty parts keep the platform's.
struct MessageLook {
    QString styleSheet;
    QString title;
    // Made when the first message is shown, not when the look is set at
    // start (a message box may never be shown).
    std::function<QPixmap()> icon;
};
void setMessageLook(const MessageLook& look);

// Application-modal message box with an OK button.
void showInfoMessage(const QString& text, QWidget* parent = nullptr);
// Application-modal question; true when the user answers Yes.
bool ChooseInfoMessage(const QString& text, QWidget* parent = nullptr);
// Application-modal question whose answers say what they do: each choice
// is a standard button (for its role) with a caption of its own. Return
// picks `preferred`; Escape and closing the box answer `escape`, as does a
// box closed any other way. Answers the button chosen.
struct Choice {
    QMessageBox::StandardButton button;
    QString caption;
};
QMessageBox::StandardButton askChoice(const QString& text, const std::vector<Choice>& choices,
                                      QMessageBox::StandardButton preferred, QMessageBox::StandardButton escape,
                                      QWidget* parent = nullptr);

// The font `name` at `fontSize` pixels, loaded from "<fontFolder>/<name>.ttf"
// (or .otf) when that file exists, else from the installed fonts; when no
// font of that family can be found, the system font at that size.
QFont customTTFFontWithName(const QString& name, int fontSize, const QString& fontFolder = {});
// Whether customTTFFontWithName would find the family itself.
bool hasCustomFont(const QString& name, const QString& fontFolder = {});

} // namespace KRAction
