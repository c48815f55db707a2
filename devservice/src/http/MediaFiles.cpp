#include "Backend.h"
#include "Clock.h"
#include "FileType.h"
#include "http/ApiRouter.h"
#include "http/Endpoints.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <httplib.h>
#include <memory>
#include <thread>

namespace {

struct ByteRange
{
    std::uint64_t first = 0;
    std::uint64_t last = 0; ///< inclusive
};

enum class RangeRequest { Whole, Part, Unsatisfiable };

/// Reads a single "bytes=" range of the Range header against a file of `size`
/// bytes. Several ranges are answered with the whole file, which RFC 9110
/// allows, and which players never ask for anyway.
RangeRequest readRange(const httplib::Request &request, std::uint64_t size, ByteRange &range)
{
    if (request.ranges.size() != 1)
        return RangeRequest::Whole;
    const auto [first, last] = request.ranges.front();
    if (first < 0) { // "bytes=-N": the last N bytes
        if (last <= 0 || size == 0)
            return RangeRequest::Unsatisfiable;
        const auto length = std::min<std::uint64_t>(static_cast<std::uint64_t>(last), size);
        range = { size - length, size - 1 };
        return RangeRequest::Part;
    }
    if (static_cast<std::uint64_t>(first) >= size)
        return RangeRequest::Unsatisfiable;
    const auto end
        = last < 0 ? size - 1 : std::min<std::uint64_t>(static_cast<std::uint64_t>(last), size - 1);
    range = { static_cast<std::uint64_t>(first), end };
    return RangeRequest::Part;
}

/// How audio answers are sent: as fast as they go, or slowed down and cut
/// off, so that a client's interrupted and resumed transfers can be tried.
struct Pace
{
    std::uint64_t bytesPerSecond = 0; ///< 0: no limit
    std::uint64_t cutAfter = 0; ///< 0: never
};

void streamFile(
    httplib::Response &response, const std::filesystem::path &path, ByteRange range, Pace pace = {})
{
    auto stream = std::make_shared<std::ifstream>(path, std::ios::binary);
    const auto length = range.last - range.first + 1;
    const auto began = std::chrono::steady_clock::now();
    response.set_content_provider(length, file_type::mimeTypeOf(path),
        [stream, start = range.first, pace, began](
            std::size_t offset, std::size_t wanted, httplib::DataSink &sink) {
            if (pace.cutAfter > 0 && offset >= pace.cutAfter)
                return false; // the connection closes, the answer short
            // A slice of at most a tenth of a second's worth when slowed.
            std::size_t slice = 64 * 1024;
            if (pace.bytesPerSecond > 0) {
                slice = std::clamp<std::size_t>(pace.bytesPerSecond / 10, 1, slice);
                const auto due = began + std::chrono::microseconds(offset * 1'000'000 / pace.bytesPerSecond);
                std::this_thread::sleep_until(due);
            }
            if (pace.cutAfter > 0)
                slice = std::min<std::size_t>(slice, pace.cutAfter - offset);
            char buffer[64 * 1024];
            stream->seekg(static_cast<std::streamoff>(start + offset));
            stream->read(buffer, static_cast<std::streamsize>(std::min({ wanted, sizeof buffer, slice })));
            const auto got = stream->gcount();
            return got > 0 && sink.write(buffer, static_cast<std::size_t>(got));
        });
}

void serveFile(const std::filesystem::path &dir, const httplib::Request &request, httplib::Response &response,
    Pace pace = {})
{
    const std::string name = request.matches[1];
    const auto path = dir / name;
    std::error_code error;
    if (!MediaStore::isStoredName(name) || !std::filesystem::is_regular_file(path, error))
        return sendError(response, 404, "File not found.");
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return sendError(response, 404, "File not found.");

    ByteRange range { 0, size == 0 ? 0 : size - 1 };
    const auto kind = readRange(request, size, range);
    // This version of cpp-httplib slices any answer to a request with a Range
    // header once more (and miscounts ranges that run past the end), so the
    // range is answered here and the library is told nothing is left to do.
    const_cast<httplib::Request &>(request).ranges.clear();
    response.set_header("Accept-Ranges", "bytes");
    response.set_header("Cache-Control", "public, max-age=86400");
    if (request.has_param("download"))
        response.set_header("Content-Disposition", "attachment; filename=\"" + name + "\"");
    if (kind == RangeRequest::Unsatisfiable) {
        response.set_header("Content-Range", "bytes */" + std::to_string(size));
        return sendError(response, 416, "The requested range is outside the file.");
    }
    if (kind == RangeRequest::Part) {
        response.status = 206;
        response.set_header("Content-Range",
            "bytes " + std::to_string(range.first) + "-" + std::to_string(range.last) + "/"
                + std::to_string(size));
    }
    if (size == 0)
        return response.set_content("", file_type::mimeTypeOf(path));
    streamFile(response, path, range, pace);
}

} // namespace

void addMediaFiles(ApiRouter &router)
{
    const MediaStore &media = router.backend().media;
    const AudioAddresses &addresses = router.backend().audioAddresses;
    const Options &options = router.backend().options;
    const Pace pace { static_cast<std::uint64_t>(options.audioRateBytesPerSecond),
        static_cast<std::uint64_t>(options.audioCutAfterBytes) };
    router.server().Get(R"(/media/audio/([^/]+))",
        [&media, &addresses, pace](const httplib::Request &request, httplib::Response &response) {
            const auto verdict = addresses.check(request.matches[1], request.get_param_value("expires"),
                request.get_param_value("signature"), clock_time::now());
            if (verdict == AudioAddresses::Verdict::Expired)
                return sendError(response, 403, "This address has expired.");
            if (verdict == AudioAddresses::Verdict::Forged)
                return sendError(response, 403, "This address is not valid.");
            serveFile(media.audioDir(), request, response, pace);
        });
    router.server().Get(
        R"(/media/images/([^/]+))", [&media](const httplib::Request &request, httplib::Response &response) {
            serveFile(media.imageDir(), request, response);
        });
}
