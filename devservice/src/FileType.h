#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// A kind of stored file: the extension it is stored under and its MIME type.
struct FileType
{
    std::string extension;
    std::string mimeType;
};

/// Recognises uploaded files by their first bytes, and by the names people
/// give them; both must agree that a file is audio (or a picture).
namespace file_type {

/// How many leading bytes the content checks read.
constexpr std::size_t headLength = 16;

[[nodiscard]] std::optional<FileType> sniffAudio(std::string_view head);
[[nodiscard]] std::optional<FileType> sniffImage(std::string_view head);
[[nodiscard]] bool hasAudioExtension(const std::string &fileName);
[[nodiscard]] bool hasImageExtension(const std::string &fileName);
/// The MIME type a stored file is served with, after its extension.
[[nodiscard]] std::string mimeTypeOf(const std::filesystem::path &file);
/// The first bytes of a file (fewer when it is shorter).
[[nodiscard]] std::string readHead(const std::filesystem::path &file);
/// The playing time of an audio file when libsndfile can read it, else 0.
[[nodiscard]] std::int64_t durationMs(const std::filesystem::path &file);

} // namespace file_type
