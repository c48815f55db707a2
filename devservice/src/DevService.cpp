#include "DevService.h"

#include "Backend.h"
#include "Crypto.h"
#include "Totp.h"
#include "demo/DemoContent.h"
#include "http/ApiRouter.h"
#include "http/Endpoints.h"
#include "http/HttpServer.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <httplib.h>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <sys/socket.h>

namespace {

constexpr std::size_t workerThreads = 64;
constexpr std::chrono::seconds readTimeout { 2 };
constexpr time_t keepAliveTimeout = 2;
/// The longest JSON body read before it is refused as too large.
constexpr std::uint64_t readBeforeRefusing = 8 * ApiRouter::maxJsonBody;
/// Pending connections the system keeps for the service before it refuses more.
constexpr int listenBacklog = SOMAXCONN;

std::string urlHost(const std::string &host)
{
    // A wildcard address is reached through loopback on this machine.
    if (host == "0.0.0.0")
        return "127.0.0.1";
    if (host == "::")
        return "[::1]";
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

std::string fallbackMessage(int status)
{
    switch (status) {
    case 400:
        return "The request is malformed.";
    case 404:
        return "Not found.";
    case 411:
        return "The request needs a Content-Length.";
    case 413:
        return "The request is too large.";
    case 416:
        return "The requested range is not valid.";
    default:
        return "HTTP " + std::to_string(status);
    }
}

std::uint64_t declaredLength(const httplib::Request &request)
{
    const std::string value = request.get_header_value("Content-Length");
    std::uint64_t length = 0;
    std::from_chars(value.data(), value.data() + value.size(), length);
    return length;
}

bool isUpload(const httplib::Request &request)
{
    return request.path == std::string(ApiRouter::prefix) + "upload.php";
}

} // namespace

DevService::DevService(const Options &options)
{
    crypto::initialise();
    totp::initialise();
    m_backend = std::make_unique<Backend>(options);
    if (options.seedDemo)
        demo::seedIfNew(*m_backend);
    m_server = std::make_unique<HttpServer>();
    configure();
}

DevService::~DevService()
{
    stop();
}

const std::string &DevService::baseUrl() const
{
    return m_backend->views.baseUrl();
}

void DevService::configure()
{
    auto &server = *m_server;
    // A slow client holds a worker only for the read timeout between two
    // pieces of its request, and there are workers enough that a handful of
    // them cannot hold up everyone else.
    server.new_task_queue = [] { return new httplib::ThreadPool(workerThreads); };
    server.set_read_timeout(readTimeout);
    server.set_keep_alive_timeout(keepAliveTimeout);
    // The listening socket, caught as it is made, so start() can give it a
    // longer queue of pending connections than cpp-httplib's five.
    server.set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        m_listenSocket = socket;
    });

    // Body sizes are checked per route: the upload while it streams, JSON
    // bodies by the router. A JSON body announced far over its limit is
    // refused before a byte of it is read, and the server then closes the
    // connection rather than read the body; one a little over it is still
    // read (and refused by the router), because a client that sends its body
    // without waiting would otherwise see a reset connection, not the 413.
    server.set_payload_max_length(std::numeric_limits<std::size_t>::max());
    server.set_pre_routing_handler([](const httplib::Request &request, httplib::Response &response) {
        if (isUpload(request) || request.method == "GET" || request.method == "HEAD")
            return httplib::Server::HandlerResponse::Unhandled;
        if (request.has_header("Transfer-Encoding")) {
            sendError(response, 411, "Send the request body with a Content-Length.");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (declaredLength(request) > readBeforeRefusing) {
            sendError(response, 413, "The request body is too large.");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_error_handler([](const httplib::Request &, httplib::Response &response) {
        if (response.body.empty())
            sendError(response, response.status, fallbackMessage(response.status));
    });
    server.set_exception_handler(
        [](const httplib::Request &request, httplib::Response &response, std::exception_ptr failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception &error) {
                std::cerr << "error: " << request.method << " " << request.path << ": " << error.what()
                          << std::endl;
            }
            sendError(response, 500, "Something went wrong on the development service.");
        });
    if (m_backend->options.logRequests) {
        // The path only: queries and bodies may carry codes, and are not logged.
        server.set_logger([](const httplib::Request &request, const httplib::Response &response) {
            std::cerr << request.remote_addr << " \"" << request.method << " " << request.path << "\" "
                      << response.status << std::endl;
        });
    }

    m_router = std::make_unique<ApiRouter>(server, *m_backend);
    auto &router = *m_router;
    addSessionEndpoints(router);
    addBrowseEndpoints(router);
    addLibraryEndpoints(router);
    addMessageEndpoints(router);
    addAccountEndpoints(router);
    addUploadEndpoint(router);
    addReleaseEndpoint(router);
    router.refuseOtherMethods();
    addSocialSignInPages(router);
    addMediaFiles(router);
    addWebsitePages(router);
    addPlayerPage(router);
}

void DevService::start()
{
    const auto &options = m_backend->options;
    if (options.port == 0) {
        m_port = m_server->bind_to_any_port(options.host);
    } else {
        m_port = m_server->bind_to_port(options.host, options.port) ? options.port : -1;
    }
    if (m_port <= 0)
        throw std::runtime_error("Cannot listen on " + options.host + " port " + std::to_string(options.port)
            + " (is another program using it?)");
    // Listening again on a listening socket only changes the length of its queue.
    if (m_listenSocket != INVALID_SOCKET && ::listen(m_listenSocket, listenBacklog) != 0)
        std::cerr << "warning: the queue of pending connections stays short" << std::endl;
    m_backend->views.setBaseUrl("http://" + urlHost(options.host) + ":" + std::to_string(m_port));
    auto ended = std::make_shared<std::atomic<bool>>(false);
    m_thread = std::thread([this, ended] {
        m_server->listen_after_bind();
        *ended = true;
    });
    // stop() ends only a server that has begun to run: one stopped before its
    // thread got going would keep waiting for connections, and stop() for it.
    while (!m_server->is_running() && !*ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void DevService::stop()
{
    if (m_server)
        m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}
