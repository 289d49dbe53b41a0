// The application's own words in the user's language: the translation of
// the language the tooltips speak (MorvikCatalogues/Languages.h), compiled
// into the program, and Qt's translation of its own dialogs' words (file
// dialogs, message box buttons) where the system has it.
#pragma once

#include <QString>
#include <QStringList>

namespace MorvikTranslation {

// The locale code of the user's language (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as the tooltips read them): "de", "zh_TW", ...; "en" for English
// and for every language the suite does not speak.
QString systemLocaleCode();

// Makes `localeCode`'s words current in this process, replacing the ones
// installed before; "en" (or any code without a translation) leaves the
// source texts. False when the code has no compiled translation.
bool use(const QString& localeCode);

// use(systemLocaleCode()); the programs call it once, after creating their
// QCoreApplication.
bool useSystemLanguage();

// The locale codes of every compiled translation, in the language table's
// order (English, the source, is not among them).
QStringList translatedLocales();

} // namespace MorvikTranslation
