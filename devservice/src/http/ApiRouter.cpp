/*
 * Wraps functions that take a Call and return Json as server handlers under the API prefix.
 * Registering an endpoint notes its method in m_methods; at request time the wrapper builds a
 * Call, checks the token, runs the endpoint, and answer() writes the result or the exception as
 * JSON. The registration method decides whether the database mutex covers the whole request or
 * just the token check. refuseOtherMethods() works from m_methods, so it has to run after the last
 * registration.
 */
#include "http/ApiRouter.h"

#include "Backend.h"
#include "Database.h"
#include "HttpError.h"
#include "Text.h"

#include <httplib.h>
#include <iostream>
#include <mutex>

namespace {

// The scheme matches in any letter case and includes its space, so "Bearer abc" gives "abc". A
// lone "Bearer" has 6 characters against the scheme's 7 and gives nullopt, as does a missing
// header, which reads as an empty string.
std::optional<std::string> bearerToken(const httplib::Request &request)
{
    const std::string header = text::trim(request.get_header_value("Authorization"));
    constexpr std::string_view scheme = "bearer ";
    if (header.size() <= scheme.size() || text::toLower(header.substr(0, scheme.size())) != scheme)
        return std::nullopt;
    return text::trim(header.substr(scheme.size()));
}

} // namespace

void sendJson(httplib::Response &response, int status, const Json &body)
{
    response.status = status;
    // Stored text is checked on the way in; `replace` only guards the answer
    // against a byte that slipped through some other way.
    response.set_content(
        body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json; charset=utf-8");
}

void sendError(httplib::Response &response, int status, const std::string &message)
{
    sendJson(response, status, Json { { "error", message } });
}

const Caller &Call::user() const
{
    // Empty for an endpoint registered as Public, even if the client sent a token, because
    // authenticate() returns before looking at it.
    if (!caller)
        throw HttpError::unauthorized("Sign in to continue.");
    return *caller;
}

JsonBody Call::body() const
{
    return JsonBody(request.body);
}

QueryParams Call::query() const
{
    return QueryParams(request);
}

SessionOrigin Call::origin() const
{
    std::string device
        = fields::checkedText(request.get_header_value("X-Device-Name"), { "X-Device-Name", 100 });
    // A client that names no device counts as a browser; one that does is recorded as "desktop"
    // under that name.
    const bool browser = device.empty();
    if (browser)
        device = "Web browser";
    return { browser ? "web" : "desktop", device, request.remote_addr };
}

ApiRouter::ApiRouter(httplib::Server &server, Backend &backend)
    : m_server(server)
    , m_backend(backend)
{ }

void ApiRouter::authenticate(Call &call, Access access)
{
    if (access == Access::Public)
        return;
    const auto token = bearerToken(call.request);
    if (!token || token->empty())
        throw HttpError::unauthorized("Sign in to continue.");
    const auto result = m_backend.sessions.authenticate(*token, call.request.remote_addr);
    switch (result.check) {
    case Sessions::Check::Valid:
        call.caller = result.caller;
        return;
    case Sessions::Check::Expired:
        throw HttpError::unauthorized("Your session has expired. Please sign in again.");
    // Leaves the switch for the throw below, which thus also covers a value that has no case here.
    case Sessions::Check::Unknown:
        break;
    }
    throw HttpError::unauthorized("Your session is no longer valid. Please sign in again.");
}

void ApiRouter::answer(Call &call, const std::function<Json()> &work)
{
    try {
        // The endpoint has to finish before call.status is read, since it may set it. With both as
        // arguments of one call the order would be unspecified, and a 201 could go out as 200.
        const Json body = work();
        sendJson(call.response, call.status, body);
    } catch (const HttpError &refusal) {
        // A refusal's own status and wording go to the client; the text of other exceptions goes
        // to the log, and the client gets a general 500.
        sendError(call.response, refusal.status(), refusal.what());
    } catch (const std::exception &failure) {
        std::cerr << "error: " << call.request.method << " " << call.request.path << ": " << failure.what()
                  << std::endl;
        sendError(call.response, 500, "Something went wrong on the development service.");
    }
}

std::function<void(const httplib::Request &, httplib::Response &)> ApiRouter::handler(
    Access access, Endpoint endpoint, Locking locking)
{
    // The handler keeps a plain pointer to this router, which must therefore outlive the server's
    // use of its handlers.
    return [this, access, locking, endpoint = std::move(endpoint)](
               const httplib::Request &request, httplib::Response &response) {
        Call call { request, response, m_backend, std::nullopt };
        // Declared outside answer(), so with WholeRequest the mutex is still held while the result
        // is turned into JSON text.
        std::unique_lock lock(m_backend.db.mutex());
        answer(call, [&] {
            // Comes before the token check, so an oversized body costs no session lookup.
            if (request.body.size() > maxJsonBody)
                throw HttpError::tooLarge("The request body is too large.");
            authenticate(call, access);
            if (locking == Locking::ByEndpoint)
                lock.unlock();
            return endpoint(call);
        });
    };
}

void ApiRouter::get(const std::string &file, Access access, Endpoint endpoint)
{
    m_methods[file].insert("GET");
    m_server.Get(prefix + file, handler(access, std::move(endpoint), Locking::WholeRequest));
}

void ApiRouter::post(const std::string &file, Access access, Endpoint endpoint)
{
    m_methods[file].insert("POST");
    m_server.Post(prefix + file, handler(access, std::move(endpoint), Locking::WholeRequest));
}

void ApiRouter::postUnlocked(const std::string &file, Access access, Endpoint endpoint)
{
    m_methods[file].insert("POST");
    m_server.Post(prefix + file, handler(access, std::move(endpoint), Locking::ByEndpoint));
}

void ApiRouter::postStreaming(const std::string &file, Access access, StreamingEndpoint endpoint)
{
    m_methods[file].insert("POST");
    m_server.Post(prefix + file,
        [this, access, endpoint](const httplib::Request &request, httplib::Response &response,
            const httplib::ContentReader &reader) {
            Call call { request, response, m_backend, std::nullopt };
            answer(call, [&] {
                {
                    // The inner block releases the mutex before the endpoint starts reading, so a
                    // slow upload does not hold up requests waiting for the database.
                    std::lock_guard lock(m_backend.db.mutex());
                    authenticate(call, access);
                }
                return endpoint(call, reader);
            });
        });
}

void ApiRouter::refuseOtherMethods()
{
    for (const auto &[file, methods] : m_methods) {
        // A refusal is registered just when one of the two methods is missing, so the set holds a
        // single entry and begin() is the method to allow: like.php, registered for POST, answers
        // GET with "Allow: POST".
        const auto refuse
            = [allowed = *methods.begin()](const httplib::Request &, httplib::Response &response) {
                  response.set_header("Allow", allowed);
                  sendError(response, 405, "This endpoint only accepts " + allowed + " requests.");
              };
        if (!methods.count("GET"))
            m_server.Get(prefix + file, refuse);
        if (!methods.count("POST"))
            m_server.Post(prefix + file, refuse);
    }
}
