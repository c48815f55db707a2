#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

/// The application's own start (application::run) in a process of its own,
/// for what only a whole process shows: how it ends, what its start does
/// before any window. The test program starts itself again with
/// `runsTheApplication` in the environment, and its main() then runs the
/// application instead of the tests.
namespace testing {

inline constexpr char runsTheApplication[] = "VORSAI_TEST_RUN_APPLICATION";

/// Whether this process was started to run the application.
inline bool runsTheApplicationHere()
{
    return qEnvironmentVariableIsSet(runsTheApplication);
}

/// @brief A home of the application's own: its configuration, cache, data
/// and runtime folders in a temporary folder, and nothing of the user who
/// runs the test (no session bus, no display), so no credential store is
/// found and the session lives in the owner-only file.
class ApplicationHome
{
public:
    ApplicationHome()
    {
        QDir().mkpath(path(QStringLiteral("runtime")));
        QFile::setPermissions(path(QStringLiteral("runtime")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    [[nodiscard]] QString path(const QString &relative) const { return m_folder.filePath(relative); }
    /// A file of the application's configuration folder (~/.config/Vorsai).
    [[nodiscard]] QString configFile(const QString &name) const
    {
        return path(QStringLiteral("config/Vorsai/") + name);
    }

    /// Offscreen, silent, over the service at `service` when one is given.
    [[nodiscard]] QProcessEnvironment environment(const QUrl &service = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY" })
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), m_folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VORSAI_AUDIO_OUTPUT"), QStringLiteral("null"));
        if (!service.isEmpty())
            environment.insert(QStringLiteral("VORSAI_BASE_URL"), QString::fromUtf8(service.toEncoded()));
        environment.insert(QString::fromLatin1(runsTheApplication), QStringLiteral("1"));
        return environment;
    }

private:
    QTemporaryDir m_folder;
};

/// Starts this program again as the application, with `environment` (a
/// home's, changed as a test needs).
inline void startApplication(
    QProcess &process, const QProcessEnvironment &environment, const QStringList &arguments = {})
{
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), arguments);
}

} // namespace testing
