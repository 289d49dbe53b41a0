// The mouse's 64 KiB memory, either kept in a file across restarts of the
// simulator (mapped shared, so every write lands in the file) or held in
// process memory for tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MorvikSim {

class MemoryImage {
public:
    static constexpr size_t kSize = 65536;

    // A zeroed image in process memory.
    MemoryImage();
    // Maps `path`, creating it (and missing parent folders, mode 0700) as a
    // copy of `initial` (the factory image, 64 KiB) or, when that is empty,
    // as a zeroed image. Throws std::runtime_error when the file cannot be
    // used: wrong size, not a regular file, or held by another simulator.
    static MemoryImage openFile(const std::string& path, const std::vector<uint8_t>& initial = {});

    MemoryImage(MemoryImage&& other) noexcept;
    MemoryImage& operator=(MemoryImage&&) = delete;
    MemoryImage(const MemoryImage&) = delete;
    MemoryImage& operator=(const MemoryImage&) = delete;
    ~MemoryImage();

    uint8_t at(uint16_t addr) const { return m_bytes[addr]; }
    void set(uint16_t addr, uint8_t value) { m_bytes[addr] = value; }
    // Flushes a file-backed image to disk; nothing for an in-memory one.
    void sync();

private:
    MemoryImage(uint8_t* mapped, int fd);

    std::unique_ptr<uint8_t[]> m_owned;
    uint8_t* m_bytes = nullptr;
    uint8_t* m_mapped = nullptr;
    int m_fd = -1;
};

// Where the image lives when no --memory is given:
// $XDG_RUNTIME_DIR/morvik-sim/memory.bin, or /tmp/morvik-sim-<uid>/memory.bin
// when XDG_RUNTIME_DIR is unset.
std::string defaultMemoryFile();

// The image a new memory file starts from: the file `path`, or "none" for a
// zeroed image; without a path the shipped factory image
// (factory-memory.bin in the resource folder) when there is one. Throws
// std::runtime_error when a named file cannot be read or has the wrong size.
std::vector<uint8_t> loadFactoryImage(const std::optional<std::string>& path);

// Creates `dir` and its missing parents with mode 0700. Throws
// std::runtime_error when it cannot, or when an existing folder under /tmp
// belongs to another user.
void makePrivateDirs(const std::string& dir);

} // namespace MorvikSim
