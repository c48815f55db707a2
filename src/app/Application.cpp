#include "app/Application.h"

#include "app/AppLog.h"
#include "app/AppState.h"
#include "app/HeapTrimmer.h"
#include "app/MediaSession.h"
#include "app/WindowFront.h"
#include "app/WindowTray.h"
#include "config/Settings.h"
#include "config/SoundCloudSettings.h"
#include "platform/ControlAccessibility.h"
#include "platform/DesktopNotifications.h"
#include "platform/FreedMemory.h"
#include "platform/ImageCache.h"
#include "platform/MediaControls.h"
#include "platform/PasswordAccessibility.h"
#include "platform/QuitSignals.h"
#include "platform/ShaderCache.h"
#include "platform/SingleInstance.h"
#include "platform/SystemTray.h"
#include "platform/WebViewRuntime.h"
#include "player/DeferredAudioEngine.h"
#include "player/MpvAudioEngine.h"
#include "player/VorPlayer.h"
#include "session/SessionStore.h"
#include "ui/shell/FirstFrame.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QWindow>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>
#include <variant>

namespace {

/// Whether the command line holds `option` itself. Read from argv before the
/// toolkit starts, so that `--version` needs no display.
bool hasFlag(int argc, char *argv[], const char *option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

int printVersion()
{
    std::printf("vorsai %s\n", settings::applicationVersion);
    return 0;
}

/// How the C library's heap keeps freed memory; set before any thread starts.
void limitHeapGrowth()
{
    // Two heap arenas for all threads: each arena keeps its own freed memory,
    // and with one for each of the audio engine's threads, an hour of music
    // left a hundred MiB more resident.
    freedmemory::limitArenas(2);
    // Large blocks (decoded pictures, buffers of answers and audio) each in
    // a mapping of their own, as glibc starts out: browsing then leaves no
    // freed megabytes held between the pictures kept.
    freedmemory::mapLargeBlocks(128 * 1024);
    freedmemory::keepAtHeapTop(32 * 1024 * 1024);
}

/// The scene graph's texture atlas at the size the window needs, unless the
/// user chose one. Qt sizes it from the window (8 MiB at 1280 by 820),
/// while Home puts about a dozen covers and the icon glyphs in it; 512 by
/// 512 holds them all and keeps 6 MiB less, and a larger picture simply
/// gets a texture of its own.
void sizeTextureAtlas()
{
    for (const char *variable : { "QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT" }) {
        if (!qEnvironmentVariableIsSet(variable))
            qputenv(variable, "512");
    }
}

/// The names, version and icon the desktop shows, and the locales.
void describeApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("Vorsai"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vorsai"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(settings::applicationVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral(VORSAI_APP_ID));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Vorsai/assets/vorsai_icon.png")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // libmpv reads numbers with the C library, which the toolkit has just set
    // to the user's locale; a decimal comma would break its options.
    std::setlocale(LC_NUMERIC, "C");
}

/// What the command line and the environment chose.
struct StartSettings
{
    QUrl baseUrl;
    settings::SoundCloud soundCloud;
    /// Nothing unless one was given: the preferences' choice holds then.
    std::optional<QString> language;
};

/// The setting `choice` holds, or nothing once the reason it was refused is
/// on stderr.
template<typename Setting> std::optional<Setting> accepted(std::variant<Setting, QString> choice)
{
    if (const QString *refusal = std::get_if<QString>(&choice)) {
        std::fprintf(stderr, "%s\n", qPrintable(*refusal));
        return std::nullopt;
    }
    return std::get<Setting>(std::move(choice));
}

/// Nothing when a setting is refused (the first refusal is on stderr).
std::optional<StartSettings> readSettings()
{
    const QStringList arguments = QGuiApplication::arguments();
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::optional<QUrl> baseUrl = accepted(settings::baseUrlFrom(arguments, environment));
    if (!baseUrl)
        return std::nullopt;
    std::optional<settings::SoundCloud> soundCloud
        = accepted(settings::soundCloudFrom(arguments, environment));
    if (!soundCloud)
        return std::nullopt;
    std::optional<std::optional<QString>> language = accepted(settings::languageFrom(arguments, environment));
    if (!language)
        return std::nullopt;
    return StartSettings { std::move(*baseUrl), std::move(*soundCloud), std::move(*language) };
}

/// One window per user: whether this start handed its arguments to a running
/// window, which comes to the front, so that it ends here before it builds a
/// window of its own. Otherwise `instance` listens for the starts after this one.
bool handedOverToRunningWindow(SingleInstance &instance, const QString &name)
{
    const QStringList arguments = QGuiApplication::arguments();
    if (SingleInstance::handOver(name, arguments))
        return true;
    // Another start may have taken the name since nobody answered: hand over to it instead.
    return instance.listen() == SingleInstance::Listening::TakenByAnotherInstance
        && SingleInstance::handOver(name, arguments);
}

/// The Material style, and the Material icon font that views use by ligature
/// ("play_arrow"). Without the font icons show as words; the application
/// still works.
void prepareViews()
{
    // Before the first window: a screen reader then never holds a password
    // field's interface from Qt, which would give its text.
    passwordaccessibility::install();
    controlaccessibility::install();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/Vorsai/assets/MaterialIcons-Regular.ttf")) < 0)
        qCWarning(lcApp) << "The icon font could not be loaded; icons show as their names.";
}

/// libmpv is loaded and started when the first track is played, on a worker
/// thread: the window does not wait for it, and a session without music
/// does not carry it.
AudioEngine *audioEngineStartedOnFirstPlay()
{
    return new DeferredAudioEngine(&MpvAudioEngine::startInBackground);
}

/// The services of the window's screens beyond those the root state makes,
/// and what the application remembers from the last run.
void provideServices(AppState &app, SoundCloudSettings &soundCloudPlaces)
{
    app.screens()->setSoundCloud(&soundCloudPlaces);
    app.screens()->setNotices(DesktopNotifications::forSystem(&app));
    app.remember(new RememberedState(RememberedState::defaultPath()));
    app.setTray(new SystemTray);
}

/// The texts in the language `given` at the start, else in the preferences'
/// (the system's unless another was chosen); the window follows a change at
/// once, its views and the texts the states hand them.
void speakTheListenersLanguage(AppState &app, const std::optional<QString> &given, QQmlEngine &qml)
{
    app.languages()->use(given.value_or(app.preferences()->language()));
    QObject::connect(app.languages(), &Languages::changed, &qml, &QQmlEngine::retranslate);
}

/// Loads the root view over `app`; its root object, or null when it failed.
QObject *loadRootView(QQmlApplicationEngine &qml, ImageCacheFactory &pictures, AppState &app)
{
    // Pictures (covers, avatars) load through one disk cache, so each is
    // fetched once across pages and runs. The engine does not own the factory.
    qml.setNetworkAccessManagerFactory(&pictures);
    qml.addImportPath(QStringLiteral("qrc:/"));
    ScreenContext::provide(qml, app.screens());
    qml.setInitialProperties({ { QStringLiteral("app"), QVariant::fromValue(&app) } });
    qml.load(QUrl(QStringLiteral("qrc:/Vorsai/app/VorsaiApp.qml")));
    return qml.rootObjects().isEmpty() ? nullptr : qml.rootObjects().constFirst();
}

/// A later start that handed over, or a desktop notice clicked, brings the
/// window back; for a notice the shell shows its section.
void bringToFrontWhenAsked(
    QWindow *window, SingleInstance &instance, AppState &app, QQmlApplicationEngine &qml)
{
    QObject::connect(&instance, &SingleInstance::activated, &qml, [window](const QStringList &arguments) {
        qCInfo(lcApp) << "Another start handed over its arguments:" << arguments;
        windowfront::bringToFront(window);
    });
    QObject::connect(app.screens()->notices(), &DesktopNotifications::activated, &qml,
        [window] { windowfront::bringToFront(window); });
}

void quitOnFirstFrame(QQmlApplicationEngine &qml, QWindow *window)
{
    auto *firstFrame = new FirstFrame(&qml);
    QObject::connect(firstFrame, &FirstFrame::shown, QCoreApplication::instance(), [] {
        std::printf("first frame shown\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    firstFrame->setWindow(qobject_cast<QQuickWindow *>(window));
}

} // namespace

namespace application {

int run(int argc, char *argv[], const LoadedHook &onLoaded)
{
    if (hasFlag(argc, argv, "--version"))
        return printVersion();
    // A start that only proves the installed application comes up (the
    // package's checks): it draws its first frame and quits with 0. It does
    // not hand over to a running window, nor keep its state for the next run.
    const bool quitAfterFirstFrame = hasFlag(argc, argv, "--quit-after-first-frame");
    limitHeapGrowth();
    // Before any window: Mesa reads its settings when the first one starts.
    shadercache::turnOffWhereItCannotBeKept();
    sizeTextureAtlas();

    // The web engine of the SoundCloud player shares the toolkit's graphics
    // context, which must be settled before the application object exists.
    webview::prepare();
    // A QApplication, not a QGuiApplication: the toolkit's tray icon and its
    // menu are widgets. The views stay Qt Quick's.
    QApplication application(argc, argv);
    // A log-out or a shutdown (SIGTERM), a closed terminal (SIGHUP) and
    // Ctrl+C (SIGINT) end the event loop as a quit from the window does, so
    // aboutToQuit writes down what the player remembers and the stream closes.
    const QuitSignals quitSignals;
    describeApplication();
    const std::optional<StartSettings> settings = readSettings();
    if (!settings)
        return 2;
    SoundCloudSettings soundCloudPlaces(settings->soundCloud);

    const QString instanceName = SingleInstance::nameForCurrentUser();
    SingleInstance instance(instanceName);
    if (!quitAfterFirstFrame && handedOverToRunningWindow(instance, instanceName))
        return 0;

    prepareViews();
    AppState app(
        settings->baseUrl, SessionStore::forCurrentUser(), new VorPlayer(audioEngineStartedOnFirstPlay()));
    // What each track's playback freed goes back to the system, so an
    // evening of music does not leave the process hundreds of MiB larger.
    const HeapTrimmer trimmer(app.player());
    app.keepOffline(new OfflineStore(app.api(), OfflineStore::defaultFolder(settings->baseUrl)));
    provideServices(app, soundCloudPlaces);
    if (!quitAfterFirstFrame)
        QObject::connect(&application, &QCoreApplication::aboutToQuit, &app, &AppState::saveState);

    ImageCacheFactory pictures;
    QQmlApplicationEngine qml;
    speakTheListenersLanguage(app, settings->language, qml);
    QObject *root = loadRootView(qml, pictures, app);
    if (!root)
        return 1;
    auto *window = qobject_cast<QWindow *>(root);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &instance, &SingleInstance::close);
    bringToFrontWhenAsked(window, instance, app, qml);
    // The desktop's media keys, sound menu and playerctl see the player.
    MediaSession media(&app, MediaControls::forSystem(), window);
    const WindowTray tray(&app, window);
    if (onLoaded)
        onLoaded(qml);
    if (quitAfterFirstFrame)
        quitOnFirstFrame(qml, window);
    return QGuiApplication::exec();
}

} // namespace application
