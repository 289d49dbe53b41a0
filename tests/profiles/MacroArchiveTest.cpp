// Macro files: MacroInfo in a keyed archive, and what malformed archives do.
#include "NodeData.h"
#include "TestHome.h"

#include <plist/plist.h>

namespace {

// The values are chosen so that a loss shows: a name outside ASCII, a negative loop value, a
// nonzero identifier and one step of each kind from 0 to 4.
MacroInfo sampleMacro()
{
    MacroInfo m;
    m.nameStr = "Grüße";
    m.loopTime = -2;
    m.macroId = 42;
    // Each step is key code, key flag (the kind of step) and delay, in that order.
    m.keyInfoArr = {{0, 0, 150}, {0, 1, 0}, {0x101, 2, 0}, {120, 3, 20}, {120, 4, 0}};
    return m;
}

std::string archive(const MacroInfo& m)
{
    return KRKeyedArchiver::archivedDataWithRootObject(KRCodingRef<MacroInfo>(m));
}

// A keyed archive assembled by hand: the objects after "$null", root at 1.
struct Objects {
    // The list belongs to this object until finish() hangs it into the archive and frees the whole
    // tree. After that neither the list nor any node added to it may be used, so finish() is
    // called once, as the last step.
    plist_t list = plist_new_array();
    Objects() { plist_array_append_item(list, plist_new_string("$null")); }
    // Takes over the node and returns its index, which is the UID other objects refer to it by.
    // With "$null" at 0 the first call returns 1, the default root. The caller may go on filling
    // the node through its own pointer, which lets objects refer to ones added later.
    uint32_t add(plist_t p)
    {
        plist_array_append_item(list, p);
        return plist_array_get_size(list) - 1;
    }
    // Builds a class record: the name itself, then the chain of classes up to NSObject. It is not
    // in the list until it is passed to add().
    static plist_t cls(const char* name)
    {
        plist_t d = plist_new_dict();
        plist_dict_set_item(d, "$classname", plist_new_string(name));
        plist_t classes = plist_new_array();
        plist_array_append_item(classes, plist_new_string(name));
        plist_array_append_item(classes, plist_new_string("NSObject"));
        plist_dict_set_item(d, "$classes", classes);
        return d;
    }
    // Both parameters exist to spoil the archive: the root index is written as given, even when no
    // such object exists.
    std::string finish(const char* archiver = "NSKeyedArchiver", uint64_t root = 1)
    {
        plist_t a = plist_new_dict();
        plist_dict_set_item(a, "$archiver", plist_new_string(archiver));
        plist_dict_set_item(a, "$version", plist_new_uint(100000));
        plist_t top = plist_new_dict();
        plist_dict_set_item(top, "root", plist_new_uid(root));
        plist_dict_set_item(a, "$top", top);
        plist_dict_set_item(a, "$objects", list);
        char* bin = nullptr;
        uint32_t n = 0;
        plist_to_bin(a, &bin, &n);
        // The length is passed because a binary property list holds zero bytes. The copy has to be
        // made before plist_to_bin_free() releases the buffer.
        std::string out(bin, n);
        plist_to_bin_free(bin);
        plist_free(a);
        return out;
    }
};

// A macro as the other platform writes it: a mutable name object, one step.
// `mutate` may spoil one part.
std::string handMadeMacro(const std::function<void(plist_t macro, plist_t step, plist_t array, Objects&)>& mutate = {})
{
    Objects o;
    plist_t macro = plist_new_dict();
    // The macro must be the first object added, since finish() puts the root at index 1. The step
    // follows at 2, the array at 3, the name's class at 4 and the name at 5; the mutations in
    // MalformedArchivesGiveNoMacro use indices 1 and 2 directly.
    const uint32_t macroRef = o.add(macro);
    plist_t step = plist_new_dict();
    plist_dict_set_item(step, "keyCode", plist_new_uint(9));
    plist_dict_set_item(step, "keyFlag", plist_new_uint(0));
    // A delay of -1 is stored as the unsigned 64-bit value 2^64-1, and the reader has to turn it
    // back into -1.
    plist_dict_set_item(step, "delay", plist_new_uint(static_cast<uint64_t>(int64_t{-1})));
    const uint32_t stepRef = o.add(step);
    plist_t array = plist_new_dict();
    plist_t elements = plist_new_array();
    plist_array_append_item(elements, plist_new_uid(stepRef));
    plist_dict_set_item(array, "NS.objects", elements);
    const uint32_t arrayRef = o.add(array);
    plist_t name = plist_new_dict();
    plist_dict_set_item(name, "NS.string", plist_new_string("Paste it"));
    // The name is a dictionary with its text under NS.string, not a plain string in the object
    // list, so the reader has to support both forms.
    plist_dict_set_item(name, "$class", plist_new_uid(o.add(Objects::cls("NSMutableString"))));
    const uint32_t nameRef = o.add(name);
    plist_dict_set_item(macro, "loopTime", plist_new_uint(3));
    plist_dict_set_item(macro, "keyInfoArr", plist_new_uid(arrayRef));
    plist_dict_set_item(macro, "nameStr", plist_new_uid(nameRef));
    plist_dict_set_item(macro, "$class", plist_new_uid(o.add(Objects::cls("MacroInfo"))));
    plist_dict_set_item(step, "$class", plist_new_uid(o.add(Objects::cls("MacroKeyInfo"))));
    plist_dict_set_item(array, "$class", plist_new_uid(o.add(Objects::cls("NSArray"))));
    // The change comes last, when all links are in place, so it can overwrite any of them and is
    // not overwritten itself. An empty function means an intact archive.
    if (mutate)
        mutate(macro, step, array, o);
    // Guards the order above: with the macro at another index the root would point to the wrong
    // object, and the malformed cases would pass for the wrong reason.
    EXPECT_EQ(macroRef, 1u);
    return o.finish();
}

TEST(MacroArchive, RoundTripKeepsEverythingButTheIdentifier)
{
    const MacroInfo m = sampleMacro();
    const auto back = KRKeyedUnarchiver::unarchiveObjectWithData<MacroInfo>(archive(m));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nameStr, m.nameStr);
    EXPECT_EQ(back->loopTime, m.loopTime);
    EXPECT_EQ(back->keyInfoArr, m.keyInfoArr);
    // The identifier went in as 42 and comes back as 0, because it is not part of the archive.
    EXPECT_EQ(back->macroId, 0);
}

