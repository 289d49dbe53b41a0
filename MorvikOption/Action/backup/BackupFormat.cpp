/*
 * Turns a MouseBackup into a JSON document and back, refusing on the way in whatever the mouse or
 * the library would not take. encode lays out the members and adds a SHA-256 over all the others;
 * decode parses the text and hands it to readBackup, which checks the envelope first, then each
 * part, then the parts against one another. The readers refuse by throwing Refused, which decode
 * catches and turns into one line, so they must be called beneath it. A member added to encode
 * must also be added to the matching requireMembers list, or decode refuses the file.
 */
#include "MorvikBackup/BackupFormat.h"

#include "MorvikConstants/CommandReports.h"
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikProfiles/DeviceLimits.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MacroValidation.h"
#include "MorvikProfiles/ProfileValue.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <set>

namespace MorvikAction::Backup {

namespace {

// A refusal: the one line the user reads.
struct Refused {
    // May quote text from the file as it stands; decode passes it through oneLine before anyone
    // sees it.
    std::string why;
};

} // namespace

// Escapes control characters only. Bytes from 0x80 up pass unchanged, so UTF-8 names stay
// readable. A backslash is not doubled, so the result is for reading and cannot be reliably turned
// back.
std::string oneLine(const std::string& text)
{
    std::string line;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the "below 0x20"
        // test; the cast keeps them out of it.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else if (u < 0x20 || u == 0x7f) {
            // An escape takes four characters and a terminator: a tab becomes \x09.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", u);
            line += escape;
        } else {
            line += c;
        }
    }
    return line;
}

