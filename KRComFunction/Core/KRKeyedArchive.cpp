/*
 * Turns object graphs into keyed archives and back. When writing, each object, string, list and
 * class record becomes an entry in one flat list whose index is its UID; addObject points
 * m_current at a new dictionary and the object's encodeWithCoder calls back to fill it. When
 * reading, Archive checks and parses the bytes, and KRKeyedUnarchiver looks up keys in one
 * dictionary and follows UIDs through the shared Archive. Faults travel as KRArchiveError up to
 * unarchiveObjectWithData, which returns null.
 */
#include "KRKeyedArchive.h"

#include "KRAction.h"
#include "KRBinaryPlistCheck.h"
#include "KRPlistValues.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <plist/plist.h>

namespace {

constexpr uint64_t kArchiverVersion = 100000;
// Compared with the number of objects in progress. Lists do not count, because arrayElements does
// not call enter().
constexpr size_t kMaxDepth = 32;             // nesting of objects inside objects
// An object reached by two references is decoded twice and charged twice.
constexpr uint64_t kObjectBudget = 1u << 20; // decoded objects per read, shared references included

plist_t P(void* p) { return static_cast<plist_t>(p); }

} // namespace

// ---- writing ----

struct KRKeyedArchiver::State {
    // Owns its nodes until archivedDataWithRootObject hands them to the finished archive.
    std::vector<plist_t> objects;                    // index = UID
    // Keyed by the whole chain of class names, so objects with the same chain share one record.
    std::map<std::vector<std::string>, uint64_t> classes;
};

KRKeyedArchiver::KRKeyedArchiver() : m_state(std::make_unique<State>())
{
    // Takes index 0, so UID 0 can stand for "no object" and the first real object gets UID 1.
    m_state->objects.push_back(plist_new_string("$null"));
}

KRKeyedArchiver::~KRKeyedArchiver()
{
    // Frees what no archive has taken over; entries handed on were set to null. Values set inside
    // a dictionary or array are freed along with it.
    for (plist_t p : m_state->objects)
        if (p)
            plist_free(p);
}

uint64_t KRKeyedArchiver::classRef(const std::vector<std::string>& classes)
{
    if (const auto it = m_state->classes.find(classes); it != m_state->classes.end())
        return it->second;
    plist_t dict = plist_new_dict();
    // With an empty chain the record still gets a name, "NSObject", because classNameOf refuses a
    // record without one.
    plist_dict_set_item(dict, "$classname", plist_new_string(classes.empty() ? "NSObject" : classes.front().c_str()));
    plist_t list = plist_new_array();
    for (const auto& name : classes)
        plist_array_append_item(list, plist_new_string(name.c_str()));
    plist_dict_set_item(dict, "$classes", list);
    const uint64_t ref = m_state->objects.size();
    m_state->objects.push_back(dict);
    m_state->classes.emplace(classes, ref);
    return ref;
}

// The entry is appended before the object encodes itself, so its UID is lower than those of the
// objects it contains. A root holding one string gives $null 0, root 1, string 2 and class record
// 3. Objects are not tracked by identity: one encoded twice gets two entries, and a graph that
// leads back to itself would recurse without end.
uint64_t KRKeyedArchiver::addObject(const KRCoding& object)
{
    const uint64_t ref = m_state->objects.size();
    plist_t dict = plist_new_dict();
    m_state->objects.push_back(dict);
    // Encoding a nested object comes back through this method, so the outer dictionary must be
    // restored afterwards or its remaining keys would land in the inner one. The pointer stays
    // valid while the list grows, since it names the node and not a slot of the vector.
    void* saved = m_current;
    m_current = dict;
    object.encodeWithCoder(*this);
    plist_dict_set_item(dict, "$class", plist_new_uid(classRef(object.archiveClasses())));
    m_current = saved;
    return ref;
}

void KRKeyedArchiver::encodeInt(int64_t value, const char* key)
{
    // Negative values are stored as their 64-bit two's complement, as the
    // binary property list format holds signed 8-byte integers.
    plist_dict_set_item(P(m_current), key, plist_new_uint(static_cast<uint64_t>(value)));
}

// Like the other encode methods, it writes into m_current and is therefore meant to be called from
// within encodeWithCoder.
void KRKeyedArchiver::encodeBool(bool value, const char* key)
{
    plist_dict_set_item(P(m_current), key, plist_new_bool(value ? 1 : 0));
}

