/*
 * Keeps the mouse's memory as one block of 65536 bytes, either on the heap or mapped from a file.
 * Reads and writes go through one pointer, whichever backs it; the mapping pointer and the
 * descriptor are set for file images alone and tell the destructor what to undo. For a file image,
 * loadFactoryImage can supply the starting bytes, and openFile creates the folders, takes the
 * lock, checks the size and maps, in that order.
 */
#include "MemoryImage.h"

#include "MorvikRuntime/Resources.h"

#include <filesystem>
#include <fstream>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MorvikSim {

namespace {

std::runtime_error systemError(const std::string& what, int err)
{
    return std::runtime_error(what + ": " + std::strerror(err));
}

std::string parentOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

// The trailing () zeroes the array. m_bytes may read m_owned here because m_owned is declared
// first.
MemoryImage::MemoryImage()
    : m_owned(new uint8_t[kSize]())
    , m_bytes(m_owned.get())
{
}

MemoryImage::MemoryImage(uint8_t* mapped, int fd)
    : m_bytes(mapped)
    , m_mapped(mapped)
    , m_fd(fd)
{
}

MemoryImage::MemoryImage(MemoryImage&& other) noexcept
    : m_owned(std::move(other.m_owned))
    , m_bytes(other.m_bytes)
    , m_mapped(other.m_mapped)
    , m_fd(other.m_fd)
{
    // The heap block keeps its address when its owner moves, so the copied m_bytes stays valid.
    // The mapping and the descriptor must be cleared here, or both destructors would release them.
    other.m_bytes = nullptr;
    other.m_mapped = nullptr;
    other.m_fd = -1;
}

MemoryImage::~MemoryImage()
{
    if (m_mapped) {
        ::msync(m_mapped, kSize, MS_SYNC);
        ::munmap(m_mapped, kSize);
    }
    if (m_fd >= 0)
        ::close(m_fd); // also drops the lock
}

MemoryImage MemoryImage::openFile(const std::string& path, const std::vector<uint8_t>& initial)
{
    if (!initial.empty() && initial.size() != kSize)
        throw std::runtime_error("a factory image has " + std::to_string(kSize) + " bytes");
    makePrivateDirs(parentOf(path));
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw systemError("cannot open memory file " + path, errno);
    // Closes the descriptor, and the lock with it, and hands the exception back to be thrown. The
    // reason is already a string by then, so close cannot change the errno it describes.
    auto fail = [&](const std::string& why) {
        ::close(fd);
        return std::runtime_error("memory file " + path + ": " + why);
    };
    // Two simulators writing one image would each see the other's profile
    // switches: refuse rather than share.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        throw fail(errno == EWOULDBLOCK ? "in use by another simulator (pass another --memory)"
                                        : std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        throw fail("not a regular file");
    // Decided under the lock. An existing empty file counts as new too; ftruncate fills it with
    // zeros, which has to come before any access to the mapping, since touching pages past a
    // file's end raises SIGBUS.
    const bool fresh = st.st_size == 0;
    if (fresh) {
        if (::ftruncate(fd, static_cast<off_t>(kSize)) != 0)
            throw fail(std::strerror(errno));
    } else if (st.st_size != static_cast<off_t>(kSize)) {
        throw fail("is " + std::to_string(st.st_size) + " bytes, a memory image has " + std::to_string(kSize));
    }
    void* mapped = ::mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED)
        throw fail(std::strerror(errno));
    // A new mouse leaves the factory with its five profiles in memory.
    if (fresh && !initial.empty())
        std::memcpy(mapped, initial.data(), kSize);
    return MemoryImage(static_cast<uint8_t*>(mapped), fd);
}

void MemoryImage::sync()
{
    if (m_mapped)
        ::msync(m_mapped, kSize, MS_SYNC);
}

std::vector<uint8_t> loadFactoryImage(const std::optional<std::string>& path)
{
    if (path && *path == "none")
        return {};
    const std::filesystem::path file = path ? std::filesystem::path(*path) : MorvikAction::resourcePath("factory-memory.bin");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (path)
            throw systemError("cannot read factory image " + *path, errno);
        return {};  // not installed: start zeroed
    }
    // One byte of room beyond the image exposes an oversized file: it yields 65537 bytes instead
    // of 65536. A file of the right size ends the read early, which is why the count is tested and
    // not the stream state.
    std::vector<uint8_t> image(MemoryImage::kSize + 1);
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (static_cast<size_t>(in.gcount()) != MemoryImage::kSize)
        throw std::runtime_error("factory image " + file.string() + " is not " + std::to_string(MemoryImage::kSize) + " bytes");
    image.resize(MemoryImage::kSize);
    return image;
}

std::string defaultMemoryFile()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string dir = runtime && *runtime ? std::string(runtime) + "/morvik-sim"
                                                : "/tmp/morvik-sim-" + std::to_string(::getuid());
    return dir + "/memory.bin";
}

// Climbs until it meets an existing folder, then creates the missing ones on the way back down. An
// existing folder keeps its mode, and a link in place of `dir` is refused because lstat does not
// follow it.
void makePrivateDirs(const std::string& dir)
{
    if (dir.empty() || dir == "/" || dir == ".")
        return;
    struct stat st {};
    if (::lstat(dir.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            throw std::runtime_error(dir + " is not a folder");
        // In a shared folder such as /tmp someone else may have made the
        // folder first to read or swap our image.
        if (dir.rfind("/tmp/", 0) == 0 && st.st_uid != ::getuid())
            throw std::runtime_error(dir + " belongs to another user");
        return;
    }
    makePrivateDirs(parentOf(dir));
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        throw systemError("cannot create " + dir, errno);
}

} // namespace MorvikSim
