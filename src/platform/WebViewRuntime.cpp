#include "platform/WebViewRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QQuickWindow>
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

/// The Chromium version, read from the web engine's library. The library is
/// loaded here, when a view is about to start, and not linked: linked, it held
/// 17 MiB of memory in every session, though most sessions show no web page.
std::optional<QString> chromiumVersion()
{
    QLibrary library(QStringLiteral("Qt6WebEngineCore"), QT_VERSION_MAJOR);
    if (!library.load())
        return std::nullopt;
    // `const char *qWebEngineChromiumVersion() noexcept`, a C++ function: its
    // name as the Itanium C++ ABI spells it.
    using Version = const char *(*)();
    const auto version = reinterpret_cast<Version>(library.resolve("_Z25qWebEngineChromiumVersionv"));
    if (!version)
        return std::nullopt;
    return QString::fromLatin1(version());
}

/// Why no view can start, before the library is looked for; empty when none.
QString setUpRefusal()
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

} // namespace

void prepare()
{
    // What the web engine asks of an application that loads it later through
    // its QML module: contexts that share their resources with the one it
    // makes, and OpenGL for the scene graph, both set before the application
    // object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A graphics interface the engine can share textures with, chosen
    // already, is kept.
    using Api = QSGRendererInterface::GraphicsApi;
    const Api chosen = QQuickWindow::graphicsApi();
    if (chosen != Api::OpenGL && chosen != Api::Vulkan && chosen != Api::Metal && chosen != Api::Direct3D11)
        QQuickWindow::setGraphicsApi(Api::OpenGL);
    prepared = true;
}

QString unavailableReason()
{
    if (QString refusal = setUpRefusal(); !refusal.isEmpty())
        return refusal;
    if (!chromiumVersion())
        return QCoreApplication::translate(
            "webview", "Qt WebEngine is not installed: its library could not be loaded.");
    return {};
}

std::optional<QString> runtimeVersion()
{
    if (!setUpRefusal().isEmpty())
        return std::nullopt;
    return chromiumVersion();
}

} // namespace webview
