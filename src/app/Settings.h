#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <variant>

namespace settings {

/// The application's own version, compared against the service's latest release.
inline constexpr char applicationVersion[] = "1.8.0";
/// The service the application talks to unless told otherwise.
inline constexpr char defaultBaseUrl[] = "https://vorsai.com";

/// Checks a service address: https with a host and no path, or plain http on a
/// loopback host (the local development service). Tokens never travel in the
/// clear to another host. Yields the address without a trailing slash, or the
/// reason it is refused.
[[nodiscard]] std::variant<QUrl, QString> parseBaseUrl(const QString &text);

/// The base address from `--base-url` (either "--base-url X" or
/// "--base-url=X"), else VORSAI_BASE_URL, else the default; checked as above.
[[nodiscard]] std::variant<QUrl, QString> baseUrlFrom(
    const QStringList &arguments, const QProcessEnvironment &environment);

} // namespace settings
