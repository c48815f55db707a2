/*
 * Serves the HTML pages for visitors and the JSON answer for the update check. The pages are
 * registered directly on the HTTP server and keep a reference to the backend, while the update
 * check goes through the router like other API endpoints. Pages that show tracks hold the database
 * mutex while they query and build their markup, and ask for the view with user id 0, as there is
 * no signed-in visitor.
 */
#include "Backend.h"
#include "Text.h"
#include "http/ApiRouter.h"
#include "http/Endpoints.h"
#include "http/HtmlPage.h"

#include <httplib.h>
#include <mutex>

// The service's address doubles as its website: the application's menu opens
// it, share links point at its track pages and update notices at its
// download page.

namespace {

using Access = ApiRouter::Access;

// The version is encoded because it sits in a query, where a plain "+" would be read as a space.
// downloadPage takes the version it shows from the options, not from this query.
std::string downloadUrl(const Backend &backend)
{
    return backend.views.baseUrl()
        + "/download/windows?version=" + text::percentEncode(backend.options.latestVersion);
}

void homePage(Backend &backend, httplib::Response &response)
{
    // Held across the whole loop, so the list of ids and the lookups of the single tracks see the
    // same state of the database.
    std::lock_guard lock(backend.db.mutex());
    std::string list;
    for (const auto trackId : backend.catalog.latest(12)) {
        const Json track = backend.views.track(trackId, 0);
        // The slug is percent-encoded as part of a URL, whereas title and name are escaped as HTML
        // text; the two encodings are not interchangeable.
        list += "<li><a href=\"/track.php?s=" + text::percentEncode(track["slug"].get<std::string>()) + "\">"
            + text::htmlEscape(track["title"].get<std::string>()) + "</a> by "
            + text::htmlEscape(track["artist"]["username"].get<std::string>()) + "</li>";
    }
    sendHtmlPage(response, 200, "Vorsai development service",
        "<h1>Vorsai development service</h1><p>This is the local stand-in for the Vorsai service: the "
        "desktop application's API lives under <code>/api/v1/</code>.</p><h2>New tracks</h2><ul>"
            + list + "</ul>");
}

void trackPage(Backend &backend, const httplib::Request &request, httplib::Response &response)
{
    std::lock_guard lock(backend.db.mutex());
    // A missing "s" reads as an empty string and goes through the same lookup as a mistyped link,
    // ending in the same 404 page when nothing is found.
    const auto trackId = backend.catalog.findPublicBySlug(request.get_param_value("s"));
    if (!trackId)
        return sendHtmlPage(response, 404, "Track not found",
            "<h1>Track not found</h1><p>No public track has this "
            "link.</p><p><a href=\"/\">Vorsai</a></p>");
    const Json track = backend.views.track(*trackId, 0);
    const auto title = text::htmlEscape(track["title"].get<std::string>());
    std::string body;
    // A track without a cover has no string here, and the image is then left out.
    if (track["cover_url"].is_string())
        body += "<img alt=\"\" src=\"" + text::htmlEscape(track["cover_url"].get<std::string>()) + "\">";
    body += "<h1>" + title + "</h1><p>by " + text::htmlEscape(track["artist"]["username"].get<std::string>())
        + "</p><p>" + text::htmlEscape(track["description"].get<std::string>()) + "</p>";
    // Hosted audio takes precedence over an external link, and a track with neither shows only its
    // texts. With preload="none" the browser is asked not to fetch audio before the visitor
    // presses play.
    if (track["audio_url"].is_string())
        body += "<audio controls preload=\"none\" src=\""
            + text::htmlEscape(track["audio_url"].get<std::string>()) + "\"></audio>";
    else if (track["external_url"].is_string())
        body += "<p><a href=\"" + text::htmlEscape(track["external_url"].get<std::string>())
            + "\">Listen on SoundCloud</a></p>";
    sendHtmlPage(response, 200, track["title"].get<std::string>(), body);
}

// Needs no lock, since it reads the options and not the database.
void downloadPage(const Backend &backend, httplib::Response &response)
{
    const auto version = text::htmlEscape(backend.options.latestVersion);
    sendHtmlPage(response, 200, "Vorsai " + backend.options.latestVersion + " for Windows",
        "<h1>Vorsai " + version + " for Windows</h1><p>This development service announces version " + version
            + " to test the update notice; it does not host installers.</p>");
}

Json windowsUpdate(Call &call)
{
    const auto &b = call.backend;
    // The version and the URL follow the options; the notes are fixed text with one bullet per
    // line.
    return {
        { "latest_version", b.options.latestVersion },
        { "release_notes",
            "• Faster start-up and smoother scrolling in long track lists.\n"
            "• Playlists remember their order after a restart.\n"
            "• Fixes for sign-in through the browser." },
        { "download_url", downloadUrl(b) },
    };
}

} // namespace

void addReleaseEndpoint(ApiRouter &router)
{
    router.get("windows-update.php", Access::Public, windowsUpdate);
}

void addWebsitePages(ApiRouter &router)
{
    // The handlers below capture this reference and run long after this function has returned, so
    // the backend must live as long as the server answers requests.
    Backend &backend = router.backend();
    auto &server = router.server();
    server.Get("/",
        [&backend](const httplib::Request &, httplib::Response &response) { homePage(backend, response); });
    server.Get("/track.php", [&backend](const httplib::Request &request, httplib::Response &response) {
        trackPage(backend, request, response);
    });
    server.Get("/download/windows", [&backend](const httplib::Request &, httplib::Response &response) {
        downloadPage(backend, response);
    });
}
