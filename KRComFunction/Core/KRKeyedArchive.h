// Keyed archives: objects written as a binary property list in the keyed
// archiver layout ("$archiver" NSKeyedArchiver, "$version" 100000,
// "$objects" starting with "$null", "$top" with "root", objects referred to
// by UID, class records with "$classname" and "$classes", lists as NSArray
// with "NS.objects"), so that files move between this system and the
// platform that first wrote them.
//
// Reading is reading outside input: every type, index and reference is
// checked, reference cycles and deep nesting are refused, and the amount of
// work is bounded. Any fault makes the whole read answer none.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KRKeyedArchiver;
class KRKeyedUnarchiver;

// An object that can be written into a keyed archive. Readable classes also
// provide `static constexpr const char* kArchiveClassName` and
// `static std::shared_ptr<T> initWithCoder(KRKeyedUnarchiver&)`.
class KRCoding {
public:
    virtual ~KRCoding() = default;
    // Class names from the object's own class up to "NSObject".
    virtual std::vector<std::string> archiveClasses() const = 0;
    virtual void encodeWithCoder(KRKeyedArchiver& coder) const = 0;
};

// Lets a plain value record with `kArchiveClassName` and a const
// `encodeWithCoder(KRKeyedArchiver&)` be written without a virtual table of
// its own.
template <typename T>
class KRCodingRef final : public KRCoding {
public:
    explicit KRCodingRef(const T& value) : m_value(value) {}
    std::vector<std::string> archiveClasses() const override { return {T::kArchiveClassName, "NSObject"}; }
    void encodeWithCoder(KRKeyedArchiver& coder) const override { m_value.encodeWithCoder(coder); }

private:
    const T& m_value;
};

class KRKeyedArchiver {
public:
    // The binary property list holding `root` and everything it encodes.
    static std::string archivedDataWithRootObject(const KRCoding& root);

    void encodeInt(int64_t value, const char* key);
    void encodeBool(bool value, const char* key);
    void encodeString(const std::string& value, const char* key);
    void encodeObject(const KRCoding* object, const char* key);  // none: key left out
    void encodeArray(const std::vector<const KRCoding*>& objects, const char* key);

    ~KRKeyedArchiver();
    KRKeyedArchiver(const KRKeyedArchiver&) = delete;
    KRKeyedArchiver& operator=(const KRKeyedArchiver&) = delete;

private:
    KRKeyedArchiver();
    uint64_t addObject(const KRCoding& object);
    uint64_t classRef(const std::vector<std::string>& classes);

    struct State;
    std::unique_ptr<State> m_state;
    void* m_current = nullptr;  // the dictionary of the object being encoded
};

// Thrown inside a read for any fault; unarchive() turns it into none.
struct KRArchiveError {
    const char* why;
};

class KRKeyedUnarchiver {
public:
    // The root object of an archive, when it is a `T`; none for anything else.
    template <typename T>
    static std::shared_ptr<T> unarchiveObjectWithData(std::string_view bytes)
    {
        try {
            Archive archive(bytes);
            KRKeyedUnarchiver top(archive, archive.topDictionary());
            return top.decodeObject<T>("root");
        } catch (const KRArchiveError&) {
            return nullptr;
        }
    }

    // Missing keys read as 0, false or none; a value of the wrong kind is a fault.
    int64_t decodeInt(const char* key) const;
    bool decodeBool(const char* key) const;
    std::optional<std::string> decodeString(const char* key) const;

    template <typename T>
    std::shared_ptr<T> decodeObject(const char* key) const
    {
        const auto ref = referenceAt(key);
        if (!ref)
            return nullptr;
        return decodeObjectAt<T>(*ref);
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> decodeArray(const char* key) const
    {
        std::vector<std::shared_ptr<T>> out;
        const auto ref = referenceAt(key);
        if (!ref)
            return out;
        for (uint64_t element : m_archive.arrayElements(*ref)) {
            auto object = decodeObjectAt<T>(element);
            if (!object)
                throw KRArchiveError{"list element is $null"};
            out.push_back(std::move(object));
        }
        return out;
    }

private:
    // The parsed property list and the bookkeeping of one read.
    class Archive {
    public:
        explicit Archive(std::string_view bytes);
        ~Archive();
        void* topDictionary() const;
        // The dictionary of object `ref`, checked to be of class `className`.
        void* objectDictionary(uint64_t ref, const char* className) const;
        // Element references of the NSArray object `ref`.
        std::vector<uint64_t> arrayElements(uint64_t ref) const;
        std::optional<std::string> stringAt(uint64_t ref) const;
        void enter(uint64_t ref);
        void leave();

    private:
        void* object(uint64_t ref) const;
        std::string classNameOf(void* dict) const;

        void* m_root = nullptr;
        void* m_objects = nullptr;
        uint64_t m_count = 0;
        std::vector<uint64_t> m_inProgress;  // objects being decoded: a repeat is a cycle
        uint64_t m_budget = 0;              // objects still allowed to be decoded
    };

    KRKeyedUnarchiver(Archive& archive, void* dict) : m_archive(archive), m_dict(dict) {}
    // The UID under `key`; none when the key is absent or refers to $null.
    std::optional<uint64_t> referenceAt(const char* key) const;
    void* valueAt(const char* key) const;

    template <typename T>
    std::shared_ptr<T> decodeObjectAt(uint64_t ref) const
    {
        if (ref == 0)
            return nullptr;
        void* dict = m_archive.objectDictionary(ref, T::kArchiveClassName);
        m_archive.enter(ref);
        KRKeyedUnarchiver inner(m_archive, dict);
        auto object = T::initWithCoder(inner);
        m_archive.leave();
        return object;
    }

    Archive& m_archive;
    void* m_dict;
};

namespace KRAction {

// Writes the archive of `object` to `path` atomically; false on failure.
bool SaveObject(const KRCoding& object, const std::filesystem::path& path);

// Reads the archive at `path`; none when the file is missing, too large or
// not an archive whose root is a `T`.
inline constexpr size_t kMaxArchiveFileSize = 16 * 1024 * 1024;
std::optional<std::string> readArchiveFile(const std::filesystem::path& path);
template <typename T>
std::shared_ptr<T> CopyObject(const std::filesystem::path& path)
{
    const auto bytes = readArchiveFile(path);
    return bytes ? KRKeyedUnarchiver::unarchiveObjectWithData<T>(*bytes) : nullptr;
}

} // namespace KRAction
