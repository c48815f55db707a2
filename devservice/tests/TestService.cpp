/*
 * Gives tests a real service on its own data folder and two ways to talk to it. TestService starts
 * the service in its constructor and sends requests through an HTTP client, while its create
 * methods write straight to the backend under the database mutex. RawConnection works on socket
 * bytes instead and collects them in one buffer, from which answers are cut one after the other.
 */
#include "TestService.h"

#include "demo/AudioSynth.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

TempDir::TempDir()
{
    // Two random numbers in the name keep test processes that run side by side out of each other's
    // folders.
    std::random_device random;
    m_path = std::filesystem::temp_directory_path()
        / ("vorsai-devservice-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir()
{
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string Answer::header(const std::string &name) const
{
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

// The line breaks on both sides make this match whole lines: "connection: close" does not match a
// longer line that begins the same way. The status line has no break before it and is never found.
bool WireAnswer::hasHeaderLine(const std::string &lowerCaseLine) const
{
    return head.find("\r\n" + lowerCaseLine + "\r\n") != std::string::npos;
}

bool WireAnswer::hasHeaderNamed(const std::string &lowerCaseName) const
{
    return head.find("\r\n" + lowerCaseName + ":") != std::string::npos;
}

RawConnection::RawConnection(int port)
    : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // If the socket could not be created, connect fails on the invalid descriptor too, so
    // connected() covers both failures.
    m_connected = ::connect(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
}

bool RawConnection::send(const std::string &bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // The kernel may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write
        // to a closed connection into an error return; otherwise SIGPIPE could end the test
        // process.
        const auto n = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Bytes beyond the answer stay in the buffer, so answers to back-to-back requests are read by
// repeated calls. The timeout bounds each wait for more bytes.
WireAnswer RawConnection::readAnswer(int timeoutMs)
{
    WireAnswer answer;
    std::size_t headEnd = std::string::npos;
    while ((headEnd = m_received.find("\r\n\r\n")) == std::string::npos)
        if (!receive(timeoutMs))
            return answer;
    // Keeps the line break after the last header, which hasHeaderLine needs to match that header.
    answer.head = m_received.substr(0, headEnd + 2);
    std::transform(answer.head.begin(), answer.head.end(), answer.head.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string lengthHeader = "\r\ncontent-length:";
    const auto lengthAt = answer.head.find(lengthHeader);
    // Without a Content-Length the body is taken as empty, and whatever follows the head stays
    // unread.
    const std::size_t length
        = lengthAt == std::string::npos ? 0 : std::stoul(answer.head.substr(lengthAt + lengthHeader.size()));
    // With the blank line found at offset 100 and a length of 20, the body starts at 104 and the
    // answer ends at 124.
    const std::size_t end = headEnd + 4 + length;
    while (m_received.size() < end)
        if (!receive(timeoutMs))
            return answer;
    // Set only now, so an answer whose body never fully came keeps status 0 although its head is
    // filled in.
    answer.status = std::atoi(answer.head.c_str() + std::string_view("HTTP/1.1 ").size());
    answer.body = m_received.substr(headEnd + 4, length);
    m_received.erase(0, end);
    return answer;
}

bool RawConnection::closedByService(int timeoutMs)
{
    while (receive(timeoutMs)) { }
    // The loop also stops on a timeout, which m_ended tells apart from a real end. Bytes left over
    // from before the call make the result false as well.
    return m_ended && m_received.empty();
}

void RawConnection::close()
{
    if (m_socket >= 0)
        ::close(m_socket);
    // Makes a second close harmless: the destructor calls it again, and by then the old number
    // could belong to another descriptor.
    m_socket = -1;
}

bool RawConnection::receive(int timeoutMs)
{
    pollfd readable { m_socket, POLLIN, 0 };
    if (m_ended || m_socket < 0 || ::poll(&readable, 1, timeoutMs) <= 0)
        return false;
    char buffer[16384];
    const auto got = ::recv(m_socket, buffer, sizeof buffer, 0);
    if (got <= 0) {
        // A reset is an end too: a service that closes with bytes of the
        // client still unread resets the connection.
        m_ended = got == 0 || errno == ECONNRESET;
        return false;
    }
    m_received.append(buffer, static_cast<std::size_t>(got));
    return true;
}

Options TestService::quietOptions()
{
    Options options;
    // Port 0 lets the system pick a free port, so several services can run at once; client asks
    // the service for the actual number.
    options.port = 0;
    options.logRequests = false;
    options.seedDemo = false;
    return options;
}

// Passing the sharedDataDir of an earlier service starts this one on the same data, as after a
// restart. Any dataDir set in the options is replaced.
TestService::TestService(Options options, std::shared_ptr<TempDir> dataDir)
    : m_dataDir(dataDir ? std::move(dataDir) : std::make_shared<TempDir>())
{
    options.dataDir = m_dataDir->path();
    m_service = std::make_unique<DevService>(options);
    m_service->start();
}

TestService::~TestService()
{
    // The service member is declared after the folder and so destroyed before it, which keeps the
    // files in place until the service is gone.
    m_service->stop();
}

httplib::Client TestService::client() const
{
    httplib::Client client("127.0.0.1", m_service->port());
    client.set_read_timeout(30, 0);
    return client;
}

Answer TestService::read(const httplib::Result &result)
{
    if (!result)
        throw std::runtime_error("request failed: " + httplib::to_string(result.error()));
    // A body that is not JSON yields a discarded value instead of an exception, and raw still has
    // its text. Only a request without any answer throws; error statuses are returned for the test
    // to check.
    Answer answer { result->status, Json::parse(result->body, nullptr, false), result->headers,
        result->body };
    return answer;
}

namespace {

httplib::Headers headersFor(const std::string &token)
{
    httplib::Headers headers { { "Accept", "application/json" }, { "X-Device-Name", "Vorsai Test" } };
    // An empty token leaves the header out, which makes the request anonymous.
    if (!token.empty())
        headers.emplace("Authorization", "Bearer " + token);
    return headers;
}

} // namespace

Answer TestService::get(const std::string &path, const std::string &token)
{
    return read(client().Get(path, headersFor(token)));
}

// Takes the body as text, so a test can also send malformed JSON.
Answer TestService::postRaw(const std::string &path, const std::string &body, const std::string &token)
{
    return read(client().Post(path, headersFor(token), body, "application/json; charset=utf-8"));
}

Answer TestService::post(const std::string &path, const Json &body, const std::string &token)
{
    return postRaw(path, body.dump(), token);
}

std::int64_t TestService::createUser(const std::string &username, const std::string &password)
{
    // The running service uses the same database from its own threads.
    std::lock_guard lock(backend().db.mutex());
    NewUser user;
    user.username = username;
    user.email = username + "@example.test";
    user.displayName = username;
    user.password = password;
    return backend().accounts.create(user);
}

Session TestService::login(const std::string &identity, const std::string &password, const std::string &code)
{
    const auto answer = post(api("login.php"),
        { { "identity", identity }, { "password", password }, { "two_factor_code", code } });
    if (answer.status != 200)
        throw std::runtime_error("login failed: " + answer.raw);
    return { answer.body["user"]["id"].get<std::int64_t>(), answer.body["access_token"].get<std::string>(),
        answer.body["refresh_token"].get<std::string>() };
}

Session TestService::signUp(const std::string &username, const std::string &password)
{
    createUser(username, password);
    return login(username, password);
}

std::int64_t TestService::createTrack(
    std::int64_t userId, const std::string &title, const std::string &visibility)
{
    const std::string file = MediaStore::newName("ogg");
    // Rendered before the lock is taken, so the service is not blocked meanwhile and the file
    // exists by the time the track can be seen.
    const auto durationMs
        = demo::renderPiece({ demo::Style::Drone, 3, 120, 2.0, 45 }, backend().media.audioDir() / file);
    std::lock_guard lock(backend().db.mutex());
    NewTrack track;
    track.userId = userId;
    track.title = title;
    track.visibility = visibility;
    track.audioFile = file;
    track.audioType = "audio/ogg";
    track.durationMs = durationMs;
    return backend().catalog.create(track);
}

void expectServedInRanges(const TestService &service, const std::string &path, const std::string &bytes)
{
    const auto size = bytes.size();
    ASSERT_GT(size, 1000u);
    struct Case
    {
        std::string range;
        int status;
        // Offset and count of the bytes expected back, from which the body and the range headers
        // are checked.
        std::size_t first;
        std::size_t length;
    };
    const std::size_t middle = size / 2;
    // For 5,000 bytes the middle case asks for 2500-3499 and expects 1,000 bytes. The one after it
    // asks for 4990-5500, past the end, and expects the range cut to the last 10 bytes.
    const Case cases[] = {
        { "", 200, 0, size },
        { "bytes=0-99", 206, 0, 100 },
        { "bytes=100-", 206, 100, size - 100 },
        { "bytes=-50", 206, size - 50, 50 },
        { "bytes=" + std::to_string(middle) + "-" + std::to_string(middle + 999), 206, middle, 1000 },
        { "bytes=" + std::to_string(size - 10) + "-" + std::to_string(size + 500), 206, size - 10, 10 },
        { "bytes=0-0", 206, 0, 1 },
    };
    for (const auto &c : cases) {
        httplib::Headers headers;
        if (!c.range.empty())
            headers.emplace("Range", c.range);
        const auto result = service.client().Get(path.c_str(), headers);
        ASSERT_TRUE(result) << c.range;
        EXPECT_EQ(result->status, c.status) << c.range;
        // Compared inside EXPECT_TRUE so that a mismatch does not print the binary audio.
        EXPECT_TRUE(result->body == bytes.substr(c.first, c.length)) << c.range;
        EXPECT_EQ(result->get_header_value("Content-Length"), std::to_string(c.length)) << c.range;
        EXPECT_EQ(result->get_header_value("Content-Type"), "audio/ogg") << c.range;
        EXPECT_EQ(result->get_header_value("Accept-Ranges"), "bytes") << c.range;
        if (c.status == 206) {
            // The last position is inclusive: 100 bytes from 0 out of 5,000 read "bytes
            // 0-99/5000".
            EXPECT_EQ(result->get_header_value("Content-Range"),
                "bytes " + std::to_string(c.first) + "-" + std::to_string(c.first + c.length - 1) + "/"
                    + std::to_string(size))
                << c.range;
        }
    }
}

} // namespace testing_support
