#pragma once

#include "BenchProcesses.h"
#include "VirtualDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace bench {

/// The development service with its demo data, in `data`, else the
/// benchmarks' data folder (VORSAI_BENCH_DATA, else bench-data beside the
/// programs, kept between runs), started with `arguments` besides; nothing,
/// saying why, when it did not start.
inline std::unique_ptr<DevService> startDemoService(QString data = {}, const QStringList &arguments = {})
{
    const QString dir = QCoreApplication::applicationDirPath();
    if (data.isEmpty())
        data = qEnvironmentVariable("VORSAI_BENCH_DATA", dir + QStringLiteral("/bench-data"));
    auto service = std::make_unique<DevService>(
        dir + QStringLiteral("/../devservice/vorsai-devservice"), data, arguments);
    if (service->baseUrl().isValid())
        return service;
    std::fprintf(
        stderr, "The development service did not start (see %s/bench-service.log).\n", qPrintable(data));
    return nullptr;
}

/// What the benchmarks that start the application share: a display (the one
/// in DISPLAY, else a private Xvfb), the development service with its demo
/// data, and a stored session of the demo account, so that the application
/// starts signed in. Children find the programs built next to this one.
class AppWorld
{
public:
    /// Prints why and returns nothing when something could not be set up.
    /// The service keeps its data in `serviceData` when given (see startDemoService).
    static std::unique_ptr<AppWorld> start(const QString &serviceData = {})
    {
        auto world = std::unique_ptr<AppWorld>(new AppWorld);
        if (qEnvironmentVariableIsEmpty("DISPLAY") && !world->m_display.start()) {
            std::fprintf(stderr, "No display: %s\n", qPrintable(world->m_display.error()));
            return nullptr;
        }
        world->m_service = startDemoService(serviceData);
        if (!world->m_service)
            return nullptr;
        QProcess signIn;
        signIn.setProcessEnvironment(world->environmentWith(world->m_session.path()));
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
    /// The service has not ended since it started.
    [[nodiscard]] bool serviceRunning() const { return m_service->running(); }
    [[nodiscard]] QString program(const char *name) const
    {
        return QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(name);
    }
    /// The arguments that point the application at the service.
    [[nodiscard]] QStringList appArguments() const { return { QStringLiteral("--base-url"), baseUrl() }; }

    /// The children's environment: the display, silent audio, no session bus
    /// (the session is kept in a file, the same on every run), a runtime
    /// folder of the benchmark's own (an instance of the application running
    /// elsewhere would take a start over), and a configuration folder of its
    /// own, empty or holding only the stored session: nothing one run
    /// remembers (the window's place, the section, the queue, where a track
    /// was left) carries over into the next. The picture cache is shared, so
    /// after the first run covers come from the disk.
    [[nodiscard]] QProcessEnvironment environment(bool signedIn)
    {
        const QTemporaryDir &configuration
            = *m_configurations.emplace_back(std::make_unique<QTemporaryDir>());
        if (signedIn)
            copyFolder(m_session.path(), configuration.path());
        return environmentWith(configuration.path());
    }

private:
    AppWorld() = default;

    [[nodiscard]] QProcessEnvironment environmentWith(const QString &configuration) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("VORSAI_AUDIO_OUTPUT"), QStringLiteral("null"));
        environment.insert(
            QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_cache.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_cache.path());
        return environment;
    }

    static void copyFolder(const QString &from, const QString &to)
    {
        QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString copy = to + file.mid(from.size());
            QDir().mkpath(QFileInfo(copy).path());
            QFile::copy(file, copy);
        }
    }

    VirtualDisplay m_display;
    std::unique_ptr<DevService> m_service;
    /// The configuration folder the demo account signed in with.
    QTemporaryDir m_session;
    std::vector<std::unique_ptr<QTemporaryDir>> m_configurations;
    QTemporaryDir m_cache;
    QTemporaryDir m_runtime;
};

} // namespace bench
