#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <variant>

namespace settings {

/// The application's own version, compared against the service's latest
/// release: the project's version in CMake, its one source.
inline constexpr char applicationVersion[] = VORSAI_VERSION;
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

/// SoundCloud's web domain: a track whose outside address is on it, or on one
/// of its sub-domains, plays in SoundCloud's embeddable player.
inline constexpr char defaultSoundCloudDomain[] = "soundcloud.com";
/// The address of SoundCloud's embeddable player (its page is `/player/`).
inline constexpr char defaultSoundCloudPlayerUrl[] = "https://w.soundcloud.com";

/// Where SoundCloud tracks are recognised and played.
struct SoundCloud
{
    /// A host name in lower case.
    QString domain;
    /// A scheme and a host, without a trailing slash.
    QUrl playerUrl;
};

/// The language of the texts from `--language` ("--language de" or
/// "--language=de"), else VORSAI_LANGUAGE: its code, nothing when neither
/// gives one (the preferences' choice holds then), or the refusal of an
/// option without a value.
[[nodiscard]] std::variant<std::optional<QString>, QString> languageFrom(
    const QStringList &arguments, const QProcessEnvironment &environment);

/// SoundCloud's places from `--soundcloud-domain` and `--soundcloud-player-url`
/// (each as "--option X" or "--option=X"), else VORSAI_SOUNDCLOUD_DOMAIN and
/// VORSAI_SOUNDCLOUD_PLAYER_URL, else the defaults. The domain must be a host
/// name; the player address is held to the rule of the service address (https,
/// or plain http on this computer), so a development service can stand in for
/// it. Yields the settings, or the reason one is refused.
[[nodiscard]] std::variant<SoundCloud, QString> soundCloudFrom(
    const QStringList &arguments, const QProcessEnvironment &environment);

} // namespace settings
