// The account settings against the local development service: two-factor
// sign-in set up with a real authenticator (oathtool) reading the QR code of
// the service's own set-up answer, then signing in with a code and
// switching it off with a recovery code; a password change; and a
// deactivation that ends the session.
#include "DevServiceProcess.h"
#include "Requirements.h"
#include "ScriptedDialogs.h"
#include "TaskRunner.h"
#include "api/Api.h"
#include "api/ApiException.h"
#include "api/Endpoints.h"
#include "platform/MessageQueue.h"
#include "platform/QrCode.h"
#include "ui/ScreenContext.h"
#include "ui/account/AccountSettingsPageState.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <stdexcept>

namespace {

// Failure has a single value: an empty string comes back when the program cannot start, runs past
// 20 seconds or exits with a code other than 0. Trimming removes the line end that the tools
// print, so results compare equal to the plain text.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString totpCode(const QString &key)
{
    // `-b` has oathtool read the key as base32, the form a key has in an otpauth URI. The code
    // depends on the clock, so callers compute it right before they use it.
    return run(QStringLiteral("oathtool"), { QStringLiteral("--totp"), QStringLiteral("-b"), key });
}

/// The user with an authenticator app: the set-up dialog is answered with
/// the code the app computes from what the camera reads in the QR code.
class AuthenticatorApp : public ScriptedDialogs
{
public:
    QString shownUri;
    QString scannedUri;
    QStringList recoveryCodes;
    QString scanFolder;

    // Plays the whole path from key to code: draw the URI as a picture, read the picture back,
    // take the secret from what was read. Either `std::nullopt` return leaves two-factor sign-in
    // off, and the test's twoFactorEnabled() check then fails.
    QCoro::Task<std::optional<QString>> authenticatorCode(QString setupKey, QString uri, QString) override
    {
        shownUri = uri;
        const auto code = QrCode::encode(uri);
        const QString picture = scanFolder + QStringLiteral("/setup.png");
        if (!code || !code->toImage(3).save(picture))
            co_return std::nullopt;
        // `--raw` drops the symbol type that zbarimg otherwise prints before the data, so the
        // output parses as a URI; `-q` leaves out its summary.
        scannedUri
            = run(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), picture });
        const QString secret = QUrlQuery(QUrl(scannedUri)).queryItemValue(QStringLiteral("secret"));
        // The dialog shows the key as text beside the QR code. Someone who types it and someone
        // who scans it must end up with the same secret.
        if (secret != setupKey)
            co_return std::nullopt;
        co_return totpCode(secret);
    }

    QCoro::Task<void> showRecoveryCodes(QStringList codes) override
    {
        recoveryCodes = codes;
        co_return;
    }
};

} // namespace

class AccountDevServiceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scans;
    /// A service of its own for each test: one changes a password, another
    /// switches two-factor on and off, and each starts from the demo accounts.
    std::unique_ptr<DevServiceProcess> m_service;
    // Set by init() after the service has started. An Api takes the address when it is
    // constructed, so it has to be made after that.
    QUrl m_baseUrl;
    MessageQueue m_messages;

    // Returns a client that holds both tokens. Its parent is the test object, which frees it, so
    // callers may ignore the result when the sign-in itself is the check. It throws because
    // QVERIFY contains a plain `return` and cannot stand in a function with a result.
    Api *signedIn(const QString &identity, const QString &password, const QString &code = QString())
    {
        auto *api = new Api(m_baseUrl, this);
        const SessionTokens tokens = testing::wait(endpoints::signIn(api, identity, password, code));
        if (tokens.accessToken.isEmpty() || tokens.refreshToken.isEmpty())
            throw std::runtime_error("the service signed in without both tokens");
        api->setAccessToken(tokens.accessToken);
        api->setRefreshToken(tokens.refreshToken);
        return api;
    }

    /// A loaded page of `api`'s account that asks `dialogs`.
    std::unique_ptr<AccountSettingsPageState> page(Api *api, Dialogs *dialogs, ScreenContext &services)
    {
        // The context is filled before the state gets it, since the load works through it. The
        // state is handed pointers, so `services` and `dialogs` must outlive it; the tests declare
        // them first, and locals are destroyed in reverse order.
        services.setApi(api);
        services.setMessages(&m_messages);
        services.setDialogs(dialogs);
        auto state = std::make_unique<AccountSettingsPageState>();
        state->setContext(&services);
        testing::wait(state->loadAsync());
        return state;
    }

private Q_SLOTS:
    void initTestCase()
    {
#ifndef VORSAI_DEVSERVICE_EXECUTABLE
        VORSAI_SKIP_WITHOUT("the development service in this build");
#else
        for (const char *tool : { "oathtool", "zbarimg" }) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                VORSAI_SKIP_WITHOUT("oathtool and zbarimg (scripts/install-deps installs them)");
        }
        // The folder takes the set-up picture; without it authenticatorCode() could not save one
        // and would give no code.
        QVERIFY(m_scans.isValid());
