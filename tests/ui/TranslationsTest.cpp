// The application's own words in the languages of the tooltip file: which
// translation the user's locale chooses (the same language as the
// tooltips), that each is compiled into the programs, that every text of
// the sources has a finished translation in every language (the sources are
// read again with lupdate, so a text added later without its translations
// fails here), and that a term the tooltips translate reads the same in the
// window.
#include "AppTranslation.h"
#include "MorvikCatalogues/Languages.h"
#include "MorvikCatalogues/TooltipManager.h"
#include "PanelKit/ArtworkTexts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// One message of a translation file.
struct Message {
    QString context;
    QString source;
    QString translation;
    // Stays false until a translation element without a type attribute is read.
    bool finished = false;
};

// Walks the file once as a stream and returns its messages in file order. A file that cannot be
// opened is reported as a failure but does not stop the caller, who then loops over an empty list.
std::vector<Message> readTs(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // Filled over several elements: the message tag resets it with the context last seen, the
    // source tag adds the text and the translation tag completes it. The context name stands once,
    // before its messages, so it has to outlive each of them.
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            current = Message{context, {}, {}, false};
        else if (name == QLatin1String("source"))
            current.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            // The attribute belongs to the start tag, so it is judged before readElementText moves
            // the reader on to the end tag. A type such as "unfinished" makes the message count as
            // not finished.
            current.finished = type.isEmpty();
            current.translation = xml.readElementText();
            // The translation follows the source inside a message, so the message is complete
            // here. One without a translation element is not returned at all; a text freshly
            // extracted by lupdate has an empty one and is.
            messages.push_back(current);
        }
    }
    // atEnd() is also true after a parse error, so a malformed file ends the loop like a complete
    // one. Only this check tells the two apart.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString tsPath(const QString& locale)
{
    return QStringLiteral(MORVIK_TRANSLATIONS_DIR "/morvik_%1.ts").arg(locale);
}

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The name is kept as a pointer, so it must
    // outlive the object; the callers here pass string literals.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied before setenv runs, because the pointer getenv returns may no
        // longer be valid once the environment changes.
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable did not exist before, so it is removed again. One that
    // existed but was empty is put back as empty.
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Sorted, so a translation may reorder its arguments: "%2 of %1" and "%1 of %2" both give %1, %2.
// Repeats are kept, so using %1 twice where the source has it once is a difference. One digit is
// matched, so %10 would count as %1.
QStringList placeholders(const QString& text)
{
    QStringList found;
    for (const auto& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

class Translations : public ::testing::Test {
protected:
    // The chosen translation outlives a test, and a failed ASSERT can leave a test in the middle
    // of a language. Going back to English here keeps the next test independent of that.
    void TearDown() override { MorvikTranslation::use(QStringLiteral("en")); }
};

} // namespace

TEST_F(Translations, TheLocaleChoosesTheTooltipsLanguageAndItsTranslation)
{
    struct Case {
        const char* language;  // LANGUAGE, which comes first
        const char* lang;      // LANG
        const char* locale;    // the translation chosen
        const char* catalogue; // the tooltip file's language; none: the fallback
    };
    // The territory matters for some languages: zh_HK shares the zh_TW texts, while pt_PT does not
    // get those of pt_BR. With "tr:de" in LANGUAGE the first entry wins, although LANG says
    // German.
    const Case cases[] = {
        {nullptr, "de_DE.UTF-8", "de", "German"},
        {nullptr, "zh_TW.UTF-8", "zh_TW", "TC"},
        {nullptr, "zh_HK.UTF-8", "zh_TW", "TC"},
        {nullptr, "zh_CN.UTF-8", "zh_CN", "SC"},
        {nullptr, "pt_BR.UTF-8", "pt_BR", "Portuguese(Brazil)"},
        {nullptr, "ja_JP.UTF-8", "ja", "Japanese"},
        {"tr:de", "de_DE.UTF-8", "tr", "Turkish"},
        {nullptr, "en_GB.UTF-8", "en", "English"},
        // Not spoken by the suite: English, as the tooltips fall back to it.
        {nullptr, "pt_PT.UTF-8", "en", nullptr},
        {nullptr, "nl_NL.UTF-8", "en", nullptr},
        {nullptr, "C.UTF-8", "en", "English"},
    };
    // Both variables outrank LANG, so a value from the tester's own shell would decide every case.
    // They are unset for the whole loop and restored after it.
    const ScopedEnv noAll("LC_ALL", nullptr), noMessages("LC_MESSAGES", nullptr);
    for (const Case& c : cases) {
        // Built anew in each round and undone at its end, so no case sees the variables of the one
        // before. A null language leaves LANGUAGE unset, and LANG then decides.
        const ScopedEnv language("LANGUAGE", c.language), lang("LANG", c.lang);
        EXPECT_EQ(MorvikTranslation::systemLocaleCode(), QLatin1String(c.locale)) << c.lang;
        const auto name = TooltipManager::getSysLanName();
        // A missing name and a null catalogue both become "(fallback)", so the pt_PT row passes
        // only if the tooltips find no language of their own.
        EXPECT_EQ(name.value_or("(fallback)"), c.catalogue ? c.catalogue : "(fallback)") << c.lang;
    }
}

TEST_F(Translations, EveryLanguageOfTheTableHasItsFileCompiledIn)
{
    // The table and the files agree: a file per language but English.
    QStringList files = QDir(QStringLiteral(MORVIK_TRANSLATIONS_DIR)).entryList({QStringLiteral("morvik_*.ts")});
    QStringList expected;
    for (const QString& code : MorvikTranslation::translatedLocales())
        expected << QStringLiteral("morvik_%1.ts").arg(code);
    // The directory listing and the language table have orders of their own; sorting both compares
    // only which files exist. A file too many fails as well as one missing.
    files.sort();
    expected.sort();
    EXPECT_EQ(files, expected);
    // The table also holds the source language, which needs no file, hence one less.
    ASSERT_EQ(MorvikTranslation::translatedLocales().size(), qsizetype(MorvikLanguages::kTable.size() - 1));

    for (const QString& code : MorvikTranslation::translatedLocales()) {
        // Stops the test on failure, since the lookups below would otherwise be answered by
        // whichever language was loaded before.
        ASSERT_TRUE(MorvikTranslation::use(code)) << code.toStdString();
        // Each message of the file is what the program now says.
        for (const Message& m : readTs(tsPath(code)))
            EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()),
                      m.translation)
                << code.toStdString() << " " << m.context.toStdString() << ": " << m.source.toStdString();
    }
    // Back to English: the source texts, not the last language.
    ASSERT_TRUE(MorvikTranslation::use(QStringLiteral("en")));
    EXPECT_EQ(QCoreApplication::translate("MainView", "Quit"), QStringLiteral("Quit"));
    // A language without a translation is refused, and the lookup after it shows that the refusal
    // leaves the English texts in place.
    EXPECT_FALSE(MorvikTranslation::use(QStringLiteral("nl")));
    EXPECT_EQ(QCoreApplication::translate("MainView", "Quit"), QStringLiteral("Quit"));
}

