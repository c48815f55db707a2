#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

/// The parts of a sign-in through the browser that do not depend on the
/// screen: where the browser comes back to, what it is shown, what the
/// address it comes back with means.
namespace social {

/// Where the service's return addresses begin, on the loopback server.
inline constexpr char callbackPrefix[] = "/oauth/callback/";

/// A new path for the service to send the browser back to: the prefix and
/// 128 random bits. Another program on this computer can find the loopback
/// port, but not this path, so it cannot hand in a code of its own (which
/// would sign the user in to an account of its choosing).
[[nodiscard]] QString newCallbackPath();

/// The page the browser shows when it has been sent back, whatever the
/// sign-in's outcome: it closes itself where the browser allows it.
[[nodiscard]] QByteArray callbackPage();

/// The one-time code that the callback address `callback` carries. Throws
/// std::runtime_error with the text for the user when the address carries a
/// non-empty `error` (which wins over a code) or no code at all.
[[nodiscard]] QString codeFrom(const QUrl &callback);

} // namespace social
