/*
 * Opens pages and files for the user, shows the application's modal message boxes and finds fonts
 * by name. The three box functions build a QMessageBox, pass it through dress() and then run it;
 * dress() reads the look and the cached picture that setMessageLook() replaces, so a new look
 * counts from the next box on. Font lookup goes from the font folder to the installed families,
 * and remembers the files it has loaded.
 */
#include "KRActionUI.h"

#include "KRDesktopEntry.h"
#include "KRFont.h"
#include "KRLogger.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QApplication>
#include <QMessageBox>
#include <QWindow>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#include <map>

namespace KRAction {

bool openPage(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || parsed.host().isEmpty()) {
        KRLOG_WARNING(QStringLiteral("openPage: refusing address \"%1\"").arg(url));
        return false;
    }
    // True means that the address was handed to the desktop, not that the page loaded.
    return QDesktopServices::openUrl(parsed);
}

namespace {
// Reading the entry and deciding on its command can each refuse, and the reason goes to the log.
// The program and its arguments are passed separately, so no shell splits or expands them.
bool launchDesktopEntry(const QString& path)
{
    QString why;
    const auto content = KRDesktopEntry::readEntry(path, &why);
    if (!content) {
        KRLOG_WARNING(QStringLiteral("openFile: %1 not read: %2").arg(path, why));
        return false;
    }
    const KRDesktopEntry::Decision decision = KRDesktopEntry::decide(*content);
    if (!decision.command) {
        KRLOG_WARNING(QStringLiteral("openFile: %1 not started: %2").arg(path, decision.refusal));
        return false;
    }
    return QProcess::startDetached(decision.command->program, decision.command->arguments);
}
} // namespace

bool openFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        KRLOG_WARNING(QStringLiteral("openFile: %1 does not exist").arg(path));
        return false;
    }
    // This test has to come before the executable one: an entry with its execute bit set would
    // otherwise be spawned as a program. isFile() keeps out directories, whose execute bit only
    // means they can be entered; they go to the default handler below.
    if (info.isFile() && info.suffix() == QLatin1String("desktop"))
        return launchDesktopEntry(info.absoluteFilePath());
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), {});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

namespace {
MessageLook& messageLook()
{
    static MessageLook look;
    return look;
}

// The picture made by the look's icon function, kept for later boxes; null while none has been
// made.
QPixmap& messageIcon()
{
    static QPixmap icon;
    return icon;
}

// Call it after the box has its buttons and before exec(): it takes the icons off the buttons
// present now, and one added later would keep its own.
void dress(QMessageBox& box)
{
    const MessageLook& look = messageLook();
    box.setWindowModality(Qt::ApplicationModal);
    // Without a parent the box belongs to the window the user is in: the
    // window manager keeps it above that one instead of anywhere.
    if (!box.parentWidget()) {
        QWidget* active = QApplication::activeWindow();
        if (active && active->windowHandle()) {
            // Asking for the id creates the native window. Before that windowHandle() is null for
            // a box that has not been shown, and there would be nothing to set the transient
            // parent on.
            box.winId();
            box.windowHandle()->setTransientParent(active->windowHandle());
        }
    }
    if (!look.styleSheet.isEmpty()) {
        box.setStyleSheet(look.styleSheet);
        // The look's buttons carry words only, as the panels' do.
        for (QAbstractButton* button : box.buttons())
            button->setIcon(QIcon());
    }
    if (!look.title.isEmpty())
        box.setWindowTitle(look.title);
    // Made at most once per look, unless the function returns a null picture; then the next box
    // asks again.
    if (look.icon && messageIcon().isNull())
        messageIcon() = look.icon();
    if (!messageIcon().isNull())
        box.setIconPixmap(messageIcon());
}
} // namespace

void setMessageLook(const MessageLook& look)
{
    messageLook() = look;
    // Drops the old look's picture, so that the next box calls the new look's icon function.
    messageIcon() = QPixmap();
}

void showInfoMessage(const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok, parent);
    dress(box);
    box.exec();
}

bool ChooseInfoMessage(const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, parent);
    dress(box);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box counts as No, the only button with a rejecting role, and so gives
    // false.
    return box.exec() == QMessageBox::Yes;
}

QMessageBox::StandardButton askChoice(const QString& text, const std::vector<Choice>& choices,
                                      QMessageBox::StandardButton preferred, QMessageBox::StandardButton escape,
                                      QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::NoButton, parent);
    // The standard button brings its role and its place in the row; only the words are replaced.
    for (const Choice& choice : choices)
        box.addButton(choice.button)->setText(choice.caption);
    dress(box);
    // Both have to be among `choices`: the box looks the buttons up by value, and one it does not
    // hold sets nothing.
    box.setDefaultButton(preferred);
    box.setEscapeButton(escape);
    box.exec();
    // clickedButton() is null when the box ended without a button. standardButton() turns that
    // into NoButton, which becomes `escape`.
    const QMessageBox::StandardButton chosen = box.standardButton(box.clickedButton());
    return chosen == QMessageBox::NoButton ? escape : chosen;
}

namespace {
// Families of the font files already added, by file path: a font file is
// registered with the font database once per process.
QString familyFromFolder(const QString& name, const QString& fontFolder)
{
    static std::map<QString, QString> loaded;
    if (fontFolder.isEmpty())
        return {};
    // The first file that exists decides. With "Foo" in "/fonts", "/fonts/Foo.ttf" is tried before
    // "/fonts/Foo.otf".
    for (const char* ext : {".ttf", ".otf", ".TTF", ".OTF"}) {
        const QString file = QDir(fontFolder).filePath(name + QLatin1String(ext));
        // Looked up before the disk is asked, so a font once loaded is still found after its file
        // has gone.
        if (auto it = loaded.find(file); it != loaded.end())
            return it->second;
        if (!QFileInfo::exists(file))
            continue;
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        const QString family = families.isEmpty() ? QString() : families.front();
        // A file that could not be loaded is stored with an empty family, so it is not tried again
        // and findFamily() goes on to the installed fonts. The family comes from inside the file
        // and may differ from the file's name.
        loaded[file] = family;
        return family;
    }
    return {};
}

QString findFamily(const QString& name, const QString& fontFolder)
{
    if (name.isEmpty())
        return {};
    if (QString family = familyFromFolder(name, fontFolder); !family.isEmpty())
        return family;
    // Installed families, compared without case; fontconfig's substitutes
    // (Arial -> Liberation Sans) are not the family itself.
    for (const QString& family : QFontDatabase::families())
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    return {};
}
} // namespace

bool hasCustomFont(const QString& name, const QString& fontFolder)
{
    // Runs the full lookup, so a matching file in the folder is loaded here already.
    return !findFamily(name, fontFolder).isEmpty();
}

QFont customTTFFontWithName(const QString& name, int fontSize, const QString& fontFolder)
{
    const QString family = findFamily(name, fontFolder);
    // Checked here because QFont would silently substitute some other family for a name it cannot
    // find.
    if (family.isEmpty())
        return KRFont::systemFont(fontSize);
    return KRFont::fontWithName(family, fontSize);
}

} // namespace KRAction
