// Mesa's shader cache is turned off where the cache folder is full or cannot
// be written to, before the first window starts its graphics: Mesa ends the
// process with SIGBUS when the file system cannot back a page of its index.
// A full file system is stood for by /proc, which has no room at all.

#include "ApplicationProcess.h"
#include "LogLines.h"
#include "WrittenFile.h"
#include "app/Application.h"
#include "platform/ShaderCache.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <optional>

// The application also runs inside this executable, and a static QML plugin is linked in only when
// something refers to it.
Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

namespace {

constexpr char disable[] = "MESA_SHADER_CACHE_DISABLE";
constexpr char mesaFolder[] = "MESA_SHADER_CACHE_DIR";
constexpr char cacheHome[] = "XDG_CACHE_HOME";
const QString noRoom = QStringLiteral("/proc/vorsai-cache");

/// An environment variable set to `value` (unset for nothing) while it lives.
class Variable
{
public:
    Variable(const char *name, const std::optional<QString> &value)
        : m_name(name)
    {
        // The old value is read before the new one replaces it. If there was none, m_previous
        // stays empty and the destructor unsets the variable again.
        if (qEnvironmentVariableIsSet(name))
            m_previous = qEnvironmentVariable(name);
        set(value);
    }
    ~Variable() { set(m_previous); }
    // A copy would put the old value back a second time, perhaps over a newer one.
    Variable(const Variable &) = delete;
    Variable &operator=(const Variable &) = delete;

private:
    void set(const std::optional<QString> &value) const
    {
        if (value)
            qputenv(m_name, value->toUtf8());
        else
            qunsetenv(m_name);
    }

    // Only the pointer is kept, so the name must outlive this object, as the constants above do.
    const char *m_name;
    std::optional<QString> m_previous;
};

// Keeps an unset variable (nothing) apart from one set to an empty value.
std::optional<QString> variable(const char *name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name)) : std::nullopt;
}

} // namespace

// QTest stores table cells by their meta-type, so the optional must be declared as one, and the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestShaderCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void problemWith_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("usable");
        QTest::newRow("a folder with room") << m_folder.path() << true;
        // None of the three levels exists. That is no problem by itself, as long as they can be
        // made.
        QTest::newRow("a folder still to be made")
            << m_folder.filePath(QStringLiteral("not/made/yet")) << true;
        QTest::newRow("a file in its place") << m_file << false;
        QTest::newRow("a folder still to be made under a file") << m_file + QStringLiteral("/cache") << false;
        QTest::newRow("a file system with no room") << noRoom << false;
    }
    void problemWith()
    {
        QFETCH(QString, folder);
        QFETCH(bool, usable);
        const std::optional<QString> problem = shadercache::problemWith(folder);
        // A usable folder must give no problem and an unusable one must give some, so the two
        // flags have to differ.
        QVERIFY2(problem.has_value() != usable, qPrintable(problem.value_or(QStringLiteral("no problem"))));
    }

    void turnedOffOnce_data()
    {
        QTest::addColumn<std::optional<QString>>("home");
        QTest::addColumn<std::optional<QString>>("mesaChoice");
        QTest::addColumn<std::optional<QString>>("disabledBefore");
        QTest::addColumn<std::optional<QString>>("disabledAfter");
        QTest::addColumn<int>("lines");

        const std::optional<QString> none;
        const std::optional<QString> on = QStringLiteral("true");
        QTest::newRow("room") << std::optional(m_folder.path()) << none << none << none << 0;
        QTest::newRow("no room") << std::optional(noRoom) << none << none << on << 1;
        QTest::newRow("a file in its place") << std::optional(m_file) << none << none << on << 1;
        // Mesa's own folder is the one that counts when it is set: the cache home has no room
        // here, yet the cache stays on. The next row is the reverse.
        QTest::newRow("Mesa's own folder, with room")
            << std::optional(noRoom) << std::optional(m_folder.path()) << none << none << 0;
        QTest::newRow("Mesa's own folder, a file")
            << std::optional(m_folder.path()) << std::optional(m_file) << none << on << 1;
        // A value already in the variable is left alone and nothing is logged, although the cache
        // home has no room.
        QTest::newRow("the user wants the cache")
            << std::optional(noRoom) << none << std::optional(QStringLiteral("false"))
            << std::optional(QStringLiteral("false")) << 0;
    }
    void turnedOffOnce()
    {
        QFETCH(std::optional<QString>, home);
        QFETCH(std::optional<QString>, mesaChoice);
        QFETCH(std::optional<QString>, disabledBefore);
        QFETCH(std::optional<QString>, disabledAfter);
        QFETCH(int, lines);
        // These guards are named so that they last until the function ends; then they restore the
        // environment in reverse order, and no row affects the next.
        const Variable cache(cacheHome, home);
        const Variable folder(mesaFolder, mesaChoice);
        const Variable disabled(disable, disabledBefore);
        const LogLines log("vorsai.platform");

        shadercache::turnOffWhereItCannotBeKept();
        // The second call must change and log nothing more: "no room" expects one warning after
        // both calls, not two.
        shadercache::turnOffWhereItCannotBeKept();

        QCOMPARE(variable(disable), disabledAfter);
        QCOMPARE(log.lines(QtWarningMsg).size(), lines);
    }

    // The application's own start: the cache is off before the window comes.
    void applicationStartsWithoutTheCache()
    {
        const testing::ApplicationHome home;
        QProcessEnvironment environment = home.environment();
        // A plain file cannot hold a cache. The two Mesa variables are removed because values
        // inherited from outside would decide the matter instead.
        environment.insert(QString::fromLatin1(cacheHome), m_file);
        environment.remove(QString::fromLatin1(disable));
        environment.remove(QString::fromLatin1(mesaFolder));
        QProcess app;
        testing::startApplication(app, environment, { QStringLiteral("--quit-after-first-frame") });
        QVERIFY(app.waitForFinished(120'000));
        const QString errors = QString::fromLocal8Bit(app.readAllStandardError());
        // A process ended by a signal such as SIGBUS reports CrashExit, so this is checked before
        // the exit code, which means nothing after a crash.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        QVERIFY(app.readAllStandardOutput().contains("first frame shown\n"));
        QCOMPARE(errors.count(QLatin1String("shader cache is off")), 1);
    }

private:
    // Must stay above m_file, whose initialiser asks this folder for a path; members are
    // initialised in the order of their declaration.
    QTemporaryDir m_folder;
    const QString m_file = testing::writeFile(m_folder.filePath(QStringLiteral("a-file")), "not a folder");
};

int main(int argc, char *argv[])
{
    // The same executable can be the application or the test. This is decided before a
    // QCoreApplication is made, since a process may hold only one at a time.
    if (testing::runsTheApplicationHere())
        return application::run(argc, argv);
    QCoreApplication application(argc, argv);
    TestShaderCache test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shader_cache.moc"
