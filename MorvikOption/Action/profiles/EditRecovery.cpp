/*
 * Keeps profile edits in a small JSON file and decides later whether they can be offered again.
 * keep stores the raw record with its slot, mouse, time and a hash of the slot file; look reads
 * this back and turns it into a verdict. A file that cannot be read or parsed is dropped, one for
 * another mouse stays, and one for this mouse is offered with flags for its age and a changed slot
 * file. look leaves an offered file on disk, so removing it takes a separate call of drop.
 */
#include "MorvikProfiles/EditRecovery.h"

#include "KRAction.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace MorvikAction::EditRecovery {

namespace {

constexpr char kFileName[] = "UnappliedEdits.json";
// A file of this size is not one this program wrote: it is not read whole.
constexpr std::uintmax_t kMaxFileSize = 64 * 1024;

void say(std::string* why, std::string text)
{
    if (why)
        *why = std::move(text);
}

std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::string* why)
{
    std::error_code error;
    // Follows links. A folder or a pipe ends here, so the open below cannot block waiting for a
    // writer.
    if (!std::filesystem::is_regular_file(file, error)) {
        say(why, "not a regular file");
        return std::nullopt;
    }
    // file_size gives the largest possible number when it fails, so an unknown size is refused
    // like a large one.
    if (std::filesystem::file_size(file, error) > kMaxFileSize || error) {
        say(why, "too large to be kept edits");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        say(why, std::strerror(errno));
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

std::filesystem::path fileIn(const std::filesystem::path& dataFolder)
{
    return dataFolder / kFileName;
}

std::string hashOf(std::string_view bytes)
{
    // 64-bit FNV-1a with its standard start value and prime; empty input gives "cbf29ce484222325".
    // It serves to notice a changed file.
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    // Sixteen digits and the closing null. The zero padding gives each hash one fixed spelling, as
    // look compares the texts.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string serialize(const Kept& kept)
{
    QJsonObject o;
    o[QStringLiteral("version")] = kVersion;
    o[QStringLiteral("slot")] = kept.slot;
    o[QStringLiteral("mouse")] = QString::fromStdString(kept.mouse);
    o[QStringLiteral("keptAt")] = static_cast<qint64>(kept.keptAt);
    o[QStringLiteral("slotFileHash")] = QString::fromStdString(kept.slotFileHash);
    // These are the struct's bytes as they lie in memory. A layout change of equal size would pass
    // the size check in parse and be misread, so it needs a new kVersion.
    const QByteArray record(reinterpret_cast<const char*>(&kept.record), sizeof kept.record);
    o[QStringLiteral("record")] = QString::fromLatin1(record.toBase64());
    return QJsonDocument(o).toJson(QJsonDocument::Indented).toStdString();
}

std::optional<Kept> parse(std::string_view bytes, std::string* why)
{
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
    if (!doc.isObject()) {
        say(why, "not JSON: " + error.errorString().toStdString());
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("version")).toInt(-1) != kVersion) {
        say(why, "not version " + std::to_string(kVersion));
        return std::nullopt;
    }
    Kept kept;
    const QJsonValue slot = o.value(QStringLiteral("slot"));
    // The -1 stands for a missing, non-numeric or fractional slot (2.5 gives -1), which the range
    // check then refuses. Slots count from 0 here.
    kept.slot = slot.toInt(-1);
    if (!slot.isDouble() || kept.slot < 0 || kept.slot > 4) {
        say(why, "no slot 0 to 4");
        return std::nullopt;
    }
    const QJsonValue mouse = o.value(QStringLiteral("mouse"));
    const QJsonValue keptAt = o.value(QStringLiteral("keptAt"));
    const QJsonValue hash = o.value(QStringLiteral("slotFileHash"));
    if (!mouse.isString() || mouse.toString().isEmpty() || !keptAt.isDouble() || !hash.isString()) {
        say(why, "the mouse, the time or the slot file's hash is missing");
        return std::nullopt;
    }
    kept.mouse = mouse.toString().toStdString();
    // Read as a double, which holds whole numbers exactly up to 2^53.
    kept.keptAt = static_cast<int64_t>(keptAt.toDouble());
    kept.slotFileHash = hash.toString().toStdString();
    // Strict decoding: a stray character is an error instead of being skipped. The size test must
    // stay ahead of the memcpy, which copies a full record whatever was decoded.
    const auto decoded = QByteArray::fromBase64Encoding(o.value(QStringLiteral("record")).toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != static_cast<qsizetype>(sizeof kept.record)) {
        say(why, "the record is not " + std::to_string(sizeof kept.record) + " bytes of base64");
        return std::nullopt;
    }
    std::memcpy(&kept.record, decoded.decoded.constData(), sizeof kept.record);
    return kept;
}

bool keep(const std::filesystem::path& file, const Kept& kept, std::string* why)
{
    // The file holds the user's own settings: for the user's eyes only.
    KRAction::AtomicWriteOptions options;
    options.newFileMode = 0600;
    return KRAction::writeFileAtomically(file, serialize(kept), why, options);
}

Look look(const std::filesystem::path& file, std::string_view mouse, int64_t now,
          const std::function<std::string(int32_t)>& slotHash)
{
    Look result;
    std::error_code error;
    // Looks at the link itself, so a dangling link is not taken for "no file" but goes on to be
    // dropped below.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return result;
    std::string why;
    std::optional<Kept> kept;
    if (const auto bytes = readSmallFile(file, &why))
        kept = parse(*bytes, &why);
    if (!kept) {
        drop(file);
        result.verdict = Verdict::Dropped;
        result.logLine = "the kept unapplied changes in " + file.string() + " were dropped: " + why;
        return result;
    }
    if (kept->mouse != mouse) {
        result.verdict = Verdict::OtherMouse;
        result.logLine = "the unapplied changes kept in " + file.string() + " are for another mouse ("
                         + kept->mouse + "); left for it";
        return result;
    }
    Found found;
    // Age only sets a flag; stale edits are still offered. If the clock was set back, the age is
    // negative and counts as fresh.
    found.stale = now - kept->keptAt > kStaleSeconds;
    // With no slotHash function the files are not compared, and false then means "not checked".
    found.slotChanged = slotHash && slotHash(kept->slot) != kept->slotFileHash;
    // Moved last, since the lines above still read from kept.
    found.kept = std::move(*kept);
    result.verdict = Verdict::Offer;
    result.found = std::move(found);
    return result;
}

bool drop(const std::filesystem::path& file)
{
    std::error_code error;
    std::filesystem::remove(file, error);
    // The answer comes from looking again, not from remove, so a file that was missing already
    // counts as dropped.
    return !std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

} // namespace MorvikAction::EditRecovery
