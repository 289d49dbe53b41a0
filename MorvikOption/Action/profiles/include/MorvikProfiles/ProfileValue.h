// One profile as the applications hold it: the profile record with its
// identity, stored in a file that is the 2776-byte image of _Morvik_CONFIG.
// Bytes the profile does not interpret (setProfileId, currProfileId, the
// alignment gaps) are kept from the file it was read from.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ProfileValue {
public:
    static constexpr size_t kFileSize = sizeof(_Morvik_CONFIG);
    static constexpr size_t kMaxNameBytes = Morvik::kProfileNameSize - 1;  // plus the terminator

    // A blank profile: identifier 0, no name, flag clear, all-zero record and image.
    ProfileValue();
    // Reads a profile file; none when the path is empty or no file exists at
    // it. A short file fills only the start of the image, bytes past 2776 are
    // ignored, an unreadable one reads as all zero; a stored name that is not
    // valid UTF-8 reads as no name.
    static std::shared_ptr<ProfileValue> initWithPath(const std::filesystem::path& path);
    // A profile from the bytes of a whole profile file; none unless there
    // are exactly kFileSize of them.
    static std::shared_ptr<ProfileValue> fromFileBytes(std::string_view bytes);
    // Updates the image from the fields and writes it atomically. A name
    // longer than 255 bytes is cut at a UTF-8 character boundary. False when
    // the write failed (the previous file is then unchanged; errno says why).
    bool saveToPath(const std::filesystem::path& path);
    // The bytes of the profile's file (what saveToPath writes).
    std::string fileBytes();
    // True when the profile was read from a whole profile file; false for a
    // blank profile and for one read from a short, empty or unreadable file,
    // whose record is (partly) zeros that the mouse must never be given.
    bool isComplete() const { return m_complete; }

    void setOSD(int32_t value) { m_profileData.enableSrcDes = static_cast<uint32_t>(value); }
    void setProRate(int32_t value) { m_profileData.poRate = static_cast<uint32_t>(value); }

    int64_t profileId() const { return m_profileId; }
    void setProfileId(int64_t v) { m_profileId = v; }
    int64_t currProfileId() const { return m_currProfileId; }
    void setCurrProfileId(int64_t v) { m_currProfileId = v; }
    const std::string& name() const { return m_name; }
    void setName(std::string v) { m_name = std::move(v); }
    const std::optional<std::string>& pathName() const { return m_pathName; }
    void setPathName(std::optional<std::string> v) { m_pathName = std::move(v); }
    uint8_t isDefault() const { return m_isDefault; }
    void setIsDefault(uint8_t v) { m_isDefault = v; }
    const _Morvik_PROFILE& profileData() const { return m_profileData; }
    void setProfileData(const _Morvik_PROFILE& v) { m_profileData = v; }
    const _Morvik_CONFIG& configPro() const { return m_configPro; }
    void setConfigPro(const _Morvik_CONFIG& v) { m_configPro = v; }
    const std::array<uint64_t, 5>& fwProfileID() const { return m_fwProfileID; }
    void setFwProfileID(const std::array<uint64_t, 5>& v) { m_fwProfileID = v; }

private:
    // Takes identity and record from the image m_configPro.
    void takeImage();

    int64_t m_profileId = 0;
    int64_t m_currProfileId = 0;
    std::string m_name;
    std::optional<std::string> m_pathName;
    uint8_t m_isDefault = 0;
    _Morvik_PROFILE m_profileData{};
    _Morvik_CONFIG m_configPro{};
    std::array<uint64_t, 5> m_fwProfileID{};
    bool m_complete = false;
};
