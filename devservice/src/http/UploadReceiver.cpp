/*
 * Sorts the parts of a multipart body as they arrive: beginPart picks the destination, and receive
 * appends each chunk to a text in memory or to the open staging file. They share the state of the
 * current part, so beginPart must come before that part's chunks. Dropped data still returns true
 * to keep the reader going; false means a staging file could not be opened or written.
 */
#include "http/UploadReceiver.h"

#include "MediaStore.h"

#include <httplib.h>

namespace {

// Plain fields are short texts; a description is the longest at a few KiB.
constexpr std::size_t maxFieldBytes = 64 * 1024;

} // namespace

UploadReceiver::UploadReceiver(std::filesystem::path stagingDir, std::uint64_t maxBytes)
    : m_stagingDir(std::move(stagingDir))
    , m_maxBytes(maxBytes)
{ }

UploadReceiver::~UploadReceiver()
{
    m_out.close();
    std::error_code ignored;
    for (const auto &[name, file] : m_files)
        std::filesystem::remove(file.path, ignored);
}

// The first part of a name wins: a second "audio" or a repeated field is skipped, as is a file
// under an unknown name.
bool UploadReceiver::beginPart(const httplib::MultipartFormData &part)
{
    finish();
    m_currentName = part.name;
    m_currentIsFile = !part.filename.empty();
    const bool wanted = m_currentIsFile
        ? (part.name == "audio" || part.name == "cover") && !m_files.count(part.name)
        : !m_fields.count(part.name);
    m_currentIgnored = !wanted || m_exceeded;
    if (m_currentIgnored)
        return true;
    if (m_currentIsFile) {
        ReceivedFile file { part.filename, m_stagingDir / MediaStore::newName("part"), 0 };
        m_out.open(file.path, std::ios::binary | std::ios::trunc);
        if (!m_out)
            return false;
        m_files[part.name] = std::move(file);
    } else {
        // Creates an empty entry, so a field sent without text also counts as seen.
        m_fields[part.name];
    }
    return true;
}

bool UploadReceiver::receive(const char *data, std::size_t length)
{
    // Ignored parts count towards the limit too.
    m_received += length;
    if (m_received > m_maxBytes)
        m_exceeded = true;
    if (m_currentIgnored || m_exceeded)
        return true;
    if (m_currentIsFile) {
        m_out.write(data, static_cast<std::streamsize>(length));
        m_files[m_currentName].size += length;
        return static_cast<bool>(m_out);
    }
    auto &value = m_fields[m_currentName];
    // With 65,000 bytes held, a chunk of 1,000 would pass 65,536: it is dropped whole, and the
    // rest of the part is ignored.
    if (value.size() + length > maxFieldBytes) {
        m_oversizedField = true;
        m_currentIgnored = true;
        return true;
    }
    value.append(data, length);
    return true;
}

void UploadReceiver::finish()
{
    if (m_out.is_open())
        m_out.close();
}

std::string UploadReceiver::field(const std::string &name) const
{
    const auto found = m_fields.find(name);
    return found == m_fields.end() ? std::string() : found->second;
}

const ReceivedFile *UploadReceiver::file(const std::string &name) const
{
    const auto found = m_files.find(name);
    return found == m_files.end() ? nullptr : &found->second;
}