TEST_F(Translations, QtsOwnDialogWordsFollowTheLanguage)
{
    // These words come from Qt's own catalogue, not from the application's files, so the test is
    // skipped where that catalogue is not installed.
    const QString qtFile = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFileInfo::exists(qtFile))
        GTEST_SKIP() << "Qt's translations are not installed (" << qtFile.toStdString()
                     << "; Debian: qt6-translations-l10n)";
    ASSERT_TRUE(MorvikTranslation::use(QStringLiteral("de")));
    // The message boxes' and file dialogs' buttons.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST_F(Translations, EveryTextOfTheSourcesHasAFinishedTranslationInEveryLanguage)
{
    // The Qt 6 directory is tried before the search path, where the same name may belong to
    // another Qt version. findExecutable returns an empty string when it finds nothing, and the
    // test is then skipped.
    QString lupdate = QStringLiteral("/usr/lib/qt6/bin/lupdate");
    if (!QFileInfo(lupdate).isExecutable())
        lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty())
        GTEST_SKIP() << "lupdate (Qt 6 Linguist tools, Debian: qt6-l10n-tools) is not installed";
    // The sources' texts as they are now, into a fresh file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file does not exist yet, so lupdate has no older entries to merge and writes just the
    // texts found now.
    const QString extracted = dir.filePath(QStringLiteral("morvik_xx.ts"));
    QProcess run;
    // The directories passed to lupdate below are relative to this one.
    run.setWorkingDirectory(QStringLiteral(MORVIK_SOURCE_DIR));
    // Puts the error output into the same stream, so that readAll() can show it when the exit code
    // is not 0.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                        QStringLiteral("MorvikOption"), QStringLiteral("MorvikDaemon"), QStringLiteral("KRComFunction"),
                        QStringLiteral("-ts"), extracted});
    // Also false when the program could not be started, so the exit code is read only after a real
    // run. The limit is two minutes.
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
    const std::vector<Message> texts = readTs(extracted);
    // With an empty or tiny list the loop over the texts below would pass without having checked
    // much.
    ASSERT_GT(texts.size(), 100u) << "lupdate found too few texts; did it read the sources?";

    for (const QString& code : MorvikTranslation::translatedLocales()) {
        // Keyed by context and source together, because the same English words may have a
        // translation in one context and lack it in another.
        std::map<std::pair<QString, QString>, Message> shipped;
        for (const Message& m : readTs(tsPath(code))) {
            EXPECT_TRUE(m.finished && !m.translation.isEmpty())
                << code.toStdString() << ": unfinished \"" << m.source.toStdString() << "\"";
            // A placeholder lost in translation would drop a value from the text, and an extra one
            // would be shown literally.
            EXPECT_EQ(placeholders(m.translation), placeholders(m.source))
                << code.toStdString() << ": \"" << m.source.toStdString() << "\"";
            // The number of line breaks has to match too, though they may stand in other places.
            EXPECT_EQ(m.translation.count(u'\n'), m.source.count(u'\n'))
                << code.toStdString() << ": \"" << m.source.toStdString() << "\"";
            shipped[{m.context, m.source}] = m;
        }
        // Checks one direction: each text of the sources must be in the file. An entry the sources
        // no longer use does not fail here.
        for (const Message& t : texts)
            EXPECT_TRUE(shipped.count({t.context, t.source}))
                << code.toStdString() << " lacks " << t.context.toStdString() << ": \"" << t.source.toStdString()
                << "\" (run scripts/update-translations and translate it)";
    }
}

