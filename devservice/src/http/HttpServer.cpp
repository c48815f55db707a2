#include "http/HttpServer.h"

#include "http/ApiRouter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <netdb.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

/// How often a connection waiting for its next request looks whether the
/// server is stopping, so stop() is not held up by idle keep-alive clients.
constexpr std::chrono::milliseconds stopCheckInterval { 50 };

int milliseconds(time_t seconds, time_t microseconds)
{
    return static_cast<int>(seconds * 1000 + microseconds / 1000);
}

/// Waits until `socket` is ready for `events`, for at most `timeoutMs`.
bool waitFor(socket_t socket, short events, int timeoutMs)
{
    pollfd watched { socket, events, 0 };
    for (;;) {
        const int ready = ::poll(&watched, 1, timeoutMs);
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return false;
    }
}

void addressOf(const sockaddr_storage &address, socklen_t length, std::string &ip, int &port)
{
    std::array<char, NI_MAXHOST> host {};
    std::array<char, NI_MAXSERV> service {};
    if (::getnameinfo(reinterpret_cast<const sockaddr *>(&address), length, host.data(), host.size(),
            service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV)
        != 0)
        return;
    ip = host.data();
    port = std::atoi(service.data());
}

/// A head the service refuses to read further, and the answer it gets.
struct Refusal
{
    int status;
    std::string message;
};

/// One client connection, as the stream cpp-httplib reads requests from and
/// writes answers to. It keeps what it received beyond one request for the
/// next (a client may send requests back to back), counts the head of each
/// request against its bounds and the body against its announced length.
class Connection final : public httplib::Stream
{
public:
    Connection(socket_t socket, int readTimeoutMs, int writeTimeoutMs)
        : m_socket(socket)
        , m_readTimeoutMs(readTimeoutMs)
        , m_writeTimeoutMs(writeTimeoutMs)
    { }

    /// The connection whose request this thread is serving, if any.
    static Connection *&current()
    {
        thread_local Connection *connection = nullptr;
        return connection;
    }