// The text becomes an entry of its own, and the key holds only its UID. Equal strings are not
// shared.
void KRKeyedArchiver::encodeString(const std::string& value, const char* key)
{
    const uint64_t ref = m_state->objects.size();
    m_state->objects.push_back(plist_new_string(value.c_str()));
    plist_dict_set_item(P(m_current), key, plist_new_uid(ref));
}

void KRKeyedArchiver::encodeObject(const KRCoding* object, const char* key)
{
    // With the key left out, decodeObject finds no reference and returns null.
    if (!object)
        return;
    const uint64_t ref = addObject(*object);
    plist_dict_set_item(P(m_current), key, plist_new_uid(ref));
}

// A list is an entry of its own, placed before its elements. It does not become m_current, so the
// last line still sets the key in the object that owns the list.
void KRKeyedArchiver::encodeArray(const std::vector<const KRCoding*>& objects, const char* key)
{
    const uint64_t ref = m_state->objects.size();
    plist_t dict = plist_new_dict();
    m_state->objects.push_back(dict);
    plist_t list = plist_new_array();
    // A null pointer is written as UID 0. decodeArray treats that as a fault, so a list that is to
    // be read back must hold no null pointers.
    for (const KRCoding* object : objects)
        plist_array_append_item(list, plist_new_uid(object ? addObject(*object) : 0));
    plist_dict_set_item(dict, "NS.objects", list);
    plist_dict_set_item(dict, "$class", plist_new_uid(classRef({"NSMutableArray", "NSArray", "NSObject"})));
    plist_dict_set_item(P(m_current), key, plist_new_uid(ref));
}

std::string KRKeyedArchiver::archivedDataWithRootObject(const KRCoding& root)
{
    KRKeyedArchiver archiver;
    archiver.addObject(root);

    plist_t top = plist_new_dict();
    // The root was the first object added after "$null", hence UID 1.
    plist_dict_set_item(top, "root", plist_new_uid(1));
    plist_t objects = plist_new_array();
    // Ownership moves one entry at a time; clearing the pointer keeps the archiver's destructor
    // from freeing the node a second time.
    for (plist_t& p : archiver.m_state->objects) {
        plist_array_append_item(objects, p);
        p = nullptr;  // now owned by the array
    }
    plist_t archive = plist_new_dict();
    plist_dict_set_item(archive, "$archiver", plist_new_string("NSKeyedArchiver"));
    plist_dict_set_item(archive, "$version", plist_new_uint(kArchiverVersion));
    plist_dict_set_item(archive, "$objects", objects);
    plist_dict_set_item(archive, "$top", top);

    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(archive, &bin, &length);
    // The bytes are copied so that the library's buffer can be released. Without a buffer the
    // result is an empty string.
    std::string out(bin ? bin : "", bin ? length : 0);
    if (bin)
        plist_to_bin_free(bin);
    // Releases the whole tree, including the objects moved into it above.
    plist_free(archive);
    return out;
}

// ---- reading ----

KRKeyedUnarchiver::Archive::Archive(std::string_view bytes)
{
    // The lower limit makes the 8-byte comparison possible; the upper one keeps the later cast to
    // uint32_t free of loss.
    if (bytes.size() < 8 || bytes.size() > KRAction::kMaxArchiveFileSize || std::memcmp(bytes.data(), "bplist00", 8) != 0)
        throw KRArchiveError{"not a binary property list"};
    // Must come before plist_from_bin, since parsing is the step whose memory use and recursion
    // this check bounds.
    if (!KRAction::isSafeBinaryPlist(bytes))
        throw KRArchiveError{"property list malformed, self-referring or too large"};
    plist_t root = nullptr;
    plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root)
        throw KRArchiveError{"unreadable property list"};
    m_root = root;
    if (plist_get_node_type(root) != PLIST_DICT) {
        // Freed by hand here and below, because a destructor does not run for an object whose
        // constructor throws.
        plist_free(root);
        throw KRArchiveError{"archive is not a dictionary"};
    }
    plist_t archiver = plist_dict_get_item(root, "$archiver");
    plist_t objects = plist_dict_get_item(root, "$objects");
    plist_t top = plist_dict_get_item(root, "$top");
    const char* name = archiver && plist_get_node_type(archiver) == PLIST_STRING ? plist_get_string_ptr(archiver, nullptr) : nullptr;
    if (!name || std::strcmp(name, "NSKeyedArchiver") != 0 || !objects || plist_get_node_type(objects) != PLIST_ARRAY
        || !top || plist_get_node_type(top) != PLIST_DICT) {
        plist_free(root);
        throw KRArchiveError{"not a keyed archive"};
    }
    // Borrowed from the root node and valid as long as it is; only m_root is freed.
    m_objects = objects;
    m_count = plist_array_get_size(objects);
    m_budget = kObjectBudget;
}

