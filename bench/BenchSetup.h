#pragma once

#include "BenchProcesses.h"
#include "VirtualDisplay.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>

namespace bench {

/// What the benchmarks that start the application share: a display (the one
/// in DISPLAY, else a private Xvfb), the development service with its demo
/// data, and a stored session of the demo account, so that the application
/// starts signed in. Children find the programs built next to this one.
class AppWorld
{
public:
    /// Prints why and returns nothing when something could not be set up.
    static std::unique_ptr<AppWorld> start()
    {
        auto world = std::unique_ptr<AppWorld>(new AppWorld);
        if (qEnvironmentVariableIsEmpty("DISPLAY") && !world->m_display.start()) {
            std::fprintf(stderr, "No display: %s\n", qPrintable(world->m_display.error()));
            return nullptr;
        }
        const QString dir = QCoreApplication::applicationDirPath();
        const QString data = qEnvironmentVariable("VORSAI_BENCH_DATA", dir + QStringLiteral("/bench-data"));
        world->m_service
            = std::make_unique<DevService>(dir + QStringLiteral("/../devservice/vorsai-devservice"), data);
        if (!world->m_service->baseUrl().isValid()) {
            std::fprintf(stderr, "The development service did not start (see %s/bench-service.log).\n",
                qPrintable(data));
            return nullptr;
        }
        QProcess signIn;
        signIn.setProcessEnvironment(world->environment(true));
        signIn.start(world->program("app_probe"),
            { QStringLiteral("--sign-in"), world->baseUrl(), QStringLiteral("demo"),
                QStringLiteral("vorsai-demo") });
        if (!signIn.waitForFinished(60000) || signIn.exitCode() != 0) {
            std::fprintf(stderr, "The demo account could not sign in: %s\n",
                signIn.readAllStandardError().constData());
            return nullptr;
        }
        return world;
    }

    [[nodiscard]] QString baseUrl() const { return m_service->baseUrl().toString(QUrl::StripTrailingSlash); }
    [[nodiscard]] QString program(const char *name) const
    {
        return QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(name);
    }
    /// The arguments that point the application at the service.
    [[nodiscard]] QStringList appArguments() const { return { QStringLiteral("--base-url"), baseUrl() }; }

    /// The children's environment: the display, silent audio, no session bus
    /// (the session is kept in a file, the same on every run), and a
    /// configuration folder with or without the stored session. The picture
    /// cache is shared, so after the first run covers come from the disk.
    [[nodiscard]] QProcessEnvironment environment(bool signedIn) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("VORSAI_AUDIO_OUTPUT"), QStringLiteral("null"));
        environment.insert(
            QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), (signedIn ? m_signedIn : m_signedOut).path());
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_cache.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_cache.path());
        return environment;
    }

private:
    AppWorld() = default;

    VirtualDisplay m_display;
    std::unique_ptr<DevService> m_service;
    QTemporaryDir m_signedIn;
    QTemporaryDir m_signedOut;
    QTemporaryDir m_cache;
};

} // namespace bench