    /// Waits for the first byte of the next request, for at most
    /// `keepAliveSeconds`; false once the server stops listening.
    bool waitForRequest(time_t keepAliveSeconds, const std::atomic<socket_t> &listening) const
    {
        if (m_begin < m_end)
            return true;
        const auto deadline = Clock::now() + std::chrono::seconds(keepAliveSeconds);
        while (listening != INVALID_SOCKET) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            if (waitFor(m_socket, POLLIN, static_cast<int>(std::min(left, stopCheckInterval).count())))
                return true;
        }
        return false;
    }

    void beginRequest()
    {
        m_headRead = false;
        m_requestLineBytes = 0;
        m_requestLineDone = false;
        m_headerBytes = 0;
        m_refusal.reset();
        m_bodyBytes = 0;
        m_bodyLength.reset();
    }

    /// The request line and headers have been read: what follows is the body.
    void headRead(const httplib::Request &request)
    {
        m_headRead = true;
        // The end of a chunked body is known only to whoever reads it, so
        // such a request never leaves the connection open for another.
        if (request.has_header("Transfer-Encoding"))
            return;
        if (!request.has_header("Content-Length")) {
            m_bodyLength = 0;
            return;
        }
        const std::string value = request.get_header_value("Content-Length");
        std::uint64_t length = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (error == std::errc() && end == value.data() + value.size())
            m_bodyLength = length;
    }

    /// True when what follows this request on the connection cannot be told
    /// from its own bytes: its head was refused or never made sense, or its
    /// body was not read to the end.
    [[nodiscard]] bool closesAfterAnswer() const
    {
        return m_refusal || !m_headRead || !m_bodyLength || m_bodyBytes < *m_bodyLength;
    }

    [[nodiscard]] const std::optional<Refusal> &refusal() const { return m_refusal; }

    bool is_readable() const override
    {
        return m_begin < m_end || waitFor(m_socket, POLLIN, m_readTimeoutMs);
    }

    bool is_writable() const override { return waitFor(m_socket, POLLOUT, m_writeTimeoutMs); }

    ssize_t read(char *into, size_t size) override
    {
        // Past a bound the client seems to have stopped sending: cpp-httplib
        // answers the unfinished head with 400, which the post-routing hook
        // turns into the refusal.
        if (m_refusal)
            return 0;
        if (m_begin == m_end) {
            if (m_headRead && size >= m_buffer.size())
                return counted(receive(into, size));
            const ssize_t received = receive(m_buffer.data(), m_buffer.size());
            if (received <= 0)
                return received;
            m_begin = 0;
            m_end = static_cast<std::size_t>(received);
        }
        std::size_t length = std::min(size, m_end - m_begin);
        if (!m_headRead)
            length = admitToHead(length);
        std::copy_n(m_buffer.data() + m_begin, length, into);
        m_begin += length;
        return counted(static_cast<ssize_t>(length));
    }

    ssize_t write(const char *data, size_t size) override
    {
        std::size_t sent = 0;
        while (sent < size) {
            if (!is_writable())
                return -1;
            const ssize_t written = ::send(m_socket, data + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                    continue;
                return -1;
            }
            sent += static_cast<std::size_t>(written);
        }
        return static_cast<ssize_t>(sent);
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        sockaddr_storage address {};
        socklen_t length = sizeof address;
        if (::getpeername(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            addressOf(address, length, ip, port);
    }

    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        sockaddr_storage address {};
        socklen_t length = sizeof address;
        if (::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            addressOf(address, length, ip, port);
    }

    socket_t socket() const override { return m_socket; }

private:
    ssize_t receive(char *into, std::size_t size)
    {
        for (;;) {
            if (!waitFor(m_socket, POLLIN, m_readTimeoutMs))
                return -1;
            const ssize_t received = ::recv(m_socket, into, size, MSG_DONTWAIT);
            if (received >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return received;
        }
    }

    ssize_t counted(ssize_t length)
    {
        if (m_headRead && length > 0)
            m_bodyBytes += static_cast<std::uint64_t>(length);
        return length;
    }

    /// How many of the next `length` buffered bytes the head may still take;
    /// sets the refusal when a bound is reached first.
    std::size_t admitToHead(std::size_t length)
    {
        for (std::size_t i = 0; i < length; ++i) {
            if (!m_requestLineDone) {
                if (++m_requestLineBytes > HttpServer::maxRequestLine) {
                    m_refusal = Refusal { 400, "The request line is too long." };
                    return i;
                }
                m_requestLineDone = m_buffer[m_begin + i] == '\n';
            } else if (++m_headerBytes > HttpServer::maxHeaderBlock) {
                m_refusal = Refusal { 431, "The request headers are too large." };
                return i;
            }
        }
        return length;
    }

    socket_t m_socket;
    int m_readTimeoutMs;
    int m_writeTimeoutMs;
    std::array<char, 16 * 1024> m_buffer {};
    std::size_t m_begin = 0; ///< the first received byte not yet read
    std::size_t m_end = 0;

    bool m_headRead = false;
    std::size_t m_requestLineBytes = 0;
    bool m_requestLineDone = false;
    std::size_t m_headerBytes = 0;
    std::optional<Refusal> m_refusal;
    std::uint64_t m_bodyBytes = 0;
    std::optional<std::uint64_t> m_bodyLength; ///< none when it cannot be known from the head
};

/// Makes `connection` the current one of this thread while it is served.
class Serving
{
public:
    explicit Serving(Connection &connection) { Connection::current() = &connection; }
    Serving(const Serving &) = delete;
    Serving &operator=(const Serving &) = delete;
    ~Serving() { Connection::current() = nullptr; }
};

} // namespace

HttpServer::HttpServer()
{
    // The last look at every answer before it is written, when it is known
    // whether the connection stays open after it.
    set_post_routing_handler([](const httplib::Request &, httplib::Response &response) {
        const Connection *connection = Connection::current();
        if (!connection)
            return;
        if (const auto &refusal = connection->refusal()) {
            sendError(response, refusal->status, refusal->message);
            response.headers.erase("Content-Length");
            response.set_header("Content-Length", std::to_string(response.body.size()));
        }
        if (connection->closesAfterAnswer()) {
            response.headers.erase("Keep-Alive");
            if (response.get_header_value("Connection") != "close")
                response.set_header("Connection", "close");
        }
    });
}

bool HttpServer::process_and_close_socket(socket_t socket)
{
    Connection connection(socket, milliseconds(read_timeout_sec_, read_timeout_usec_),
        milliseconds(write_timeout_sec_, write_timeout_usec_));
    const Serving serving(connection);
    bool answered = false;
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!connection.waitForRequest(keep_alive_timeout_sec_, svr_sock_))
            break;
        connection.beginRequest();
        bool clientCloses = false;
        answered = process_request(connection, left == 1, clientCloses,
            [&connection](httplib::Request &request) { connection.headRead(request); });
        if (!answered || clientCloses || connection.closesAfterAnswer())
            break;
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return answered;
}