namespace {

// Four lower-case digits, padded with zeros: 0x1a2 gives "01a2". checkDevice compares this text
// exactly, so writer and reader must both use it.
QString hex4(int32_t id)
{
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

// ---- strict readers of JSON values ----

void requireMembers(const QJsonObject& object, std::initializer_list<const char*> names, const std::string& where)
{
    // Checks both ways: each listed name must be present, and nothing else may be. The readers
    // that follow can then fetch members without asking whether they exist.
    std::set<QString> expected;
    for (const char* name : names) {
        expected.insert(QString::fromLatin1(name));
        if (!object.contains(QLatin1String(name)))
            throw Refused{where + " has no \"" + name + "\""};
    }
    // An unknown member is refused rather than ignored, so nothing in a file is dropped without
    // the user knowing.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!expected.contains(it.key()))
            throw Refused{where + " has an unknown member \"" + it.key().toStdString() + "\""};
}

int64_t integer(const QJsonValue& value, int64_t lo, int64_t hi, const std::string& what)
{
    // JSON numbers arrive as doubles, so 3.0 passes and 2.5 does not. The range is tested before
    // the cast, because converting a double that does not fit is undefined. The callers' bounds
    // fit 32 bits, which a double holds exactly.
    const double d = value.toDouble(std::nan(""));
    if (!value.isDouble() || std::floor(d) != d || d < static_cast<double>(lo) || d > static_cast<double>(hi))
        throw Refused{what + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)};
    return static_cast<int64_t>(d);
}

QJsonObject object(const QJsonValue& value, const std::string& what)
{
    // Qt's toObject answers a wrong type with an empty object; the test turns that into a refusal
    // that names the part.
    if (!value.isObject())
        throw Refused{what + " must be an object"};
    return value.toObject();
}

QJsonArray array(const QJsonValue& value, const std::string& what)
{
    // Without this, a value of another type would read as an empty list, and a backup with a
    // damaged macro list would seem to have no macros.
    if (!value.isArray())
        throw Refused{what + " must be a list"};
    return value.toArray();
}

std::string text(const QJsonValue& value, const std::string& what)
{
    // toString would give an empty string for a number or null, hiding the wrong type.
    if (!value.isString())
        throw Refused{what + " must be a string"};
    return value.toString().toStdString();
}

// ---- the parts of a backup ----

// Fields the mouse stores, with what it accepts: a profile holding anything
// else did not come from a mouse and would reach it changed.
void checkRecord(const _Morvik_PROFILE& record, const std::string& where)
{
    // The limits themselves live in clampToDevice. Comparing the record with its clamped copy
    // finds a bad value without repeating them here: a field that clamping changes is one the
    // mouse does not take.
    const _Morvik_PROFILE limited = Morvik::Limits::clampToDevice(record);
    // One row per field, pointing into the record and its clamped copy, which both outlive the
    // table. A single value has a count of 1, and the message then leaves out its position.
    struct Field {
        const char* name;
        const uint32_t* have;
        const uint32_t* allowed;
        size_t count;
    };
    const Field fields[] = {
        {"DPI X value", record.xSensArr, limited.xSensArr, std::size(record.xSensArr)},
        {"DPI Y value", record.ySensArr, limited.ySensArr, std::size(record.ySensArr)},
        {"DPI stage", &record.currSelectDPI, &limited.currSelectDPI, 1},
        {"report rate", &record.poRate, &limited.poRate, 1},
        {"light switch", record.islightOnArr, limited.islightOnArr, std::size(record.islightOnArr)},
        {"light colour", record.lightColorIndexArr, limited.lightColorIndexArr, std::size(record.lightColorIndexArr)},
    };
    // Positions are reported from 1: a difference at i = 2 in the first row reads "DPI X value 3".
    for (const Field& f : fields)
        for (size_t i = 0; i < f.count; ++i)
            if (f.have[i] != f.allowed[i])
                throw Refused{where + ": " + f.name + (f.count > 1 ? " " + std::to_string(i + 1) : "") + " is "
                              + std::to_string(f.have[i]) + ", which the mouse does not take"};
    for (int b = 0; b < Morvik::kButtonCount; ++b) {
        const _BTN_INFO& have = record.btnInfo[b];
        const _BTN_INFO& allowed = limited.btnInfo[b];
        // memcmp gives nonzero when the bytes differ, so a change in either the function or its
        // key bytes refuses the button.
        if (have.FuncTableId != allowed.FuncTableId || std::memcmp(have.KeyBit, allowed.KeyBit, sizeof have.KeyBit))
            throw Refused{where + ": button " + std::to_string(b + 1) + " holds a function the mouse does not take"};
    }
}

std::string readImage(const QJsonValue& value, int slot)
{
    const std::string where = "profile " + std::to_string(slot + 1);
    const QJsonObject entry = object(value, where);
    requireMembers(entry, {"slot", "image"}, where);
    // The stated slot must agree with the place in the list: the second entry has to say 2.
    // Swapped entries are refused instead of being sorted.
    if (integer(entry["slot"], 1, Morvik::kProfileCount, where + " slot") != slot + 1)
        throw Refused{where + " is listed as slot " + std::to_string(entry["slot"].toInt())};
    const QByteArray hex = QByteArray::fromStdString(text(entry["image"], where + " image"));
    const QByteArray bytes = QByteArray::fromHex(hex);
    // fromHex skips what is not a digit: a strict reader counts them back.
    if (bytes.toHex() != hex.toLower())
        throw Refused{where + ": the image is not hexadecimal"};
    // Tested before the bytes are parsed, as the next step uses the parsed profile directly.
    if (static_cast<size_t>(bytes.size()) != ProfileValue::kFileSize)
        throw Refused{where + ": the image is " + std::to_string(bytes.size()) + " bytes, not "
                      + std::to_string(ProfileValue::kFileSize)};
    const std::string image = bytes.toStdString();
    checkRecord(ProfileValue::fromFileBytes(image)->profileData(), where);
    return image;
}

// Builds one macro from its entry and adds its identifier to ids, which is shared by the whole
// list. That set catches duplicates here and later tells checkMacrosPlayed what the file holds.
MacroInfo readMacro(const QJsonValue& value, size_t index, std::set<int32_t>& ids)
{
    const std::string where = "macro " + std::to_string(index + 1);
    const QJsonObject entry = object(value, where);
    requireMembers(entry, {"id", "name", "loop", "steps"}, where);
    MacroInfo macro;
    macro.macroId = static_cast<int32_t>(integer(entry["id"], 1, kMaxMacroId, where + " id"));
    // insert reports false when the identifier is already there, so the second macro to use it is
    // the one named.
    if (!ids.insert(macro.macroId).second)
        throw Refused{where + ": identifier " + std::to_string(macro.macroId) + " is used twice"};
    macro.nameStr = text(entry["name"], where + " name");
    if (const std::string problem = macroNameProblem(macro.nameStr); !problem.empty())
        throw Refused{where + ": " + problem};
    macro.loopTime = static_cast<int32_t>(integer(entry["loop"], 0, kMaxMacroLoop, where + " loop"));
    const QJsonArray steps = array(entry["steps"], where + " steps");
    // Counted before the loop, so that an overlong list is refused without being read step by
    // step.
    if (static_cast<size_t>(steps.size()) > kMaxMacroSteps)
        throw Refused{where + " has more than " + std::to_string(kMaxMacroSteps) + " steps"};
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const std::string step = where + " step " + std::to_string(i + 1);
        const QJsonObject s = object(steps[i], step);
        requireMembers(s, {"keyCode", "keyFlag", "delay"}, step);
        MacroKeyInfo key;
        // The full 32-bit range only ensures that the cast keeps the value. Whether the codes,
        // flags and delays make sense is left to validateMacro, once all the steps are in place.
        key.keyCode = static_cast<int32_t>(integer(s["keyCode"], INT32_MIN, INT32_MAX, step + " keyCode"));
        key.keyFlag = static_cast<int32_t>(integer(s["keyFlag"], INT32_MIN, INT32_MAX, step + " keyFlag"));
        key.delay = static_cast<int32_t>(integer(s["delay"], INT32_MIN, INT32_MAX, step + " delay"));
        macro.keyInfoArr.push_back(key);
    }
    // Runs on the finished macro, since it judges the steps together with the rest.
    if (std::string why; !validateMacro(macro, &why))
        throw Refused{where + ": " + why};
    return macro;
}

