/*
 * Works out what kind of media a file holds, from its leading bytes and separately from its name.
 * The byte checks resolve their answer through two fixed tables of extensions and MIME types, and
 * the name checks look extensions up in the same tables. The sniffers take bytes such as readHead
 * returns, while durationMs opens the file itself through libsndfile. No state is kept between
 * calls.
 */
#include "FileType.h"

#include "Text.h"

#include <array>
#include <fstream>
#include <sndfile.h>

namespace file_type {

namespace {

struct Known
{
    const char *extension;
    const char *mimeType;
};

constexpr std::array audioTypes = {
    Known { "mp3", "audio/mpeg" },
    Known { "wav", "audio/wav" },
    Known { "flac", "audio/flac" },
    Known { "m4a", "audio/mp4" },
    Known { "aac", "audio/aac" },
    Known { "ogg", "audio/ogg" },
};

constexpr std::array imageTypes = {
    Known { "jpg", "image/jpeg" },
    Known { "png", "image/png" },
    Known { "webp", "image/webp" },
};

// Matches exactly, so the extension must already be lower case and without its dot. The pointer
// refers into the constant table and stays valid for the whole run.
template<std::size_t Size>
const Known *findKnown(const std::array<Known, Size> &types, std::string_view extension)
{
    for (const auto &known : types) {
        if (extension == known.extension)
            return &known;
    }
    return nullptr;
}

// An extension in neither table keeps its own text and gets the generic binary MIME type, so a
// caller always has something to serve.
FileType typeFor(std::string_view extension)
{
    const Known *known = findKnown(audioTypes, extension);
    if (!known)
        known = findKnown(imageTypes, extension);
    return known ? FileType { known->extension, known->mimeType }
                 : FileType { std::string(extension), "application/octet-stream" };
}

// Takes what follows the last dot: "Mix.v2.MP3" gives "mp3", and a name without a dot gives "".
std::string extensionOf(const std::string &fileName)
{
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos ? std::string() : text::toLower(fileName.substr(dot + 1));
}

// The length test comes first because substr throws when `at` lies past the end. "WAVE" at offset
// 8 therefore needs at least 12 bytes.
bool startsWith(std::string_view head, std::string_view prefix, std::size_t at = 0)
{
    return head.size() >= at + prefix.size() && head.substr(at, prefix.size()) == prefix;
}

// The cast matters where char is signed: 0xFF would otherwise read as -1 and never equal 0xFF.
// Past the end it yields 0, which matches no sync word.
unsigned char byteAt(std::string_view head, std::size_t index)
{
    return index < head.size() ? static_cast<unsigned char>(head[index]) : 0;
}

} // namespace

std::optional<FileType> sniffAudio(std::string_view head)
{
    if (startsWith(head, "fLaC"))
        return typeFor("flac");
    if (startsWith(head, "OggS"))
        return typeFor("ogg");
    // RIFF is a container shared with WebP, so the form name at offset 8 has to decide.
    if (startsWith(head, "RIFF") && startsWith(head, "WAVE", 8))
        return typeFor("wav");
    if (startsWith(head, "ID3"))
        return typeFor("mp3");
    if (startsWith(head, "ftyp", 4))
        return typeFor("m4a");
    // Both MPEG audio and ADTS frames begin with an 11- or 12-bit sync word;
    // ADTS says "layer 0", MP3 frames a layer of 1 to 3.
    if (byteAt(head, 0) == 0xFF && (byteAt(head, 1) & 0xF6) == 0xF0)
        return typeFor("aac");
    // Second byte 0xFB gives 0xFB & 0xE0 = 0xE0 and layer bits 0x02, so it is MP3; 0xF1 has layer
    // bits 0 and was already taken as AAC above.
    if (byteAt(head, 0) == 0xFF && (byteAt(head, 1) & 0xE0) == 0xE0 && (byteAt(head, 1) & 0x06) != 0)
        return typeFor("mp3");
    return std::nullopt;
}

std::optional<FileType> sniffImage(std::string_view head)
{
    if (startsWith(head, "\xFF\xD8\xFF"))
        return typeFor("jpg");
    if (startsWith(head, "\x89PNG\r\n\x1A\n"))
        return typeFor("png");
    if (startsWith(head, "RIFF") && startsWith(head, "WEBP", 8))
        return typeFor("webp");
    return std::nullopt;
}

bool hasAudioExtension(const std::string &fileName)
{
    return findKnown(audioTypes, extensionOf(fileName)) != nullptr;
}

bool hasImageExtension(const std::string &fileName)
{
    const auto extension = extensionOf(fileName);
    // "jpeg" is accepted in names although the table, and so the sniffed type, uses only "jpg".
    return extension == "jpeg" || findKnown(imageTypes, extension) != nullptr;
}

std::string mimeTypeOf(const std::filesystem::path &file)
{
    return typeFor(extensionOf(file.filename().string())).mimeType;
}

std::string readHead(const std::filesystem::path &file)
{
    std::ifstream stream(file, std::ios::binary);
    std::string head(headLength, '\0');
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A short file sets the stream's fail state but gcount still tells how much arrived. A file
    // that cannot be opened gives an empty string, which no sniffer recognises.
    head.resize(static_cast<std::size_t>(stream.gcount()));
    return head;
}

std::int64_t durationMs(const std::filesystem::path &file)
{
    // libsndfile expects a zeroed format field when opening for reading.
    SF_INFO info {};
    SNDFILE *sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound)
        return 0;
    sf_close(sound);
    // Multiplying before dividing keeps the milliseconds: 66150 frames at 44100 Hz give 1500, not
    // 1000.
    return info.samplerate > 0 ? info.frames * 1000 / info.samplerate : 0;
}

} // namespace file_type
