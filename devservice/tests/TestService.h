#pragma once

#include "Backend.h"
#include "DevService.h"
#include "Json.h"

#include <filesystem>
#include <httplib.h>
#include <memory>
#include <optional>
#include <string>

namespace testing_support {

/// A folder under the system's temporary folder, removed with the object.
class TempDir
{
public:
    TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    ~TempDir();
    [[nodiscard]] const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// An answer as a test looks at it.
struct Answer
{
    int status = 0;
    Json body;
    httplib::Headers headers;
    std::string raw;

    [[nodiscard]] std::string header(const std::string &name) const;
    [[nodiscard]] std::string error() const { return body.value("error", std::string()); }
};

/// A signed-in user of a test: the ids and the tokens of one session.
struct Session
{
    std::int64_t userId = 0;
    std::string accessToken;
    std::string refreshToken;
};

/// A development service on 127.0.0.1 with a free port and its own data folder,
/// plus an HTTP client for it. Without demo content unless asked.
class TestService
{
public:
    explicit TestService(Options options = {}, std::shared_ptr<TempDir> dataDir = nullptr);
    ~TestService();

    /// Options for a test: a free port, no request log, no demo content.
    static Options quietOptions();

    [[nodiscard]] DevService &service() { return *m_service; }
    [[nodiscard]] Backend &backend() { return m_service->backend(); }
    [[nodiscard]] const std::filesystem::path &dataDir() const { return m_dataDir->path(); }
    [[nodiscard]] std::shared_ptr<TempDir> sharedDataDir() const { return m_dataDir; }
    [[nodiscard]] std::string baseUrl() const { return m_service->baseUrl(); }
    [[nodiscard]] httplib::Client client() const;

    /// Creates an account directly in the database and returns its id.
    std::int64_t createUser(const std::string &username, const std::string &password = "correct horse");
    /// Creates a user and signs them in through login.php.
    Session signUp(const std::string &username, const std::string &password = "correct horse");
    Session login(const std::string &identity, const std::string &password, const std::string &code = "");
    /// A public track with a short generated audio file, owned by `userId`.
    std::int64_t createTrack(
        std::int64_t userId, const std::string &title, const std::string &visibility = "public");

    Answer get(const std::string &path, const std::string &token = "");
    Answer post(const std::string &path, const Json &body, const std::string &token = "");
    Answer postRaw(const std::string &path, const std::string &body, const std::string &token = "");

    static Answer read(const httplib::Result &result);

private:
    std::shared_ptr<TempDir> m_dataDir;
    std::unique_ptr<DevService> m_service;
};

/// An answer as it came off the wire.
struct WireAnswer
{
    int status = 0; ///< 0 when no whole answer came
    std::string head; ///< the status line and the headers, in lower case
    std::string body;

    /// Whether the head has the line `lowerCaseLine`, such as "connection: close".
    [[nodiscard]] bool hasHeaderLine(const std::string &lowerCaseLine) const;
    [[nodiscard]] bool hasHeaderNamed(const std::string &lowerCaseName) const;
};

/// A bare TCP connection to a service on 127.0.0.1, for what an HTTP client
/// library never sends: heads without end, bodies announced but never sent or
/// cut off, requests back to back.
class RawConnection
{
public:
    explicit RawConnection(int port);
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;
    ~RawConnection() { close(); }

    [[nodiscard]] bool connected() const { return m_connected; }
    /// Sends `bytes`; false when the service closed the connection before it
    /// took them all.
    bool send(const std::string &bytes);
    /// The next answer, whole, as it arrives within `timeoutMs`.
    WireAnswer readAnswer(int timeoutMs = 5000);
    /// True when the service ends the connection within `timeoutMs` without
    /// sending anything more.
    bool closedByService(int timeoutMs = 5000);
    /// What arrived and was not part of an answer read.
    [[nodiscard]] const std::string &unread() const { return m_received; }
    void close();

private:
    /// Appends what arrives within `timeoutMs`; false on timeout or the end.
    bool receive(int timeoutMs);

    int m_socket = -1;
    bool m_connected = false;
    bool m_ended = false;
    std::string m_received;
};

/// Checks that the audio at `path` is served as `bytes`, whole and in the
/// single ranges a player asks for when it starts, seeks and reads the end.
void expectServedInRanges(const TestService &service, const std::string &path, const std::string &bytes);

/// The API path of an endpoint file.
inline std::string api(const std::string &file)
{
    return "/api/v1/" + file;
}

} // namespace testing_support
