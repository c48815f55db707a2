#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace httplib {
struct MultipartFormData;
}

/// A file part of an upload, written to the staging folder as it arrives.
struct ReceivedFile
{
    std::string fileName; ///< as the client named it
    std::filesystem::path path;
    std::uint64_t size = 0;
};

/// Collects a multipart upload part by part: fields in memory (each kept
/// small), the files "audio" and "cover" on disk. Past the size limit it keeps
/// reading but stores nothing, so the client is not cut off mid-request and
/// receives the refusal. Staged files that were not taken are deleted.
class UploadReceiver
{
public:
    UploadReceiver(std::filesystem::path stagingDir, std::uint64_t maxBytes);
    UploadReceiver(const UploadReceiver &) = delete;
    UploadReceiver &operator=(const UploadReceiver &) = delete;
    ~UploadReceiver();

    bool beginPart(const httplib::MultipartFormData &part);
    bool receive(const char *data, std::size_t length);
    /// Closes the last file once the body has been read.
    void finish();

    [[nodiscard]] bool exceededLimit() const { return m_exceeded; }
    [[nodiscard]] bool hasOversizedField() const { return m_oversizedField; }
    /// The text of a field, "" when it was not sent.
    [[nodiscard]] std::string field(const std::string &name) const;
    [[nodiscard]] const ReceivedFile *file(const std::string &name) const;

private:
    std::filesystem::path m_stagingDir;
    std::uint64_t m_maxBytes;
    std::uint64_t m_received = 0;
    bool m_exceeded = false;
    bool m_oversizedField = false;
    std::map<std::string, std::string> m_fields;
    std::map<std::string, ReceivedFile> m_files;
    std::string m_currentName;
    bool m_currentIsFile = false;
    bool m_currentIgnored = false;
    std::ofstream m_out;
};
