/*
 * Handles a streamed multipart track upload: an UploadReceiver stages the body, its text fields
 * are checked into a NewTrack, the staged files are identified by their content and renamed into
 * the media folders, and the track is then created in the catalog. Bad input is refused by
 * throwing HttpError before the catalog is touched. The database mutex is taken only once the
 * files are in place, so a slow client does not hold up other users of the database.
 */
#include "Backend.h"
#include "FileType.h"
#include "HttpError.h"
#include "Limits.h"
#include "Text.h"
#include "http/ApiRouter.h"
#include "http/Endpoints.h"
#include "http/UploadReceiver.h"

#include <httplib.h>
#include <mutex>

namespace {

using Access = ApiRouter::Access;

struct StoredFile
{
    // The bare file name without its folder; this is what the track record keeps, and the media
    // folder is put in front when the file is opened.
    std::string name;
    std::string mimeType;
};

/// Checks a received file by name and content; on success moves it into
/// `dir` under a fresh name with the extension of what it really is.
StoredFile store(const ReceivedFile &file, const std::filesystem::path &dir, bool audio)
{
    const char *kind = audio ? "audio file" : "cover artwork";
    if (file.size == 0)
        throw HttpError::badRequest(std::string("The ") + kind + " is empty.");
    const bool nameFits
        = audio ? file_type::hasAudioExtension(file.fileName) : file_type::hasImageExtension(file.fileName);
    if (!nameFits)
        throw HttpError::unsupportedMedia(audio ? "Audio files must be MP3, WAV, FLAC, M4A, AAC or OGG."
                                                : "Cover artwork must be a JPG, PNG or WebP picture.");
    // The extension only earns a clear message early; from here on the leading bytes of the file
    // decide what it is.
    const auto head = file_type::readHead(file.path);
    const auto type = audio ? file_type::sniffAudio(head) : file_type::sniffImage(head);
    if (!type)
        throw HttpError::unsupportedMedia(std::string("The ") + kind + " \"" + file.fileName
            + "\" does not contain " + (audio ? "audio" : "a picture") + " in a supported format.");
    // A file sent as song.mp3 whose bytes are recognised as another accepted audio type passes
    // both checks and is stored under that other type's extension and MIME type.
    StoredFile stored { MediaStore::newName(type->extension), type->mimeType };
    // A rename copies no data but needs both folders on one filesystem. The staged path is gone
    // afterwards, so the receiver's destructor finds nothing to delete there.
    std::filesystem::rename(file.path, dir / stored.name);
    return stored;
}

// A field that was not sent reads as "" and means off. " TRUE " is trimmed and lowered to "true"
// and means on, while a word such as "yes" is refused instead of being taken for either.
bool downloadsFlag(const std::string &value)
{
    const auto lower = text::toLower(text::trim(value));
    if (lower.empty() || lower == "0" || lower == "false")
        return false;
    if (lower == "1" || lower == "true")
        return true;
    throw HttpError::badRequest("downloads_enabled must be 1 or 0.");
}

NewTrack trackFields(const UploadReceiver &upload)
{
    NewTrack track;
    track.title = fields::checkedText(upload.field("title"), { "Title", limits::trackTitle, true });
    track.description
        = fields::checkedText(upload.field("description"), { "Description", limits::trackDescription });
    track.genre = fields::checkedText(upload.field("genre"), { "Genre", limits::genre });
    track.tags = fields::checkedText(upload.field("tags"), { "Tags", limits::tags });
    track.visibility = fields::checkedChoice(
        upload.field("visibility"), { "public", "private", "unlisted" }, "visibility", "public");
    track.trackType = fields::checkedChoice(upload.field("track_type"),
        { "original", "remix", "bootleg", "mix", "edit" }, "track_type", "original");
    track.downloadsEnabled = downloadsFlag(upload.field("downloads_enabled"));
    return track;
}

Json upload(Call &call, const httplib::ContentReader &reader)
{
    auto &b = call.backend;
    if (!call.request.is_multipart_form_data())
        throw HttpError::unsupportedMedia("Send the track as multipart/form-data.");
    // Lives until the handler is left, so staged files that were not moved are deleted even when a
    // check below throws.
    UploadReceiver upload(b.media.stagingDir(), b.options.maxUploadBytes());
    const bool complete
        = reader([&](const httplib::MultipartFormData &part) { return upload.beginPart(part); },
            [&](const char *data, std::size_t length) { return upload.receive(data, length); });
    // The staging file must be flushed and closed before store reads its head.
    upload.finish();
    // Tested before completeness, so a client that sent too much is told about the limit even if
    // the body also broke off.
    if (upload.exceededLimit())
        throw HttpError::tooLarge(
            "The upload is larger than the limit of " + std::to_string(b.options.maxUploadMb) + " MB.");
    if (!complete)
        throw HttpError::badRequest("The upload was interrupted or is not a valid multipart form.");
    if (upload.hasOversizedField())
        throw HttpError::badRequest("A form field of the upload is too long.");

    NewTrack track = trackFields(upload);
    const ReceivedFile *audio = upload.file("audio");
    if (!audio)
        throw HttpError::badRequest("Choose an audio file to upload.");
    const ReceivedFile *cover = upload.file("cover");
    // Check both files before keeping either, so a refusal leaves nothing behind.
    const auto storedAudio = store(*audio, b.media.audioDir(), true);
    std::optional<StoredFile> storedCover;
    try {
        if (cover)
            storedCover = store(*cover, b.media.imageDir(), false);
    } catch (...) {
        // The audio has already left the staging folder, where the receiver would have cleaned it
        // up, so a refused cover has to take it away here.
        std::filesystem::remove(b.media.audioDir() / storedAudio.name);
        throw;
    }
    track.audioFile = storedAudio.name;
    track.audioType = storedAudio.mimeType;
    track.coverFile = storedCover ? std::optional(storedCover->name) : std::nullopt;
    // Read from the final path, because the staged one no longer exists.
    track.durationMs = file_type::durationMs(b.media.audioDir() / storedAudio.name);

    std::lock_guard lock(b.db.mutex());
    track.userId = call.userId();
    const auto trackId = b.catalog.create(track);
    call.status = 201;
    return { { "track", b.views.track(trackId, call.userId()) }, { "message", "Track published." } };
}

} // namespace

void addUploadEndpoint(ApiRouter &router)
{
    router.postStreaming("upload.php", Access::SignedIn, upload);
}
