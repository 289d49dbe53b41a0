/*
 * Turns the text of a desktop entry into a program path with arguments, or into a reason for
 * refusing it. readEntry loads the text under a size limit; decide then pulls keys out of it with
 * value, cuts Exec into words with splitExec and finds the program with resolveProgram. An Exec
 * string is decoded in two layers whose order matters: value undoes the string escapes first, then
 * splitExec undoes the quoting and drops the field codes. No state is kept between calls, so a
 * lookup scans the text from the top again.
 */
#include "KRDesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace KRDesktopEntry {

namespace {
// Escapes of the string type of a desktop entry value (\s \n \t \r \\).
QString unescapeValue(const QString& raw)
{
    QString out;
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != u'\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar n = raw[++i];
        switch (n.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        // An unknown escape keeps its backslash, so \$ in an Exec value reaches splitExec intact
        // and is undone there, inside quotes.
        default: out += u'\\'; out += n; break;
        }
    }
    return out;
}

// Field codes expand to files or URLs that a launcher hands over; we launch
// with none, so each one (alone or inside a word) expands to nothing.
QString dropFieldCodes(const QString& word, bool* wasOnlyCode)
{
    // --file=%f becomes --file= and stays a word, while %f alone sets wasOnlyCode so that
    // splitExec removes it. A quoted empty word holds no code and survives as an empty argument. A
    // single % at the end of a word is copied as it is.
    QString out;
    bool sawCode = false;
    for (int i = 0; i < word.size(); ++i) {
        if (word[i] == u'%' && i + 1 < word.size()) {
            const QChar n = word[++i];
            if (n == u'%')
                out += u'%';
            else
                sawCode = true;
            continue;
        }
        out += word[i];
    }
    *wasOnlyCode = sawCode && out.isEmpty();
    return out;
}
} // namespace

std::optional<QString> readEntry(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return std::nullopt;
    }
    // The size is checked before and after reading: a file that is not a
    // regular one (a pipe, a /proc file) tells no size in advance.
    const QByteArray bytes = file.size() > kMaxEntrySize ? QByteArray() : file.read(kMaxEntrySize + 1);
    // The one extra byte reveals an oversized file that reported no size: 65536 bytes pass, 65537
    // are refused.
    if (file.size() > kMaxEntrySize || bytes.size() > kMaxEntrySize) {
        *why = QStringLiteral("larger than %1 bytes").arg(kMaxEntrySize);
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

std::optional<QString> value(const QString& content, const QString& key)
{
    bool inEntry = false;
    const QStringList lines = content.split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || line.left(eq).trimmed() != key)
            continue;
        // The first match wins and a later duplicate is ignored. Trimming comes before unescaping,
        // so a blank written as \s at either end of the value survives.
        return unescapeValue(line.mid(eq + 1).trimmed());
    }
    return std::nullopt;
}

std::optional<QString> execLine(const QString& content)
{
    return value(content, QStringLiteral("Exec"));
}

QStringList splitExec(const QString& exec)
{
    QStringList words;
    QString word;
    bool inQuotes = false;
    bool hasWord = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\' && i + 1 < exec.size()
                       && QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                word += exec[++i];
            } else {
                word += c;
            }
            continue;
        }
        if (c == u'"') {
            inQuotes = true;
            // The opening quote alone starts a word, so "" yields an empty argument. Quotes may
            // also sit inside a word: a"b c"d gives the single word ab cd.
            hasWord = true;
        } else if (c == u' ' || c == u'\t') {
            if (hasWord)
                words << word;
            word.clear();
            hasWord = false;
        } else {
            word += c;
            hasWord = true;
        }
    }
    if (inQuotes)
        return {};
    if (hasWord)
        words << word;
    QStringList result;
    for (const QString& w : words) {
        bool onlyCode = false;
        const QString kept = dropFieldCodes(w, &onlyCode);
        if (!onlyCode)
            result << kept;
    }
    // The first word is the program: an empty one names nothing to start.
    if (!result.isEmpty() && result.front().isEmpty())
        return {};
    return result;
}

QString resolveProgram(const QString& word)
{
    if (word.isEmpty())
        return {};
    if (QDir::isAbsolutePath(word)) {
        // isFile is needed as well because a folder can carry the execute permission too.
        const QFileInfo info(word);
        return info.isFile() && info.isExecutable() ? word : QString();
    }
    // Refused before the PATH lookup, so findExecutable is handed bare names only.
    if (word.contains(u'/'))
        return {};
    return QStandardPaths::findExecutable(word);
}

Decision decide(const QString& content)
{
    // A missing Hidden key compares unequal to the string and lets the entry pass.
    if (value(content, QStringLiteral("Hidden")) == QStringLiteral("true"))
        return {std::nullopt, QStringLiteral("the entry is marked hidden")};
    // An absent TryExec is skipped, but one with an empty value resolves to nothing and refuses
    // the entry.
    if (const auto tryExec = value(content, QStringLiteral("TryExec"));
        tryExec && resolveProgram(*tryExec).isEmpty())
        return {std::nullopt, QStringLiteral("TryExec program \"%1\" is not installed").arg(*tryExec)};
    const auto exec = execLine(content);
    const QStringList argv = exec ? splitExec(*exec) : QStringList();
    if (argv.isEmpty())
        return {std::nullopt, QStringLiteral("no usable Exec line")};
    const QString program = resolveProgram(argv.front());
    if (program.isEmpty())
        return {std::nullopt,
                QStringLiteral("\"%1\" is neither an absolute path nor a program in PATH").arg(argv.front())};
    // For Exec=app --new %U with app found at /usr/bin/app, this is that path with the single
    // argument --new.
    return {Command{program, argv.mid(1)}, QString()};
}

} // namespace KRDesktopEntry
