/*
 * Turns one macro step into its word and JSON value: kStepKinds matches keyFlag and decides how
 * keyCode is read, as a plain number, a catalogue function or a mouse button.
 */
#include "TextSteps.h"

#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfileText/ProfileWords.h"

#include <QString>

namespace MorvikAction::ProfileText {

std::optional<std::pair<const char*, QJsonValue>> stepWord(const MacroKeyInfo& step)
{
    for (const StepKind& kind : kStepKinds) {
        if (kind.keyFlag != step.keyFlag)
            continue;
        switch (kind.target) {
        case StepKind::KeyCode:
            return std::pair{kind.word, QJsonValue(step.keyCode)};
        case StepKind::Command:
            // Here keyCode is a function id; writing the entry's name instead keeps the number out
            // of the text, and an unknown id yields no member.
            if (const auto entry = getMacroMenuByFunid(step.keyCode))
                return std::pair{kind.word, QJsonValue(QString::fromStdString(entryName(*entry)))};
            return std::nullopt;
        case StepKind::MouseButton:
            for (const auto& [code, name] : kMouseButtons)
                if (code == step.keyCode)
                    return std::pair{kind.word, QJsonValue(QString::fromLatin1(name))};
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace MorvikAction::ProfileText
