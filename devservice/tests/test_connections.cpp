// How the service reads requests off a connection: heads within bounds, one
// request after another on a kept-alive connection, and no byte of a body it
// did not read taken for a request of its own.

#include "TestService.h"
#include "http/HttpServer.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

/// A request that would be answered if it were read from the connection.
const std::string nextRequest = "GET /api/v1/me.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

std::string headerLines(std::size_t bytes)
{
    std::string lines;
    for (int i = 0; lines.size() < bytes; ++i)
        lines += "X-Filler-" + std::to_string(i) + ": " + std::string(40, 'f') + "\r\n";
    return lines;
}

} // namespace

// An answer sent before the body was read ends the connection: what the
// client sends next is the rest of that body, never a request of its own.
TEST(Connections, AnswerBeforeTheBodyClosesTheConnection)
{
    TestService service(TestService::quietOptions());
    const std::string hugeBody = std::to_string(190LL * 1024 * 1024);
    struct Case
    {
        const char *name;
        std::string head;
        int status;
    };
    const Case cases[] = {
        { "a JSON body announced far over its limit",
            "POST /api/v1/like.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
            "Content-Length: "
                + hugeBody + "\r\n\r\n",
            413 },
        { "an upload without a sign-in",
            "POST /api/v1/upload.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
            "Content-Type: multipart/form-data; boundary=cut\r\nContent-Length: "
                + hugeBody + "\r\n\r\n",
            401 },
        { "a chunked JSON body",
            "POST /api/v1/like.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
            "Transfer-Encoding: chunked\r\n\r\n",
            411 },
        { "a GET with a body",
            "GET /api/v1/me.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                + std::to_string(nextRequest.size()) + "\r\n\r\n",
            401 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RawConnection connection(service.service().port());
        ASSERT_TRUE(connection.connected());
        connection.send(c.head);
        const auto answer = connection.readAnswer();
        EXPECT_EQ(answer.status, c.status) << answer.head;
        EXPECT_TRUE(answer.hasHeaderLine("connection: close")) << answer.head;
        EXPECT_FALSE(answer.hasHeaderNamed("keep-alive")) << answer.head;
        EXPECT_NE(answer.body.find("\"error\""), std::string::npos) << answer.body;
        connection.send(nextRequest);
        EXPECT_TRUE(connection.closedByService()) << connection.unread();
    }
}

TEST(Connections, HeadOverItsBoundIsRefusedAndTheConnectionClosed)
{
    TestService service(TestService::quietOptions());
    const std::size_t endless = 256 * 1024;
    struct Case
    {
        const char *name;
        std::string bytes;
        int status;
    };
    const Case cases[] = {
        { "a request line without end", "GET /" + std::string(endless, 'a'), 400 },
        { "a request line one byte too long",
            "GET /" + std::string(HttpServer::maxRequestLine - 15, 'a') + " HTTP/1.1\r\n\r\n", 400 },
        { "a header line without end", "GET / HTTP/1.1\r\nX-Filler: " + std::string(endless, 'f'), 431 },
        { "header lines without end", "GET / HTTP/1.1\r\n" + headerLines(endless), 431 },
        { "a header block over the bound, ended",
            "GET / HTTP/1.1\r\n" + headerLines(HttpServer::maxHeaderBlock) + "\r\n", 431 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RawConnection connection(service.service().port());
        ASSERT_TRUE(connection.connected());
        connection.send(c.bytes);
        const auto answer = connection.readAnswer();
        EXPECT_EQ(answer.status, c.status) << answer.head;
        EXPECT_TRUE(answer.hasHeaderLine("connection: close")) << answer.head;
        EXPECT_NE(answer.body.find("\"error\""), std::string::npos) << answer.body;
        EXPECT_TRUE(connection.closedByService()) << connection.unread();
    }
}

// Requests one after another on one connection, some sent together, are each
// answered, and the connection stays open between them: after one whose body
// was read, and after one whose head fills its bounds to the byte. (The fifth
// request on a connection is its last, by cpp-httplib's keep-alive count.)
TEST(Connections, KeptAliveConnectionAnswersRequestsInTurn)
{
    TestService service(TestService::quietOptions());
    const std::string jsonBody = R"({"identity": "nobody", "password": "wrong password"})";
    const std::string login = "POST /api/v1/login.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Type: application/json\r\nContent-Length: "
        + std::to_string(jsonBody.size()) + "\r\n\r\n" + jsonBody;
    // "GET /api/v1/me.php?" + padding + " HTTP/1.1\r\n" is exactly the longest line.
    const std::string longestLine
        = "GET /api/v1/me.php?pad=" + std::string(HttpServer::maxRequestLine - 34, 'p') + " HTTP/1.1\r\n";
    ASSERT_EQ(longestLine.size(), HttpServer::maxRequestLine);
    std::string fullHeaders = "Host: 127.0.0.1\r\n";
    fullHeaders
        += "X-Filler: " + std::string(HttpServer::maxHeaderBlock - fullHeaders.size() - 14, 'f') + "\r\n\r\n";
    ASSERT_EQ(fullHeaders.size(), HttpServer::maxHeaderBlock);

    RawConnection connection(service.service().port());
    ASSERT_TRUE(connection.connected());
    const std::vector<std::pair<std::string, std::vector<int>>> rounds = {
        { login, { 401 } },
        { longestLine + fullHeaders, { 401 } },
        { login + nextRequest, { 401, 401 } },
    };
    for (const auto &[bytes, statuses] : rounds) {
        connection.send(bytes);
        for (const int status : statuses) {
            const auto answer = connection.readAnswer();
            ASSERT_EQ(answer.status, status) << bytes.substr(0, 80) << "\n" << answer.head;
            EXPECT_FALSE(answer.hasHeaderLine("connection: close")) << answer.head;
            EXPECT_TRUE(answer.hasHeaderNamed("keep-alive")) << answer.head;
        }
    }
    EXPECT_EQ(connection.unread(), "");
}
