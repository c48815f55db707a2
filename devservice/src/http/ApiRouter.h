#pragma once

#include "Json.h"
#include "Sessions.h"
#include "http/RequestFields.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
class ContentReader;
} // namespace httplib

struct Backend;

/// One API request on its way through an endpoint.
struct Call
{
    const httplib::Request &request;
    httplib::Response &response;
    Backend &backend;
    std::optional<Caller> caller;
    int status = 200; ///< the endpoint may change the success status (201 for a creation)

    /// The signed-in caller; endpoints that need one are registered as SignedIn.
    [[nodiscard]] const Caller &user() const;
    [[nodiscard]] std::int64_t userId() const { return user().userId; }
    [[nodiscard]] JsonBody body() const;
    [[nodiscard]] QueryParams query() const;
    /// The device a new session is opened from, after the client's X-Device-Name.
    [[nodiscard]] SessionOrigin origin() const;
};

/// Registers the endpoints under /api/v1/ and gives each the same treatment:
/// the database lock, the bearer-token check, refusals as `{"error": ...}`
/// with a 4xx status, and every answer as a JSON object.
class ApiRouter
{
public:
    enum class Access { Public, SignedIn };
    using Endpoint = std::function<Json(Call &)>;
    /// Reads the request body itself; runs without the database lock, which it
    /// takes for its own database work.
    using StreamingEndpoint = std::function<Json(Call &, const httplib::ContentReader &)>;

    static constexpr const char *prefix = "/api/v1/";
    /// The largest body of a JSON request; only the upload may be larger, and
    /// it has its own limit.
    static constexpr std::size_t maxJsonBody = 1024 * 1024;

    ApiRouter(httplib::Server &server, Backend &backend);

    void get(const std::string &file, Access access, Endpoint endpoint);
    void post(const std::string &file, Access access, Endpoint endpoint);
    /// Like post(), but the endpoint runs without the database lock and takes
    /// it (Database::mutex()) around its own database work, so slow work of
    /// its own, such as a password hash, holds up no other request.
    void postUnlocked(const std::string &file, Access access, Endpoint endpoint);
    void postStreaming(const std::string &file, Access access, StreamingEndpoint endpoint);
    /// Answers 405 for a known endpoint asked with a method it does not serve.
    void refuseOtherMethods();

    [[nodiscard]] httplib::Server &server() { return m_server; }
    [[nodiscard]] Backend &backend() { return m_backend; }

private:
    enum class Locking { WholeRequest, ByEndpoint };

    /// The server-side handler of an ordinary endpoint: the whole request
    /// runs under the database lock, or only the token check does.
    std::function<void(const httplib::Request &, httplib::Response &)> handler(
        Access access, Endpoint endpoint, Locking locking);
    /// Runs `work` with `call`, turning refusals and failures into error answers.
    void answer(Call &call, const std::function<Json()> &work);
    void authenticate(Call &call, Access access);

    httplib::Server &m_server;
    Backend &m_backend;
    std::map<std::string, std::set<std::string>> m_methods;
};

/// Writes `body` as the JSON answer with `status`.
void sendJson(httplib::Response &response, int status, const Json &body);
void sendError(httplib::Response &response, int status, const std::string &message);
