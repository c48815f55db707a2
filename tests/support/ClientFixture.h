#pragma once

#include "FakeService.h"
#include "MemoryTokenBackend.h"
#include "api/Api.h"
#include "session/FileTokenBackend.h"
#include "session/Session.h"
#include "session/SessionStore.h"
#include "ui/ScreenContext.h"

#include <QTemporaryDir>
#include <memory>

/// A session store for tests: its vault is `vault`, kept in memory (the store
/// takes it over), and its file lives in `folder`.
inline SessionStore *storeForTests(MemoryTokenBackend *vault, const QTemporaryDir &folder)
{
    return new SessionStore(std::unique_ptr<TokenBackend>(vault),
        std::make_unique<FileTokenBackend>(folder.filePath(QStringLiteral("session.json"))));
}

/// @brief What a sign-in works with: the FakeService, a client of it, a
/// session store whose vault the test can read and make fail, the session
/// over both, and a screens' context that offers the client and the session.
struct ClientFixture
{
    ClientFixture()
    {
        context.setApi(&api);
        context.setSession(&session);
    }

    FakeService service;
    Api api { service.baseUrl() };
    QTemporaryDir folder;
    MemoryTokenBackend *vault = new MemoryTokenBackend;
    std::unique_ptr<SessionStore> store { storeForTests(vault, folder) };
    Session session { &api, store.get() };
    ScreenContext context;
};
