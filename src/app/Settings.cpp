/*
 * Picks the service address and checks it. The first source that gives one decides: command line,
 * then environment, then the built-in default. Each goes through the same check, and a refused
 * address is returned as an error text instead of falling back to the next source.
 */
#include "Settings.h"

#include <QHostAddress>

namespace settings {
namespace {

bool isLoopbackHost(const QString &host)
{
    // QHostAddress understands numeric addresses only and looks up no names, so localhost is
    // compared as text and other names count as not loopback.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

std::variant<QUrl, QString> parseBaseUrl(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString shown = text.trimmed();
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("The service address \"%1\" is not a valid address.").arg(shown);
    // A lone slash is accepted here and removed further down, so both spellings give the same
    // address.
    if ((!url.path().isEmpty() && url.path() != QLatin1String("/")) || url.hasQuery() || url.hasFragment()
        || !url.userInfo().isEmpty())
        return QStringLiteral("The service address \"%1\" must be a scheme and a host only, without a path.")
            .arg(shown);
    const QString scheme = url.scheme();
    const bool secure = scheme == QLatin1String("https");
    const bool localPlain = scheme == QLatin1String("http") && isLoopbackHost(url.host());
    if (!secure && !localPlain)
        return QStringLiteral("The service address \"%1\" must use https (plain http is allowed only on "
                              "this computer: 127.0.0.1, ::1 or localhost).")
            .arg(shown);
    QUrl address = url;
    address.setPath(QString());
    return address;
}

std::variant<QUrl, QString> baseUrlFrom(const QStringList &arguments, const QProcessEnvironment &environment)
{
    const QString option = QStringLiteral("--base-url");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option) {
            if (i + 1 >= arguments.size())
                return QStringLiteral("The option --base-url needs an address.");
            return parseBaseUrl(arguments[i + 1]);
        }
        // The extra 1 skips the equals sign, leaving just the address.
        if (arguments[i].startsWith(option + QLatin1Char('=')))
            return parseBaseUrl(arguments[i].mid(option.size() + 1));
    }
    const QString fromEnvironment = environment.value(QStringLiteral("VORSAI_BASE_URL"));
    // A variable that is set but blank counts as unset.
    if (!fromEnvironment.trimmed().isEmpty())
        return parseBaseUrl(fromEnvironment);
    return parseBaseUrl(QString::fromLatin1(defaultBaseUrl));
}

} // namespace settings