// Every macro a button plays is in the file's list. A restore writes a
// button's macro area from the library it restores: a macro missing there
// would leave the mouse playing whatever its area held before.
void checkMacrosPlayed(const MouseBackup& backup, const std::set<int32_t>& ids)
{
    for (int s = 0; s < Morvik::kProfileCount; ++s) {
        const _Morvik_PROFILE record = ProfileValue::fromFileBytes(backup.images[static_cast<size_t>(s)])->profileData();
        // An identifier of 0 means the button plays no macro, and nothing is looked up.
        for (int b = 0; b < Morvik::kButtonCount; ++b)
            if (const int32_t id = macroPlayedBy(record.btnInfo[b]); id && !ids.contains(id))
                throw Refused{"profile " + std::to_string(s + 1) + ": button " + std::to_string(b + 1)
                              + " plays macro " + std::to_string(id) + ", which the file's macro list does not hold"};
    }
}

void checkDevice(const QJsonValue& value)
{
    const QJsonObject device = object(value, "device");
    requireMembers(device, {"vendorId", "productId"}, "device");
    // A value that is not a string reads as empty, which cannot equal four digits, so it ends in
    // the same refusal as a different device.
    const QString vendor = device["vendorId"].toString();
    const QString product = device["productId"].toString();
    if (vendor != hex4(Morvik::Command::kVendorID) || product != hex4(Morvik::Command::kProductID))
        throw Refused{"the file is for another device (USB " + vendor.toStdString() + ":" + product.toStdString()
                      + "; this mouse is " + hex4(Morvik::Command::kVendorID).toStdString() + ":"
                      + hex4(Morvik::Command::kProductID).toStdString() + ")"};
}

// The format number first: a newer file may be laid out in ways this
// version cannot even check.
void checkFormat(const QJsonObject& root)
{
    if (!root.contains(QLatin1String("format")))
        throw Refused{"not a Morvik backup (no \"format\")"};
    const QJsonValue format = root["format"];
    const double number = format.toDouble(0);
    // Only a number above kFormat is called newer. Text, zero, a lower number or a fraction below
    // kFormat goes on to the general refusal that follows.
    if (format.isDouble() && number > kFormat)
        throw Refused{"the file was made by a newer version (format " + QString::number(number).toStdString()
                      + "; this version reads format " + std::to_string(kFormat) + ")"};
    if (!format.isDouble() || number != kFormat)
        throw Refused{"not a backup format this version reads (\"format\" must be " + std::to_string(kFormat) + ")"};
}

void checkChecksum(const QJsonObject& root)
{
    // A missing member reads as undefined, which is not a string, so absence and a wrong type are
    // refused alike.
    const QJsonValue stated = root["checksum"];
    if (!stated.isString())
        throw Refused{"the file has no checksum"};
    // Compared as text, and checksumOf gives lower-case digits, so the same sum in capitals does
    // not match.
    if (stated.toString() != checksumOf(root))
        throw Refused{"the checksum does not match: the file was changed or damaged after it was written"};
}