TEST(MacroArchive, LayoutIsTheKeyedArchiverOne)
{
    // This test reads the bytes with libplist alone. A round trip could not notice a layout that
    // writer and reader both get wrong in the same way.
    const std::string bytes = archive(sampleMacro());
    ASSERT_EQ(bytes.substr(0, 8), "bplist00");
    plist_t root = nullptr;
    plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    ASSERT_TRUE(root);
    char* text = nullptr;
    // libplist allocates the string it returns, so each text is freed before the variable is used
    // again.
    plist_get_string_val(plist_dict_get_item(root, "$archiver"), &text);
    EXPECT_STREQ(text, "NSKeyedArchiver");
    free(text);
    uint64_t version = 0, top = 0, cls = 0;
    plist_get_uint_val(plist_dict_get_item(root, "$version"), &version);
    EXPECT_EQ(version, 100000u);
    // References are UIDs that index $objects. The path followed here is $top, root, the macro's
    // dictionary, its $class, and finally the $classname of that record.
    plist_get_uid_val(plist_dict_get_item(plist_dict_get_item(root, "$top"), "root"), &top);
    plist_t objects = plist_dict_get_item(root, "$objects");
    plist_get_string_val(plist_array_get_item(objects, 0), &text);
    EXPECT_STREQ(text, "$null");
    free(text);
    plist_t macro = plist_array_get_item(objects, static_cast<uint32_t>(top));
    for (const char* key : {"loopTime", "keyInfoArr", "nameStr", "$class"})
        EXPECT_TRUE(plist_dict_get_item(macro, key)) << key;
    plist_get_uid_val(plist_dict_get_item(macro, "$class"), &cls);
    plist_get_string_val(plist_dict_get_item(plist_array_get_item(objects, static_cast<uint32_t>(cls)), "$classname"), &text);
    EXPECT_STREQ(text, "MacroInfo");
    free(text);
    plist_free(root);
}

TEST(MacroArchive, ReadsArchivesWrittenElsewhere)
{
    const auto m = KRKeyedUnarchiver::unarchiveObjectWithData<MacroInfo>(handMadeMacro());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->nameStr, "Paste it");
    EXPECT_EQ(m->loopTime, 3);
    // The delay of 2^64-1 in the archive has become -1.
    const std::vector<MacroKeyInfo> steps{{9, 0, -1}};
    EXPECT_EQ(m->keyInfoArr, steps);
}

