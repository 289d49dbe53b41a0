#include "MorvikProfiles/ProfileValue.h"

#include "KRAction.h"
#include "MorvikRuntime/MorvikLog.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

ProfileValue::ProfileValue() = default;

std::shared_ptr<ProfileValue> ProfileValue::initWithPath(const fs::path& path)
{
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec))
        return nullptr;
    auto profile = std::make_shared<ProfileValue>();
    profile->m_pathName = path.filename().string();

    // Only the image's bytes are read: whatever follows them is ignored, so
    // an oversized stray file costs nothing.
    _Morvik_CONFIG& image = profile->m_configPro;
    std::ifstream in(path, std::ios::binary);
    if (in)
        in.read(reinterpret_cast<char*>(&image), kFileSize);
    if (!in && !in.eof()) {
        MORVIK_WARNING("cannot read profile file %s", path.c_str());
        image = _Morvik_CONFIG{};
    } else {
        profile->m_complete = in.gcount() == static_cast<std::streamsize>(kFileSize);
    }
    profile->takeImage();
    return profile;
}

std::shared_ptr<ProfileValue> ProfileValue::fromFileBytes(std::string_view bytes)
{
    if (bytes.size() != kFileSize)
        return nullptr;
    auto profile = std::make_shared<ProfileValue>();
    std::memcpy(&profile->m_configPro, bytes.data(), kFileSize);
    profile->m_complete = true;
    profile->takeImage();
    return profile;
}

void ProfileValue::takeImage()
{
    const _Morvik_CONFIG& image = m_configPro;
    m_isDefault = image.isDefault;
    m_profileId = static_cast<int64_t>(image.profileId);
    // A name field without its terminator holds at most what a save would
    // write back: 255 bytes, cut at a character boundary.
    m_name = KRAction::cutUtf8(KRAction::getStrFromChar(image.profileName, sizeof image.profileName).value_or(""),
                               kMaxNameBytes);
    std::memcpy(m_fwProfileID.data(), image.fwProfileID, sizeof image.fwProfileID);
    m_profileData = image.profile;
}

std::string ProfileValue::fileBytes()
{
    _Morvik_CONFIG& image = m_configPro;
    image.profileId = static_cast<uint64_t>(m_profileId);
    image.profile = m_profileData;
    image.isDefault = m_isDefault;
    std::memcpy(image.fwProfileID, m_fwProfileID.data(), sizeof image.fwProfileID);
    const std::string name = KRAction::cutUtf8(m_name, kMaxNameBytes);
    std::memcpy(image.profileName, name.data(), name.size());
    image.profileName[name.size()] = '\0';
    return std::string(reinterpret_cast<const char*>(&image), kFileSize);
}

bool ProfileValue::saveToPath(const fs::path& path)
{
    // errno tells why a write failed; the caller reports it.
    return KRAction::writeFileAtomically(path, fileBytes());
}
