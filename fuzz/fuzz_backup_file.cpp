// Backup files: any bytes read, as they come and once more with their
// checksum made to match (so that the reader gets past it). Whatever is
// accepted is written and read again to the same backup.
#include "MorvikBackup/BackupFormat.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

namespace {

using MorvikAction::Backup::MouseBackup;

bool same(const MouseBackup& a, const MouseBackup& b)
{
    if (a.images != b.images || a.activeProfile != b.activeProfile || a.preferences != b.preferences
        || a.macros.size() != b.macros.size())
        return false;
    for (size_t i = 0; i < a.macros.size(); ++i)
        if (a.macros[i].macroId != b.macros[i].macroId || a.macros[i].nameStr != b.macros[i].nameStr
            || a.macros[i].loopTime != b.macros[i].loopTime || a.macros[i].keyInfoArr != b.macros[i].keyInfoArr)
            return false;
    return true;
}

void check(const QByteArray& document)
{
    std::string why;
    const auto backup = MorvikAction::Backup::decode(document, &why);
    if (!backup) {
        if (why.empty() || why.find('\n') != std::string::npos)
            std::abort();  // a refusal is always one line
        return;
    }
    const auto again = MorvikAction::Backup::decode(MorvikAction::Backup::encode(*backup), &why);
    if (!again || !same(*backup, *again))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray document(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(document);
    QJsonObject root = QJsonDocument::fromJson(document).object();
    if (root.isEmpty())
        return 0;
    root["checksum"] = MorvikAction::Backup::checksumOf(root);
    check(QJsonDocument(root).toJson());
    return 0;
}
