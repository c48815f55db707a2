#pragma once

#include <cstddef>
#include <httplib.h>

/// cpp-httplib's server, with the connections run by the service itself.
///
/// The library reads a request line and each header line to its end however
/// long it grows, and keeps a connection open after an answer sent before the
/// request body was read, reading the unread body as the next request. Here
/// the request line and the header block are read within fixed bounds (past
/// them the client gets 400 or 431 and the connection is closed), and a
/// connection whose request body was not read to its end, such as one refused
/// on its announced length, is answered with "Connection: close" and closed.
///
/// The server keeps the post-routing handler for itself.
class HttpServer : public httplib::Server
{
public:
    /// The longest request line, its line break included.
    static constexpr std::size_t maxRequestLine = 8 * 1024;
    /// The longest header block after the request line, up to and including
    /// the empty line that ends it.
    static constexpr std::size_t maxHeaderBlock = 8 * 1024;

    HttpServer();

private:
    bool process_and_close_socket(socket_t socket) override;
};