TEST_F(Translations, TheArtworksWordsAreListedForTranslation)
{
    // A file that does not open is reported and gives an empty object, which then stops the test
    // at the size checks below rather than passing as a file without texts.
    const auto read = [](const char* file) {
        QFile f(QStringLiteral(MORVIK_GEOMETRY_SOURCE "/%1").arg(QLatin1String(file)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        return QJsonDocument::fromJson(f.readAll()).object();
    };
    QSet<QString> titles, names;
    for (const char* t : MorvikArtworkTexts::kPopDialogTitles)
        titles << QString::fromUtf8(t);
    for (const char* n : MorvikArtworkTexts::kButtonNames)
        names << QString::fromUtf8(n);
    const QJsonArray dialogs = read("PopDialogs.json").value(QStringLiteral("dialogs")).toArray();
    ASSERT_FALSE(dialogs.isEmpty());
    for (const auto& d : dialogs) {
        const QString title = d.toObject().value(QStringLiteral("title")).toString();
        // A dialog with no title, or an empty one, has nothing to translate and passes.
        EXPECT_TRUE(title.isEmpty() || titles.contains(title)) << "dialog title \"" << title.toStdString() << "\"";
    }
    const QJsonArray buttons = read("MainView.json").value(QStringLiteral("buttonNames")).toArray();
    // The exact count catches a list that was renamed or cut short, for which the loop below would
    // have little or nothing to compare.
    ASSERT_EQ(buttons.size(), 8);
    for (const auto& b : buttons)
        EXPECT_TRUE(names.contains(b.toString())) << "button name \"" << b.toString().toStdString() << "\"";
}

TEST_F(Translations, TermsTheTooltipsTranslateReadTheSameInTheWindow)
{
    TooltipManager tips(std::filesystem::path(MORVIK_TOOLTIP_FILE));
    ASSERT_FALSE(tips.infoList().empty());
    const LanData* english = tips.engLan();
    ASSERT_NE(english, nullptr);
    // Counts the pairs really compared, so that the test cannot pass by finding none.
    int shared = 0;
    for (const MorvikLanguages::Language& language : MorvikLanguages::kTable) {
        if (language.localeCode == MorvikLanguages::kSourceLocale)
            continue;
        const LanData* lan = nullptr;
        for (const LanData& l : tips.infoList())
            if (l.name == language.catalogueName)
                lan = &l;
        // Each language of the table except English must have its tooltips under its catalogue
        // name; the loops below dereference this pointer.
        ASSERT_NE(lan, nullptr) << language.catalogueName;
        // Built from pointer and length, so the code need not end in a null character.
        const QString code = QString::fromUtf8(language.localeCode.data(), qsizetype(language.localeCode.size()));
        for (const Message& m : readTs(tsPath(code))) {
            // The tooltip of the same English words, in this language.
            for (const TooltipData& en : english->tooltips) {
                // The match goes in two steps: the English tooltip with exactly the words of the
                // message gives a tooltip name, and that name finds the text in the other
                // language. Words that are merely part of a longer tooltip are not compared.
                if (QString::fromStdString(en.text) != m.source)
                    continue;
                for (const TooltipData& tip : lan->tooltips)
                    if (tip.name == en.name) {
                        ++shared;
                        EXPECT_EQ(m.translation, QString::fromStdString(tip.text))
                            << code.toStdString() << ": \"" << m.source.toStdString() << "\"";
                    }
            }
        }
    }
    EXPECT_GT(shared, 0) << "no term in common with the tooltips: the comparison compared nothing";
}

TEST_F(Translations, TheDesktopEntriesAndTheStoreSummarySpeakEveryLanguage)
{
    // Text mode turns Windows line ends into plain ones, so no carriage return is left at the end
    // of a value.
    const auto lines = [](const char* file) {
        QFile f(QStringLiteral(MORVIK_PACKAGING_DIR "/%1").arg(QLatin1String(file)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << file;
        return QString::fromUtf8(f.readAll()).split(u'\n');
    };
    const QStringList app = lines("com.vexo.MorvikOption.desktop");
    const QStringList daemon = lines("morvik-daemon.desktop");
    const QStringList metainfo = lines("com.vexo.MorvikOption.metainfo.xml");
    // The English value of a key, and the one for `code`.
    const auto value = [](const QStringList& entry, const QString& key) -> std::optional<QString> {
        // The equals sign must follow the key directly, so "Name" matches neither "Name[de]=" nor
        // "GenericName=". The first matching line wins; no match gives nullopt, which differs from
        // a key with an empty value.
        for (const QString& line : entry)
            if (line.startsWith(key + u'='))
                return line.mid(key.size() + 1);
        return std::nullopt;
    };
    const struct {
        const QStringList* entry;
        const char* file;
        const char* key;
    } keys[] = {
        {&app, "application entry", "GenericName"}, {&app, "application entry", "Comment"},
        {&app, "application entry", "Keywords"},    {&daemon, "daemon entry", "Name"},
        {&daemon, "daemon entry", "Comment"},
    };
    for (const QString& code : MorvikTranslation::translatedLocales()) {
        for (const auto& k : keys) {
            const QString key = QLatin1String(k.key);
            const auto english = value(*k.entry, key);
            // For the key Comment and the code de this looks up "Comment[de]".
            const auto translated = value(*k.entry, QStringLiteral("%1[%2]").arg(key, code));
            ASSERT_TRUE(english.has_value()) << k.file << " " << k.key;
            // A value that merely repeats the English one counts as missing.
            EXPECT_TRUE(translated.has_value() && !translated->isEmpty() && *translated != *english)
                << k.file << " has no " << k.key << "[" << code.toStdString() << "]";
        }
        // Searched as plain text on one line, so the element must be written exactly like this,
        // with double quotes and the code as in the table, pt_BR with its underscore.
        const QString summary = QStringLiteral("<summary xml:lang=\"%1\">").arg(code);
        EXPECT_TRUE(std::any_of(metainfo.begin(), metainfo.end(), [&](const QString& l) { return l.contains(summary); }))
            << "the metainfo has no summary in " << code.toStdString();
    }
}
