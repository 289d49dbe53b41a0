// File, XML and language helpers of the utility library: the data side of
// KRAction (the widget helpers live with the widgets).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// writeFileAtomically, writeAllAndSync and the rule for what a write replaces.
#include "KRAtomicFile.h"

namespace KRAction {

// Creates the folder and every missing parent; an existing folder is left
// as it is. False when the folder does not exist afterwards, with errno set
// to the first cause.
bool creatDirectoryPro(const std::filesystem::path& folder);

// Makes sure `folder`/`fileName` exists: when it does not, copies the file of
// that name from `resourceFolder` (atomically). True when the file is there
// afterwards.
bool checkAddCopyFileFromResourceWithPath(const std::filesystem::path& folder, std::string_view fileName,
                                          const std::filesystem::path& resourceFolder);

// Parses an XML file with pugixml `options` (pass pugi::parse_ws_pcdata in
// them to keep white space as written). None when the file cannot be read
// or parsed.
std::optional<pugi::xml_document> loadXmlFromPath(const std::filesystem::path& path,
                                                  unsigned options = pugi::parse_default);

// Attribute `name` of `node`; none when absent.
std::optional<std::string> getNodeAtrValue(const pugi::xml_node& node, const char* name);
// Text content of the first child element `name` of `node`; none when absent.
std::optional<std::string> getNodeValue(const pugi::xml_node& node, const char* name);

// The leading hexadecimal number of `text`, with or without "0x"/"0X";
// leading spaces and a sign allowed; 0 when there are no digits. Values past
// 32 bits keep their low 32 bits.
int32_t getIntValueByHex(std::string_view text);
// The leading decimal integer of `text` (spaces, sign, digits; stops at the
// first other character); 0 when there are no digits.
int32_t getIntValueByDec(std::string_view text);

// The user's language as a code: "zh-Hant", "zh-Hans", "pt-BR", otherwise
// the language part ("de" for de_DE.UTF-8), taken from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG in that order; "en" when none names a language.
std::string getSysLanName();
// The same rule applied to one locale name; empty for "C", "POSIX" or "".
std::string languageCodeOfLocale(std::string_view locale);

// "" for none.
std::string getNonullStr(const char* text);
// The text of a fixed-size, zero-terminated field: up to the first zero byte
// or `size` bytes. None when those bytes are not valid UTF-8.
std::optional<std::string> getStrFromChar(const char* field, size_t size);
bool isValidUtf8(std::string_view text);
// `text` cut to at most `maxBytes` bytes without splitting a UTF-8 character.
std::string cutUtf8(std::string_view text, size_t maxBytes);

// The whole file; none when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

} // namespace KRAction