TEST(MacroArchive, ReadsAFileFromAnotherWriter)
{
    // Written by Python's plistlib in the keyed-archiver layout, not by us.
    const auto m = KRAction::CopyObject<MacroInfo>(MORVIK_TEST_DATA "/written-elsewhere.mac");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->nameStr, "Copy then paste");
    // 257 is 0x101, the same command code that sampleMacro() uses with kind 2.
    const std::vector<MacroKeyInfo> steps{{257, 2, 0}, {0, 0, 150}, {0, 1, 0}};
    EXPECT_EQ(m->keyInfoArr, steps);
}

TEST(MacroArchive, MalformedArchivesGiveNoMacro)
{
    using Mutation = std::function<void(plist_t, plist_t, plist_t, Objects&)>;
    // Each case spoils one part of an archive that is otherwise readable, as
    // ReadsArchivesWrittenElsewhere shows, so a null result comes from that change alone. Setting
    // an existing key replaces its value.
    const std::pair<const char*, Mutation> cases[] = {
        {"integer as string", [](plist_t, plist_t step, plist_t, Objects&) {
             plist_dict_set_item(step, "keyCode", plist_new_string("9"));
         }},
        {"integer beyond 32 bits", [](plist_t, plist_t step, plist_t, Objects&) {
             // Cut down to 32 bits, 2^40 would be 0 and look like a valid delay, so the range has
             // to be checked before the value is narrowed.
             plist_dict_set_item(step, "delay", plist_new_uint(1ull << 40));
         }},
        {"reference out of range", [](plist_t macro, plist_t, plist_t, Objects&) {
             // The intact archive holds nine objects, 0 to 8, so 9999 points far past its end.
             plist_dict_set_item(macro, "nameStr", plist_new_uid(9999));
         }},
        {"name is a number", [](plist_t macro, plist_t, plist_t, Objects& o) {
             // Here the reference does resolve, but to an integer instead of a string.
             plist_dict_set_item(macro, "nameStr", plist_new_uid(o.add(plist_new_uint(5))));
         }},
        {"list is not a reference", [](plist_t macro, plist_t, plist_t, Objects&) {
             // The array stands in the macro itself, where a UID is expected.
             plist_dict_set_item(macro, "keyInfoArr", plist_new_array());
         }},
        {"list element of another class", [](plist_t, plist_t, plist_t array, Objects&) {
             // UID 1 is the macro, so the list holds an object of class MacroInfo among its steps
             // and also refers back to its own owner.
             plist_array_append_item(plist_dict_get_item(array, "NS.objects"), plist_new_uid(1));
         }},
        {"absurd list length", [](plist_t, plist_t, plist_t array, Objects&) {
             plist_t elements = plist_dict_get_item(array, "NS.objects");
             // All 100001 elements refer to the same valid step at index 2. None of them is wrong
             // by itself, so only the length can be the reason to refuse.
             for (int i = 0; i < 100000; ++i)
                 plist_array_append_item(elements, plist_new_uid(2));
         }},
        {"step without class", [](plist_t, plist_t step, plist_t, Objects&) {
             plist_dict_remove_item(step, "$class");
         }},
        {"class record is a string", [](plist_t macro, plist_t, plist_t, Objects& o) {
             // The class reference leads to the right name, but as bare text and not as a record
             // with $classname.
             plist_dict_set_item(macro, "$class", plist_new_uid(o.add(plist_new_string("MacroInfo"))));
         }},
    };
    for (const auto& [what, mutate] : cases)
        EXPECT_EQ(KRKeyedUnarchiver::unarchiveObjectWithData<MacroInfo>(handMadeMacro(mutate)), nullptr) << what;

    Objects wrongArchiver;
    wrongArchiver.add(Objects::cls("MacroInfo"));
    EXPECT_EQ(KRKeyedUnarchiver::unarchiveObjectWithData<MacroInfo>(wrongArchiver.finish("NSArchiver")), nullptr);
    // Only "$null" is in the list, so a root of 7 refers to nothing.
    Objects badRoot;
    EXPECT_EQ(KRKeyedUnarchiver::unarchiveObjectWithData<MacroInfo>(badRoot.finish("NSKeyedArchiver", 7)), nullptr);
    // A step at the root is not a macro.
    const auto step = KRKeyedArchiver::archivedDataWithRootObject(KRCodingRef<MacroKeyInfo>(MacroKeyInfo{1, 2, 3}));
    EXPECT_EQ(KRKeyedUnarchiver::unarchiveObjectWithData<MacroInfo>(step), nullptr);

    // Files kept from findings: a name hiding a zero character (it could not
    // be written back), and 324 bytes whose shared references expand to
    // 2^40 property-list nodes.
    for (const char* file : {"name-with-zero.mac", "reference-bomb.mac"}) {
        const auto bytes = KRAction::readWholeFile(std::string(MORVIK_TEST_DATA "/") + file);
        // Without this check a missing test file could not be told from a refused one.
        ASSERT_TRUE(bytes) << file;
        EXPECT_EQ(KRKeyedUnarchiver::unarchiveObjectWithData<MacroInfo>(*bytes), nullptr) << file;
    }

    // In turn: nothing at all, the binary magic with no body, a property list that is no archive,
    // and bytes that are no property list.
    for (const std::string& junk : {std::string(), std::string("bplist00"), std::string("<?xml version=\"1.0\"?><plist/>"),
                                   std::string(64, '\xff')})
        EXPECT_EQ(KRKeyedUnarchiver::unarchiveObjectWithData<MacroInfo>(junk), nullptr);
}

