/*
 * Turns command line options and environment variables into checked settings, or into a sentence
 * telling why one is refused. Each public reader gets its raw text from givenSetting(), where the
 * command line beats the environment. Addresses and the domain then pass through a parser, and a
 * built-in default takes the same path as given text; the language is handed on unchecked. Nothing
 * is kept between calls, so the result depends only on the arguments and environment passed in.
 */
#include "config/Settings.h"

#include <QHostAddress>
#include <optional>

namespace settings {
namespace {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

/// Checks the address of a web origin the application talks to, named `what`
/// in the refusal ("The service address ...").
std::variant<QUrl, QString> parseOrigin(const QString &text, const QString &what)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString shown = text.trimmed();
    // Text without a scheme, such as "vorsai.com", parses as a relative path with an empty host
    // and is refused here.
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("The %1 \"%2\" is not a valid address.").arg(what, shown);
    if ((!url.path().isEmpty() && url.path() != QLatin1String("/")) || url.hasQuery() || url.hasFragment()
        || !url.userInfo().isEmpty())
        return QStringLiteral("The %1 \"%2\" must be a scheme and a host only, without a path.")
            .arg(what, shown);
    const QString scheme = url.scheme();
    const bool secure = scheme == QLatin1String("https");
    const bool localPlain = scheme == QLatin1String("http") && isLoopbackHost(url.host());
    if (!secure && !localPlain)
        return QStringLiteral("The %1 \"%2\" must use https (plain http is allowed only on "
                              "this computer: 127.0.0.1, ::1 or localhost).")
            .arg(what, shown);
    // Drops a lone "/", so both spellings of an origin give the same address; a port stays.
    QUrl address = url;
    address.setPath(QString());
    return address;
}

/// What the command line ("--option X" or "--option=X"), else the environment
/// variable, gives for one setting: its text, nothing when neither gives one
/// (a blank variable gives none), or the refusal of an option without a value.
std::variant<std::optional<QString>, QString> givenSetting(const QStringList &arguments,
    const QProcessEnvironment &environment, const QString &option, const QString &variable)
{
    // Index 0 is the program's name. The first match wins; a repeated option is ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option) {
            if (i + 1 >= arguments.size())
                return QStringLiteral("The option %1 needs a value.").arg(option);
            // The next argument is taken whatever it looks like: "--language --base-url" gives the
            // language "--base-url".
            return std::optional(arguments[i + 1]);
        }
        // "--base-url=" gives an empty text that still counts as given: neither the variable nor
        // the default replaces it, and the parser refuses it.
        if (arguments[i].startsWith(option + QLatin1Char('=')))
            return std::optional(arguments[i].mid(option.size() + 1));
    }
    const QString fromEnvironment = environment.value(variable);
    if (!fromEnvironment.trimmed().isEmpty())
        return std::optional(fromEnvironment);
    return std::optional<QString>();
}

/// A host name in lower case (index 0), or the reason it is refused (index 1).
std::variant<QString, QString> parseDomain(const QString &text)
{
    const QString domain = text.trimmed().toLower();
    QUrl probe;
    probe.setScheme(QStringLiteral("https"));
    probe.setHost(domain, QUrl::StrictMode);
    // The host must come back from QUrl unchanged; "soundcloud.com/x" fails, as a slash cannot
    // stand in a host.
    if (domain.isEmpty() || !probe.isValid() || probe.host() != domain)
        return std::variant<QString, QString>(std::in_place_index<1>,
            QStringLiteral("The SoundCloud domain \"%1\" is not a host name.").arg(text.trimmed()));
    // Both alternatives are QString, so only the index tells a domain from a refusal.
    return std::variant<QString, QString>(std::in_place_index<0>, domain);
}

} // namespace

std::variant<QUrl, QString> parseBaseUrl(const QString &text)
{
    return parseOrigin(text, QStringLiteral("service address"));
}

std::variant<QUrl, QString> baseUrlFrom(const QStringList &arguments, const QProcessEnvironment &environment)
{
    const auto given = givenSetting(
        arguments, environment, QStringLiteral("--base-url"), QStringLiteral("VORSAI_BASE_URL"));
    if (const QString *refusal = std::get_if<QString>(&given))
        return *refusal;
    return parseBaseUrl(std::get<0>(given).value_or(QString::fromLatin1(defaultBaseUrl)));
}

std::variant<std::optional<QString>, QString> languageFrom(
    const QStringList &arguments, const QProcessEnvironment &environment)
{
    return givenSetting(
        arguments, environment, QStringLiteral("--language"), QStringLiteral("VORSAI_LANGUAGE"));
}

std::variant<SoundCloud, QString> soundCloudFrom(
    const QStringList &arguments, const QProcessEnvironment &environment)
{
    const auto domainText = givenSetting(arguments, environment, QStringLiteral("--soundcloud-domain"),
        QStringLiteral("VORSAI_SOUNDCLOUD_DOMAIN"));
    if (const QString *refusal = std::get_if<1>(&domainText))
        return *refusal;
    const auto domain
        = parseDomain(std::get<0>(domainText).value_or(QString::fromLatin1(defaultSoundCloudDomain)));
    if (domain.index() == 1)
        return std::get<1>(domain);

    // Reached only with a good domain: when both settings are wrong, the domain's refusal is the
    // one reported.
    const auto playerText = givenSetting(arguments, environment, QStringLiteral("--soundcloud-player-url"),
        QStringLiteral("VORSAI_SOUNDCLOUD_PLAYER_URL"));
    if (const QString *refusal = std::get_if<1>(&playerText))
        return *refusal;
    const auto playerUrl
        = parseOrigin(std::get<0>(playerText).value_or(QString::fromLatin1(defaultSoundCloudPlayerUrl)),
            QStringLiteral("SoundCloud player address"));
    if (const QString *refusal = std::get_if<QString>(&playerUrl))
        return *refusal;
    return SoundCloud { std::get<0>(domain), std::get<QUrl>(playerUrl) };
}

} // namespace settings