KRKeyedUnarchiver::Archive::~Archive()
{
    plist_free(P(m_root));
}

void* KRKeyedUnarchiver::Archive::topDictionary() const
{
    return plist_dict_get_item(P(m_root), "$top");
}

// Refuses 0 as well, so callers for which $null is acceptable, such as stringAt and
// decodeObjectAt, deal with 0 before they get here. The cast loses nothing, as m_count came from a
// 32-bit array size.
void* KRKeyedUnarchiver::Archive::object(uint64_t ref) const
{
    if (ref == 0 || ref >= m_count)
        throw KRArchiveError{"object reference out of range"};
    return plist_array_get_item(P(m_objects), static_cast<uint32_t>(ref));
}

// The class is itself a UID, followed to a record in the same object list. Only "$classname" is
// read from it.
std::string KRKeyedUnarchiver::Archive::classNameOf(void* dict) const
{
    plist_t cls = plist_dict_get_item(P(dict), "$class");
    if (!cls || plist_get_node_type(cls) != PLIST_UID)
        throw KRArchiveError{"object without class"};
    uint64_t ref = 0;
    plist_get_uid_val(cls, &ref);
    plist_t record = P(object(ref));
    if (plist_get_node_type(record) != PLIST_DICT)
        throw KRArchiveError{"class record is not a dictionary"};
    plist_t name = plist_dict_get_item(record, "$classname");
    if (!name || plist_get_node_type(name) != PLIST_STRING)
        throw KRArchiveError{"class record without name"};
    return plist_get_string_ptr(name, nullptr);
}

// The name must match exactly. The "$classes" chain is not consulted, so an object of a derived
// class is refused.
void* KRKeyedUnarchiver::Archive::objectDictionary(uint64_t ref, const char* className) const
{
    plist_t dict = P(object(ref));
    if (plist_get_node_type(dict) != PLIST_DICT)
        throw KRArchiveError{"object is not a dictionary"};
    if (classNameOf(dict) != className)
        throw KRArchiveError{"object of an unexpected class"};
    return dict;
}

// Returns bare references without resolving them. An element may be 0 or out of range here;
// decodeArray finds that out when it decodes each one.
std::vector<uint64_t> KRKeyedUnarchiver::Archive::arrayElements(uint64_t ref) const
{
    plist_t dict = P(object(ref));
    if (plist_get_node_type(dict) != PLIST_DICT)
        throw KRArchiveError{"list is not a dictionary"};
    const std::string cls = classNameOf(dict);
    if (cls != "NSArray" && cls != "NSMutableArray")
        throw KRArchiveError{"list of an unexpected class"};
    plist_t list = plist_dict_get_item(dict, "NS.objects");
    if (!list || plist_get_node_type(list) != PLIST_ARRAY)
        throw KRArchiveError{"list without elements"};
    const uint32_t n = plist_array_get_size(list);
    // Stands before reserve(), so a list's claimed length cannot ask for more memory than the
    // object count justifies.
    if (n > m_count)  // every element needs an object of its own or a repeat
        throw KRArchiveError{"absurd list length"};
    std::vector<uint64_t> out;
    out.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        plist_t item = plist_array_get_item(list, i);
        if (!item || plist_get_node_type(item) != PLIST_UID)
            throw KRArchiveError{"list element is not a reference"};
        uint64_t element = 0;
        plist_get_uid_val(item, &element);
        out.push_back(element);
    }
    return out;
}