#endif
    }
    void init()
    {
#ifdef VORSAI_DEVSERVICE_EXECUTABLE
        // The macro holds the path of the executable, so this body compiles only where it is
        // defined.
        m_service = std::make_unique<DevServiceProcess>();
        QVERIFY(m_service->start(QStringLiteral(VORSAI_DEVSERVICE_EXECUTABLE)));
        m_baseUrl = m_service->baseUrl();
#endif
    }
    void cleanup()
    {
        m_service.reset();
    }

    void twoFactorRoundWithAnAuthenticator()
    {
        const QString password = QStringLiteral("vorsai-demo");
        AuthenticatorApp app;
        app.scanFolder = m_scans.path();
        ScreenContext services;
        Api *api = signedIn(QStringLiteral("demo"), password);
        auto state = page(api, &app, services);
        // Checked before the flags, so that a failed load is reported with its own text and not as
        // a wrong flag.
        QCOMPARE(state->error(), QString());
        QVERIFY(state->hasPassword());
        QVERIFY(!state->twoFactorEnabled());

        testing::wait(state->setup2faAsync());
        QVERIFY(app.shownUri.startsWith(QStringLiteral("otpauth://totp/")));
        // The whole URI must survive the picture, including issuer, digits and period, and not
        // just the secret that the code is computed from.
        QCOMPARE(app.scannedUri, app.shownUri);
        QVERIFY2(state->twoFactorEnabled(), qPrintable(m_messages.text()));
        QVERIFY(!app.recoveryCodes.isEmpty());
        const QString key = QUrlQuery(QUrl(app.scannedUri)).queryItemValue(QStringLiteral("secret"));

        // From here on the key and the recovery codes kept by `app` are what remains of the
        // set-up; the next sign-ins start without a session.
        testing::wait(endpoints::signOut(api));
        Api signedOut(m_baseUrl);
        const auto refused = testing::failureOf<ApiException>(
            endpoints::signIn(&signedOut, QStringLiteral("demo"), password, QString()));
        // The right password without a code must fail with 401. That also gives the last sign-in
        // its meaning: it uses the same two values and succeeds.
        QVERIFY(refused);
        QCOMPARE(refused->statusCode(), 401);
        Api *again = signedIn(QStringLiteral("demo"), password, totpCode(key));

        ScriptedDialogs user;
        ScreenContext otherServices;
        auto reloaded = page(again, &user, otherServices);
        QVERIFY(reloaded->twoFactorEnabled());
        // The answers are taken in the order of the prompts: password first, then the code. A
        // recovery code is accepted where an authenticator code could stand.
        user.answers = { password, app.recoveryCodes.first() };
        testing::wait(reloaded->disable2faAsync());
        QVERIFY2(!reloaded->twoFactorEnabled(), qPrintable(m_messages.text()));
        signedIn(QStringLiteral("demo"), password);
    }

    // The service checks the current password; the new one works at once.
    void passwordChange()
    {
        ScriptedDialogs user;
        ScreenContext services;
        auto state
            = page(signedIn(QStringLiteral("demospare"), QStringLiteral("vorsai-demo")), &user, services);
        // The queue is shared by the tests of this class, so the spy starts after the page has
        // loaded and records what the two changes say.
        QSignalSpy messages(&m_messages, &MessageQueue::enqueued);
        user.answers = { QStringLiteral("not it"), QStringLiteral("a new long password") };
        testing::wait(state->changePasswordAsync());
        QCOMPARE(messages.last().first().toString(), QStringLiteral("The current password is incorrect."));
        user.answers = { QStringLiteral("vorsai-demo"), QStringLiteral("a new long password") };
        testing::wait(state->changePasswordAsync());
        QCOMPARE(messages.last().first().toString(), QStringLiteral("Password changed."));
        // Signing in with the new password is the real proof; signedIn() throws when the tokens
        // are missing.
        signedIn(QStringLiteral("demospare"), QStringLiteral("a new long password"));
    }

    // Deactivation signs out everywhere: this session's token is refused next.
    void deactivationEndsTheSession()
    {
        ScriptedDialogs user;
        ScreenContext services;
        Api *api = signedIn(QStringLiteral("demospare"), QStringLiteral("vorsai-demo"));
        auto state = page(api, &user, services);
        QSignalSpy logouts(state.get(), &AccountSettingsPageState::logoutRequested);
        user.answers = { true, QStringLiteral("vorsai-demo") };
        testing::wait(state->deactivateAsync());
        QCOMPARE(logouts.size(), 1);
        // The request goes through the Api that was signed in above, not through a new one, so the
        // refusal concerns this very session.
        const auto refused = testing::failureOf<ApiException>(endpoints::me(api));
        QVERIFY(refused);
        QCOMPARE(refused->statusCode(), 401);
    }
};

VORSAI_TEST_MAIN(AccountDevServiceTest)
#include "test_account_devservice.moc"
