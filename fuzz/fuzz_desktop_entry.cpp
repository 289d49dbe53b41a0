// .desktop entries a launcher button names: the Exec line is found and
// split into a program and its arguments without a shell, and the entry is
// either started with an absolute program or refused with a reason.
#include "KRDesktopEntry.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString content = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto exec = KRDesktopEntry::execLine(content)) {
        const QStringList words = KRDesktopEntry::splitExec(*exec);
        for (const QString& word : words)
            if (word.isEmpty() && words.size() == 1)
                std::abort();  // a program is never the empty word
    }
    (void)KRDesktopEntry::splitExec(content);
    // A decision to start names an absolute program; otherwise it says why not.
    const KRDesktopEntry::Decision decision = KRDesktopEntry::decide(content);
    if (decision.command ? !decision.command->program.startsWith(u'/') : decision.refusal.isEmpty())
        std::abort();
    return 0;
}