// Accepts a plain string entry or a dictionary wrapping one; in the second case `value` moves to
// the inner text and both share the checks that follow.
std::optional<std::string> KRKeyedUnarchiver::Archive::stringAt(uint64_t ref) const
{
    if (ref == 0)
        return std::nullopt;
    plist_t value = P(object(ref));
    if (plist_get_node_type(value) == PLIST_DICT) {
        // Mutable strings are written as an object holding "NS.string".
        const std::string cls = classNameOf(value);
        if (cls != "NSMutableString" && cls != "NSString")
            throw KRArchiveError{"string of an unexpected class"};
        value = plist_dict_get_item(value, "NS.string");
        if (!value)
            throw KRArchiveError{"string object without text"};
    }
    if (plist_get_node_type(value) != PLIST_STRING)
        throw KRArchiveError{"value is not a string"};
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(value, &length);
    // Built with the reported length, since stopping at the first zero byte would hide the very
    // character the next check looks for.
    std::string out(text, length);
    // Texts end up in XML files and in the user interface: a text that is
    // not UTF-8, or that hides a zero character, is a fault.
    if (out.find('\0') != std::string::npos || !KRAction::isValidUtf8(out))
        throw KRArchiveError{"string is not clean UTF-8"};
    return out;
}

// Called by decodeObjectAt before an object reads its fields, and paired with leave(). The budget
// bounds the total work, while the list of open objects bounds nesting: 32 may be open, and the
// next is refused.
void KRKeyedUnarchiver::Archive::enter(uint64_t ref)
{
    if (m_budget == 0)
        throw KRArchiveError{"too many objects"};
    --m_budget;
    if (m_inProgress.size() >= kMaxDepth)
        throw KRArchiveError{"objects nested too deeply"};
    // Only objects still open count as a cycle, so two fields may refer to the same object one
    // after the other.
    if (std::find(m_inProgress.begin(), m_inProgress.end(), ref) != m_inProgress.end())
        throw KRArchiveError{"reference cycle"};
    m_inProgress.push_back(ref);
}

// Removes the latest entry, so calls must nest. When initWithCoder throws, this is not reached,
// but the Archive is discarded with the failed read.
void KRKeyedUnarchiver::Archive::leave()
{
    m_inProgress.pop_back();
}

void* KRKeyedUnarchiver::valueAt(const char* key) const
{
    return plist_dict_get_item(P(m_dict), key);
}

// An absent key and a reference to $null both give none, so callers treat them alike; a value of
// another type throws.
std::optional<uint64_t> KRKeyedUnarchiver::referenceAt(const char* key) const
{
    plist_t value = P(valueAt(key));
    if (!value)
        return std::nullopt;
    if (plist_get_node_type(value) != PLIST_UID)
        throw KRArchiveError{"value is not a reference"};
    uint64_t ref = 0;
    plist_get_uid_val(value, &ref);
    if (ref == 0)
        return std::nullopt;
    return ref;
}

int64_t KRKeyedUnarchiver::decodeInt(const char* key) const
{
    plist_t value = P(valueAt(key));
    if (!value)
        return 0;
    if (plist_get_node_type(value) != PLIST_UINT)
        throw KRArchiveError{"value is not an integer"};
    uint64_t v = 0;
    plist_get_uint_val(value, &v);
    // Reverses the cast in encodeInt: -5 was stored as 2^64 - 5 and becomes -5 again.
    return static_cast<int64_t>(v);
}

bool KRKeyedUnarchiver::decodeBool(const char* key) const
{
    plist_t value = P(valueAt(key));
    if (!value)
        return false;
    // An empty result from plistBoolValue means the node is no boolean, which is a fault and not
    // false.
    if (const auto b = plistBoolValue(value))
        return *b;
    throw KRArchiveError{"value is not a boolean"};
}

std::optional<std::string> KRKeyedUnarchiver::decodeString(const char* key) const
{
    const auto ref = referenceAt(key);
    if (!ref)
        return std::nullopt;
    // The reference cannot be 0 here, as referenceAt has already turned that into none.
    return m_archive.stringAt(*ref);
}

namespace KRAction {

bool SaveObject(const KRCoding& object, const std::filesystem::path& path)
{
    // The archive is complete in memory before the file is touched, and a failed write leaves the
    // previous file in place.
    return writeFileAtomically(path, KRKeyedArchiver::archivedDataWithRootObject(object));
}

std::optional<std::string> readArchiveFile(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Checked before reading, so an oversized file is never loaded; a file of exactly the limit
    // still passes. The Archive constructor repeats the test on the bytes it gets, which also
    // covers a file that grew in between.
    if (ec || size > kMaxArchiveFileSize)
        return std::nullopt;
    return readWholeFile(path);
}

} // namespace KRAction
