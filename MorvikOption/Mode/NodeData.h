// Node records of the catalogue menus and the macro library: one macro step
// (MacroKeyInfo), one macro (MacroInfo) and one catalogue menu entry
// (MenuInfo). All three read and write themselves in a keyed archive under
// fixed keys; the macro files (.mac) are such archives with a MacroInfo at
// the root.
#pragma once

#include "KRKeyedArchive.h"
#include "KRMenuData.h"
#include "MorvikCodecs/MacroSteps.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One step of a macro, as the library and the macro files keep it.
struct MacroKeyInfo : MacroStep {
    static constexpr const char* kArchiveClassName = "MacroKeyInfo";
    void encodeWithCoder(KRKeyedArchiver& coder) const;
    static std::shared_ptr<MacroKeyInfo> initWithCoder(const KRKeyedUnarchiver& coder);
    friend bool operator==(const MacroKeyInfo&, const MacroKeyInfo&) = default;
};

// One macro: a named list of steps. A record: the library and the editor
// own and change its fields directly.
class MacroInfo {
public:
    int32_t loopTime = 0;  // stored and restored, not interpreted
    std::string nameStr;
    int32_t macroId = 0;   // library identifier; not archived
    std::vector<MacroKeyInfo> keyInfoArr;

    // Length of the macro's byte stream in the mouse, with the commands of
    // `commands`. The forms without `commands` use the process-wide
    // macro-command catalogue and live with it (MenuCatalogue.cpp), so that
    // these records do not depend on the catalogue that is made of them.
    int32_t getMacroCount() const;
    int32_t getMacroCount(const MacroCommandLookup& commands) const;
    // Bytes that one command step takes in that stream: two per key value up
    // to the first empty one (255); 0 when the catalogue lacks the entry.
    static int32_t getComMacroCount(const MacroKeyInfo& step);
    static int32_t getComMacroCount(const MacroKeyInfo& step, const MacroCommandLookup& commands);

    static constexpr const char* kArchiveClassName = "MacroInfo";
    void encodeWithCoder(KRKeyedArchiver& coder) const;
    static std::shared_ptr<MacroInfo> initWithCoder(const KRKeyedUnarchiver& coder);
};

// One entry of a catalogue menu: an assignable function or key, a macro
// command, or a macro of the library.
class MenuInfo : public KRMenuData {
public:
    // Plain creation: numbers 0, saveTag on, an empty macro of its own.
    MenuInfo();
    // An entry standing for `macro` (shared, not copied): its name as title,
    // kind 1, saveTag off.
    static std::shared_ptr<MenuInfo> initWithMacroData(std::shared_ptr<MacroInfo> macro);

    int32_t functionID() const { return m_functionID; }
    void setFunctionID(int32_t v) { m_functionID = v; }
    int32_t functionTableID() const { return m_functionTableID; }
    void setFunctionTableID(int32_t v) { m_functionTableID = v; }
    uint8_t needSepretor() const { return m_needSepretor; }
    void setNeedSepretor(uint8_t v) { m_needSepretor = v; }
    int32_t typeTag() const { return m_typeTag; }
    void setTypeTag(int32_t v) { m_typeTag = v; }
    // Key values by number 1 to 4 (KeyBit1 ... KeyBit4); other numbers read 0
    // and are not stored.
    int32_t KeyBit(int n) const;
    void setKeyBit(int n, int32_t v);
    int32_t KeyBit1() const { return m_keyBits[0]; }
    int32_t KeyBit2() const { return m_keyBits[1]; }
    int32_t KeyBit3() const { return m_keyBits[2]; }
    int32_t KeyBit4() const { return m_keyBits[3]; }
    const MacroCommandKeys& keyBits() const { return m_keyBits; }
    bool saveTag() const { return m_saveTag; }
    void setSaveTag(bool v) { m_saveTag = v; }
    const std::string& toolTipTag() const { return m_toolTipTag; }
    void setToolTipTag(std::string v) { m_toolTipTag = std::move(v); }
    const std::shared_ptr<MacroInfo>& macroInfo() const { return m_macroInfo; }
    void setMacroInfo(std::shared_ptr<MacroInfo> v) { m_macroInfo = std::move(v); }

    static constexpr const char* kArchiveClassName = "MenuInfo";
    void encodeWithCoder(KRKeyedArchiver& coder) const;
    static std::shared_ptr<MenuInfo> initWithCoder(const KRKeyedUnarchiver& coder);

private:
    struct Bare {};
    explicit MenuInfo(Bare) {}  // base initialisation: nothing set, saveTag off

    int32_t m_functionID = 0;
    int32_t m_functionTableID = 0;
    uint8_t m_needSepretor = 0;
    int32_t m_typeTag = 0;
    MacroCommandKeys m_keyBits{};
    bool m_saveTag = false;
    std::string m_toolTipTag;
    std::shared_ptr<MacroInfo> m_macroInfo;
};