// The order decides which message the user gets. The format goes before the member list, because
// another format may have other members. The checksum goes before the contents, so damage is
// reported as damage and not as the odd value it produced.
MouseBackup readBackup(const QJsonObject& root)
{
    checkFormat(root);
    checkChecksum(root);
    requireMembers(root, {"format", "checksum", "device", "activeProfile", "profiles", "macros", "preferences"},
                   "the backup");
    checkDevice(root["device"]);
    MouseBackup backup;
    // Counts from 0, unlike "slot" in the profile entries: activeProfile 0 is the profile listed
    // as slot 1.
    backup.activeProfile =
        static_cast<int32_t>(integer(root["activeProfile"], 0, Morvik::kProfileCount - 1, "activeProfile"));
    const QJsonArray profiles = array(root["profiles"], "profiles");
    // The count must be exact before the loop below indexes the list.
    if (profiles.size() != Morvik::kProfileCount)
        throw Refused{"the file holds " + std::to_string(profiles.size()) + " profiles, not "
                      + std::to_string(Morvik::kProfileCount)};
    for (int s = 0; s < Morvik::kProfileCount; ++s)
        backup.images[static_cast<size_t>(s)] = readImage(profiles[s], s);
    const QJsonArray macros = array(root["macros"], "macros");
    std::set<int32_t> ids;
    for (qsizetype i = 0; i < macros.size(); ++i)
        backup.macros.push_back(readMacro(macros[i], static_cast<size_t>(i), ids));
    // Needs both the images and the complete set of identifiers, so it waits until profiles and
    // macros are read.
    checkMacrosPlayed(backup, ids);
    // null stands for a backup without preferences. The member itself must still be there, as
    // requireMembers has already insisted.
    if (const QJsonValue prefs = root["preferences"]; !prefs.isNull()) {
        backup.preferences = text(prefs, "preferences");
        if (backup.preferences->size() > kMaxPreferencesFileSize)
            throw Refused{"the preferences are larger than any this application writes"};
    }
    return backup;
}

// The counterpart of readMacro: these member names must stay the same as the ones it requires.
QJsonObject macroObject(const MacroInfo& macro)
{
    QJsonArray steps;
    for (const MacroKeyInfo& step : macro.keyInfoArr)
        steps.append(QJsonObject{{"keyCode", step.keyCode}, {"keyFlag", step.keyFlag}, {"delay", step.delay}});
    return {{"id", macro.macroId},
            {"name", QString::fromStdString(macro.nameStr)},
            {"loop", macro.loopTime},
            {"steps", steps}};
}

} // namespace

// Takes the object by value, so removing the member leaves the caller's intact; removing one that
// is not there does nothing, which lets encode call this before the sum exists. Qt keeps members
// sorted by key and the compact form has no added white space, so changing only the layout of a
// file does not change its sum.
QString checksumOf(QJsonObject object)
{
    object.remove(QLatin1String("checksum"));
    const QByteArray canonical = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex());
}

// Profiles are written in slot order and numbered from 1, as readImage expects. The values are not
// checked here; writeBackup decodes the result for that.
QByteArray encode(const MouseBackup& backup)
{
    QJsonArray profiles;
    for (int s = 0; s < Morvik::kProfileCount; ++s) {
        const std::string& image = backup.images[static_cast<size_t>(s)];
        profiles.append(QJsonObject{{"slot", s + 1},
                                    {"image", QString::fromLatin1(QByteArray::fromStdString(image).toHex())}});
    }
    QJsonArray macros;
    for (const MacroInfo& macro : backup.macros)
        macros.append(macroObject(macro));
    // Absent preferences become an explicit null, so the member is present in each document.
    QJsonObject root{
        {"format", kFormat},
        {"device",
         QJsonObject{{"vendorId", hex4(Morvik::Command::kVendorID)}, {"productId", hex4(Morvik::Command::kProductID)}}},
        {"activeProfile", backup.activeProfile},
        {"profiles", profiles},
        {"macros", macros},
        {"preferences", backup.preferences ? QJsonValue(QString::fromStdString(*backup.preferences)) : QJsonValue()},
    };
    // Added last, since it has to cover the other members in their final state.
    root["checksum"] = checksumOf(root);
    // Indented for people who open the file; the sum is taken over the compact form and is not
    // affected.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The single place where refusals become a result: the first one thrown ends the reading, so a
// caller gets a complete backup or none. why may be null.
std::optional<MouseBackup> decode(const QByteArray& document, std::string* why)
{
    // Here as well as before a file is read: a backup is checked with this
    // before it is written, and one its reader would refuse is not.
    if (document.size() > kMaxFileSize) {
        if (why)
            *why = "larger than any backup (" + std::to_string(kMaxFileSize) + " bytes at most)";
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(document, &error);
    try {
        // A parse failure leaves a null document, and Qt's error then says what went wrong and at
        // which byte.
        if (parsed.isNull())
            throw Refused{"not a complete backup file (" + error.errorString().toStdString() + " at byte "
                          + std::to_string(error.offset) + ")"};
        if (!parsed.isObject())
            throw Refused{"not a Morvik backup (the document is not an object)"};
        return readBackup(parsed.object());
    } catch (const Refused& refused) {
        // The message may quote the file, such as an unknown member name containing a line break,
        // so it is escaped here.
        if (why)
            *why = oneLine(refused.why);
        return std::nullopt;
    }
}

} // namespace MorvikAction::Backup
