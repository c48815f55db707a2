/*
 * Makes the random path a browser sign-in comes back to and the page shown there, and turns the
 * address that came back into a one-time code or an exception. The functions share no state, so a
 * caller has to keep the path it was given to recognise the browser's return.
 */
#include "ui/signin/SocialSignIn.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <optional>
#include <stdexcept>

namespace social {
namespace {

/// The first value of `name` in the address's query, decoded as browsers
/// encode forms: percent escapes in UTF-8, "+" for a space.
std::optional<QString> queryValue(const QUrl &address, QStringView name)
{
    const auto decode
        = [](QByteArray encoded) { return QUrl::fromPercentEncoding(encoded.replace('+', ' ')); };
    // The query is split while still encoded and its parts are decoded afterwards, so an escaped
    // "%26" inside a value cannot be taken for a separator.
    const QByteArray query = address.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray &pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (decode(pair.left(equals)) == name)
            return equals < 0 ? QString() : decode(pair.mid(equals + 1));
    }
    return std::nullopt;
}

} // namespace

QString newCallbackPath()
{
    QByteArray secret(16, Qt::Uninitialized);
    // The range is counted in 32-bit words: 16 bytes are 4 of them, and in hex they become 32
    // characters.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(secret.data()), secret.size() / 4);
    return QString::fromLatin1(callbackPrefix) + QString::fromLatin1(secret.toHex());
}

QByteArray callbackPage()
{
    return QByteArrayLiteral(
        "<!doctype html><html><body "
        "style=\"background:#090d13;color:white;font-family:Arial;text-align:center;"
        "padding-top:80px\"><h2>Vorsai</h2><p>Sign-in complete. You can return to the Windows app.</p>"
        "<script>window.close();</script></body></html>");
}

QString codeFrom(const QUrl &callback)
{
    const QString error = queryValue(callback, u"error").value_or(QString());
    if (!error.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("SocialSignIn", "Social login failed: %1").arg(error).toStdString());
    // The first value counts even when it is empty: "code=&code=abc" throws.
    const QString code = queryValue(callback, u"code").value_or(QString());
    if (code.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("SocialSignIn", "The social login did not return a valid code.")
                .toStdString());
    return code;
}

} // namespace social
