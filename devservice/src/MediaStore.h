#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The files of the data folder: audio, pictures, and a staging folder for
/// uploads in progress. Stored files get random names that are also their
/// public address, so nobody can guess the audio of a private track.
class MediaStore
{
public:
    explicit MediaStore(const std::filesystem::path &dataDir);

    [[nodiscard]] const std::filesystem::path &audioDir() const { return m_audioDir; }
    [[nodiscard]] const std::filesystem::path &imageDir() const { return m_imageDir; }
    [[nodiscard]] const std::filesystem::path &stagingDir() const { return m_stagingDir; }

    /// A fresh file name with the given extension (without dot).
    [[nodiscard]] static std::string newName(std::string_view extension);
    /// True for names this store hands out: letters, digits and dashes, one dot, an extension.
    [[nodiscard]] static bool isStoredName(std::string_view name);

private:
    std::filesystem::path m_audioDir;
    std::filesystem::path m_imageDir;
    std::filesystem::path m_stagingDir;
};
