#pragma once

#include "Options.h"

#include <memory>
#include <string>
#include <thread>

struct Backend;
class ApiRouter;
namespace httplib {
class Server;
}

/// The running service: the data folder opened (and filled with demo content
/// the first time), the API and media served on the configured address.
class DevService
{
public:
    explicit DevService(const Options &options);
    DevService(const DevService &) = delete;
    DevService &operator=(const DevService &) = delete;
    ~DevService();

    /// Binds the address and starts serving on a thread of its own; throws
    /// when the address cannot be bound.
    void start();
    void stop();

    [[nodiscard]] int port() const { return m_port; }
    /// "http://127.0.0.1:PORT": where clients reach the service; every address in answers starts with it.
    [[nodiscard]] const std::string &baseUrl() const;
    [[nodiscard]] Backend &backend() { return *m_backend; }

private:
    void configure();

    std::unique_ptr<Backend> m_backend;
    std::unique_ptr<httplib::Server> m_server;
    std::unique_ptr<ApiRouter> m_router; ///< its handlers live in the server
    std::thread m_thread;
    int m_port = 0;
    int m_listenSocket = -1; ///< the listening socket, caught while the server binds
};
