/*
 * Prepares the media and staging folders on construction, and makes and checks the names of stored
 * files. Construction empties the staging folder, so it has to finish before any upload writes
 * there.
 */
#include "MediaStore.h"

#include "Crypto.h"

#include <algorithm>
#include <cctype>

MediaStore::MediaStore(const std::filesystem::path &dataDir)
    : m_audioDir(dataDir / "media" / "audio")
    , m_imageDir(dataDir / "media" / "images")
    , m_stagingDir(dataDir / "staging")
{
    namespace fs = std::filesystem;
    for (const auto &dir : { m_audioDir, m_imageDir, m_stagingDir }) {
        fs::create_directories(dir);
        // Replacing the mode also strips group and other access from a folder that already
        // existed.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
    }
    // The loop covers only the two folders inside "media", so their parent needs its own call.
    fs::permissions(m_audioDir.parent_path(), fs::perms::owner_all, fs::perm_options::replace);
    // Anything left in staging is a half-received upload from an earlier run.
    for (const auto &entry : std::filesystem::directory_iterator(m_stagingDir))
        std::filesystem::remove_all(entry.path());
}

std::string MediaStore::newName(std::string_view extension)
{
    return crypto::randomToken(16) + "." + std::string(extension);
}

bool MediaStore::isStoredName(std::string_view name)
{
    // Splitting at the first dot means a second one lands in the extension and fails there:
    // "a.tar.gz" is refused. A slash fails in either half, so an accepted name cannot lead into
    // another folder.
    const auto dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size() || name.size() > 128)
        return false;
    const auto stem = name.substr(0, dot);
    const auto extension = name.substr(dot + 1);
    const auto isWordChar = [](unsigned char c) { return std::isalnum(c) || c == '-'; };
    return std::all_of(stem.begin(), stem.end(), isWordChar)
        && std::all_of(extension.begin(), extension.end(), [](unsigned char c) { return std::isalnum(c); });
}
