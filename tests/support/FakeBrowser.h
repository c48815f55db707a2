#pragma once

#include "platform/UrlLauncher.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

/// @brief Stands in for the system's browser: it records every address the
/// application opens, and after a sign-in start address it plays the browser
/// that the service sends back: it requests each target of `script` from the
/// callback server named in the address, over a real socket, one after the
/// other, and records what each got.
class FakeBrowser : public UrlLauncher
{
    Q_OBJECT

public:
    struct Visit
    {
        /// "?code=abc": the callback address with that query; "/favicon.ico":
        /// that path on the callback's host and port.
        QString target;
        bool answered = false;
        int status = 0; ///< 0 when no answer came (nothing listening)
        // Empty initialisers let Visit { target } leave them out without a
        // -Wextra warning.
        QByteArray contentType {};
        QByteArray body {};
    };

    explicit FakeBrowser(QObject *parent = nullptr);

    /// What openUrl() reports for a web address.
    bool opens = true;
    /// Requests made after a start address has been opened (targets as in Visit).
    QStringList script;
    /// The addresses that passed the launcher's check, in order.
    QList<QUrl> opened;
    QList<Visit> visits;

    /// The `callback` parameter of the last address opened.
    [[nodiscard]] QUrl callbackAddress() const;
    /// Spins the event loop until every target of the script has been visited.
    bool waitForVisits(int timeoutMs = 5000);
    /// Requests `target` from the callback server now and waits for the end.
    Visit visit(const QString &target, int timeoutMs = 5000);

protected:
    bool launch(const QUrl &url) override;

private:
    void visitNext();
    void request(const QString &target, std::function<void(Visit)> done);

    QNetworkAccessManager m_network;
    qsizetype m_next = 0;
};
