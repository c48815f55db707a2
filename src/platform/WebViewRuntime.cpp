#include "WebViewRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

namespace webview {
namespace {

bool prepared = false;

constexpr char helperName[] = "QtWebEngineProcess";

/// Where Qt WebEngine looks for the program that runs its pages, in its own
/// order: the environment, beside the application, then Qt's own folder.
QString helperPath()
{
    const QString fromEnvironment = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString name = QString::fromLatin1(helperName);
    const QString besideApplication = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo(besideApplication).isExecutable())
        return besideApplication;
    return QDir(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)).filePath(name);
}

/// Chromium ends the whole process when it is asked to start its sandbox for
/// root, so a view must not even be tried then unless the sandbox is off.
bool sandboxRefusesUser()
{
    if (::geteuid() != 0)
        return false;
    if (qEnvironmentVariableIntValue("QTWEBENGINE_DISABLE_SANDBOX") != 0)
        return false;
    const QString noSandbox = QStringLiteral("--no-sandbox");
    return !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(u' ').contains(noSandbox)
        && !QCoreApplication::arguments().contains(noSandbox);
}

} // namespace

void prepare()
{
    QtWebEngineQuick::initialize();
    prepared = true;
}

QString unavailableReason()
{
    if (!prepared)
        return QCoreApplication::translate(
            "webview", "Qt WebEngine was not set up when the application started.");
    if (!QFileInfo(helperPath()).isExecutable())
        return QCoreApplication::translate(
            "webview", "Qt WebEngine is not installed: its page process (QtWebEngineProcess) is missing.");
    if (sandboxRefusesUser())
        return QCoreApplication::translate(
            "webview", "Qt WebEngine cannot start its sandbox for the system administrator (root).");
    return {};
}

std::optional<QString> runtimeVersion()
{
    if (!unavailableReason().isEmpty())
        return std::nullopt;
    return QString::fromLatin1(qWebEngineChromiumVersion());
}

} // namespace webview
