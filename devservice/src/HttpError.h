#pragma once

#include <stdexcept>
#include <string>

/// A refusal that reaches the client as `{"error": message}` with `status`.
/// Handlers throw it from any depth; the router turns it into the answer.
class HttpError : public std::runtime_error
{
public:
    HttpError(int status, const std::string &message)
        : std::runtime_error(message)
        , m_status(status)
    { }

    [[nodiscard]] int status() const { return m_status; }

    static HttpError badRequest(const std::string &message) { return { 400, message }; }
    static HttpError unauthorized(const std::string &message) { return { 401, message }; }
    static HttpError forbidden(const std::string &message) { return { 403, message }; }
    static HttpError notFound(const std::string &message) { return { 404, message }; }
    static HttpError conflict(const std::string &message) { return { 409, message }; }
    static HttpError tooLarge(const std::string &message) { return { 413, message }; }
    static HttpError unsupportedMedia(const std::string &message) { return { 415, message }; }
    static HttpError tooManyRequests(const std::string &message) { return { 429, message }; }

private:
    int m_status;
};