TEST(MacroArchive, EveryTruncationIsRefused)
{
    const std::string bytes = archive(sampleMacro());
    // n stops one short of the full size, because the complete archive is valid.
    for (size_t n = 0; n < bytes.size(); ++n)
        ASSERT_EQ(KRKeyedUnarchiver::unarchiveObjectWithData<MacroInfo>(bytes.substr(0, n)), nullptr) << n;
}

TEST(MenuInfoRecord, CreationsAndArchive)
{
    const MenuInfo plain;
    // A new entry already has its save tag set and owns an empty macro, so callers need not check
    // macroInfo() for null.
    EXPECT_TRUE(plain.saveTag());
    ASSERT_TRUE(plain.macroInfo());
    EXPECT_TRUE(plain.macroInfo()->keyInfoArr.empty());

    auto macro = std::make_shared<MacroInfo>(sampleMacro());
    const auto entry = MenuInfo::initWithMacroData(macro);
    // Renaming the macro after the entry was made separates the two relations: the title is a copy
    // and keeps the old name, while macroInfo() is still the same shared object.
    macro->nameStr = "renamed later";
    EXPECT_EQ(entry->titleStr(), "Grüße");
    EXPECT_EQ(entry->type(), 1);
    EXPECT_EQ(entry->macroInfo(), macro);
    EXPECT_FALSE(entry->saveTag());

    MenuInfo full;
    full.setFunctionID(0x1106);
    full.setFunctionTableID(2);
    full.setTypeTag(-7);
    full.setNeedSepretor(1);
    full.setSaveTag(false);
    for (int n = 1; n <= 4; ++n)
        full.setKeyBit(n, n * 10);
    full.setKeyBit(5, 99);  // no fifth key
    full.setMacroInfo(macro);
    full.setToolTipTag("not archived");
    const auto back = KRKeyedUnarchiver::unarchiveObjectWithData<MenuInfo>(
        KRKeyedArchiver::archivedDataWithRootObject(KRCodingRef<MenuInfo>(full)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->functionID(), 0x1106);
    EXPECT_EQ(back->functionTableID(), 2);
    EXPECT_EQ(back->typeTag(), -7);
    EXPECT_EQ(back->needSepretor(), 1);
    EXPECT_FALSE(back->saveTag());
    // The loop stored n * 10 for keys 1 to 4. The write to key 5 was dropped without touching
    // these, and reading key 5 gives 0.
    EXPECT_EQ(back->keyBits(), (MacroCommandKeys{10, 20, 30, 40}));
    EXPECT_EQ(back->KeyBit(5), 0);
    ASSERT_TRUE(back->macroInfo());
    // Contents are compared here, not pointers, because unarchiving builds a new macro.
    EXPECT_EQ(back->macroInfo()->keyInfoArr, macro->keyInfoArr);
    EXPECT_EQ(back->toolTipTag(), "");
}

using MacroFile = TestHome;

TEST_F(MacroFile, SaveObjectAndCopyObject)
{
    const MacroInfo m = sampleMacro();
    ASSERT_TRUE(KRAction::SaveObject(KRCodingRef<MacroInfo>(m), root / "m.mac"));
    const auto back = KRAction::CopyObject<MacroInfo>(root / "m.mac");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->keyInfoArr, m.keyInfoArr);
    // A missing file gives null, the same result as an archive that cannot be read.
    EXPECT_EQ(KRAction::CopyObject<MacroInfo>(root / "missing.mac"), nullptr);
}

} // namespace
