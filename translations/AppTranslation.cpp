#include "AppTranslation.h"

#include "KRAction.h"
#include "MorvikCatalogues/Languages.h"
#include "MorvikRuntime/MorvikLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace MorvikTranslation {

namespace {

// Where qt_add_translations puts the compiled files (RESOURCE_PREFIX).
QString compiledPath(const QString& localeCode)
{
    return QStringLiteral(":/translations/morvik_%1.qm").arg(localeCode);
}

QString toQString(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The installed translators, owned here so that a later use() replaces
// them instead of stacking a second language under the first.
struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};
Installed& installed()
{
    static Installed current;
    return current;
}

void remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QString systemLocaleCode()
{
    const auto language = MorvikLanguages::bySystemCode(KRAction::getSysLanName());
    return toQString(language ? language->localeCode : MorvikLanguages::kSourceLocale);
}

bool use(const QString& localeCode)
{
    Installed& now = installed();
    remove(now.own);
    remove(now.qt);
    if (localeCode == toQString(MorvikLanguages::kSourceLocale))
        return true;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(compiledPath(localeCode))) {
        MORVIK_WARNING("no translation for %s; the texts stay English", qPrintable(localeCode));
        return false;
    }
    QCoreApplication::installTranslator(own.get());
    now.own = std::move(own);
    // Qt's own words (the file dialog's, the message boxes' buttons) come
    // with the system's Qt translations; without them those stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + localeCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        now.qt = std::move(qt);
    }
    return true;
}

bool useSystemLanguage()
{
    return use(systemLocaleCode());
}

QStringList translatedLocales()
{
    QStringList codes;
    for (const MorvikLanguages::Language& l : MorvikLanguages::kTable)
        if (l.localeCode != MorvikLanguages::kSourceLocale)
            codes << toQString(l.localeCode);
    return codes;
}

} // namespace MorvikTranslation
