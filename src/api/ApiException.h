#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

/// @brief The service answered, but not with success: a refusal (status outside
/// 200–299 with a JSON object) or an answer that is not a JSON object.
///
/// `what()` is the message exactly, with no prefix and no status: screens show it
/// as it stands. A status of 0 marks an upload that failed on this side before
/// the service answered.
class ApiException : public std::exception
{
public:
    ApiException(int statusCode, QString message)
        : m_statusCode(statusCode)
        , m_message(std::move(message))
        , m_what(m_message.toUtf8())
    { }

    [[nodiscard]] int statusCode() const noexcept { return m_statusCode; }
    [[nodiscard]] const QString &message() const noexcept { return m_message; }
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_statusCode;
    QString m_message;
    QByteArray m_what;
};

/// @brief The request never got an HTTP answer (no connection, name lookup,
/// TLS, connection reset), or the answer broke off. Carries words a person
/// can act on; the network layer's own reason is in the log.
class TransportError : public std::exception
{
public:
    explicit TransportError(QString message)
        : m_message(std::move(message))
        , m_what(m_message.toUtf8())
    { }

    [[nodiscard]] const QString &message() const noexcept { return m_message; }
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

/// The text any screen shows for a failure: the service's message for an
/// ApiException, the plain words of a TransportError, and the
/// exception's own text otherwise.
[[nodiscard]] QString errorText(const std::exception &error);
