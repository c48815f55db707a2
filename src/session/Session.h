#pragma once

#include "models/SessionTokens.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Api;
class SessionStore;

/// @brief The one owner of the session tokens: it restores them at start,
/// adopts those of a sign-in and clears them at sign-out. Nothing else writes
/// the client's tokens or the store.
///
/// A sign-in screen hands it the tokens of the service's answer; an answer
/// that holds no session is refused before the client or the store is touched.
class Session : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates the one session.")
    /// clear() runs: the controls that sign out show it and wait.
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)

public:
    /// What an adopted answer must carry besides an access token. The browser
    /// sign-in needs both tokens; a password sign-in may come without a
    /// refresh token (the session then lasts as long as its access token).
    enum class RefreshToken { Required, Optional };

    /// How a restore of the stored session ended.
    enum class Restored {
        /// The service accepts the session.
        Resumed,
        /// There is none, or the service refused it.
        Refused,
        /// A stored session the service gave no answer about: its check got
        /// no answer at all (no connection, no name, no reply in time), nor
        /// did the renewal that followed.
        Unreachable,
    };

    /// Writes the tokens of `api` and keeps them in `store`; owns neither.
    Session(Api *api, SessionStore *store, QObject *parent = nullptr);

    [[nodiscard]] bool signingOut() const { return m_signingOut; }

    /// Loads the stored tokens into the client and checks them with the
    /// service, trading the refresh token for new tokens once when the access
    /// token is refused. True when the service accepts the session. Never
    /// throws: a session that cannot be restored is no session.
    QCoro::Task<bool> restore();
    /// restore(), telling a session the service refused from one it could
    /// not be asked about.
    QCoro::Task<Restored> resumeStored();

    /// Takes the tokens of a sign-in: into the client, then into the store.
    /// Throws "The server did not return a valid session." for an answer
    /// without the tokens `refreshToken` asks for (the client keeps no token
    /// of it), and SessionStoreError when they could not be saved.
    QCoro::Task<> adopt(SessionTokens tokens, RefreshToken refreshToken);

    /// Ends the session: forgets the stored tokens, tells the service, then
    /// forgets the client's. The service's answer is not waited for (nor
    /// looked at): a service that does not answer keeps nobody signed in.
    /// Throws SessionStoreError, with the session kept here and at the
    /// service, when the stored tokens could not be removed. A call while
    /// one runs does nothing.
    QCoro::Task<> clear();

Q_SIGNALS:
    void signingOutChanged();

private:
    void setSigningOut(bool signingOut);
    /// Whether the service accepts the client's tokens, renewing them once.
    QCoro::Task<Restored> resume();
    void setClientTokens(const SessionTokens &tokens);

    QPointer<Api> m_api;
    QPointer<SessionStore> m_store;
    bool m_signingOut = false;
};
