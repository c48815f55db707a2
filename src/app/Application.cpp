#include "app/Application.h"

#include "app/AppLog.h"
#include "app/AppState.h"
#include "app/HeapTrimmer.h"
#include "app/MediaSession.h"
#include "app/WindowFront.h"
#include "config/Settings.h"
#include "config/SoundCloudSettings.h"
#include "platform/DesktopNotifications.h"
#include "platform/FreedMemory.h"
#include "platform/ImageCache.h"
#include "platform/MediaControls.h"
#include "platform/SingleInstance.h"
#include "platform/WebViewRuntime.h"
#include "player/DeferredAudioEngine.h"
#include "player/MpvAudioEngine.h"
#include "player/VorPlayer.h"
#include "session/SessionStore.h"
#include "ui/shell/FirstFrame.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QWindow>
#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

/// The Material icon font that views use by ligature ("play_arrow").
/// Without it icons show as words; the application still works.
void loadIconFont()
{
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/Vorsai/assets/MaterialIcons-Regular.ttf")) < 0)
        qCWarning(lcApp) << "The icon font could not be loaded; icons show as their names.";
}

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

} // namespace

namespace application {

int run(int argc, char *argv[], const LoadedHook &onLoaded)
{
    if (hasFlag(argc, argv, "--version")) {
        std::printf("vorsai %s\n", settings::applicationVersion);
        return 0;
    }
    // A start that only proves the installed application comes up (the
    // package's checks): it draws its first frame and quits with 0. It does
    // not hand over to a running window, nor keep its state for the next run.
    const bool quitAfterFirstFrame = hasFlag(argc, argv, "--quit-after-first-frame");
    // Two heap arenas for all threads, set before any thread starts: each
    // arena keeps its own freed memory, and with one for each of the audio
    // engine's threads, an hour of music left a hundred MiB more resident.
    freedmemory::limitArenas(2);
    // Large blocks (decoded pictures, buffers of answers and audio) each in
    // a mapping of their own, as glibc starts out: browsing then leaves no
    // freed megabytes held between the pictures kept.
    freedmemory::mapLargeBlocks(128 * 1024);
    freedmemory::keepAtHeapTop(32 * 1024 * 1024);

    // The web engine of the SoundCloud player shares the toolkit's graphics
    // context, which must be settled before the application object exists.
    webview::prepare();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Vorsai"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vorsai"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(settings::applicationVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral(VORSAI_APP_ID));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Vorsai/assets/vorsai_icon.png")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // libmpv reads numbers with the C library, which the toolkit has just set
    // to the user's locale; a decimal comma would break its options.
    std::setlocale(LC_NUMERIC, "C");

    const auto baseUrl
        = settings::baseUrlFrom(QGuiApplication::arguments(), QProcessEnvironment::systemEnvironment());
    if (const QString *refusal = std::get_if<QString>(&baseUrl)) {
        std::fprintf(stderr, "%s\n", qPrintable(*refusal));
        return 2;
    }

    const auto soundCloud
        = settings::soundCloudFrom(QGuiApplication::arguments(), QProcessEnvironment::systemEnvironment());
    if (const QString *refusal = std::get_if<QString>(&soundCloud)) {
        std::fprintf(stderr, "%s\n", qPrintable(*refusal));
        return 2;
    }
    SoundCloudSettings soundCloudPlaces(std::get<settings::SoundCloud>(soundCloud));

    // One window per user: a second start hands its arguments to the first,
    // which comes to the front, and ends here having built nothing.
    const QString instanceName = SingleInstance::nameForCurrentUser();
    if (!quitAfterFirstFrame && SingleInstance::handOver(instanceName, QGuiApplication::arguments()))
        return 0;
    SingleInstance instance(instanceName);
    // Another start may have taken the name since nobody answered: hand over to it instead.
    if (!quitAfterFirstFrame && instance.listen() == SingleInstance::Listening::TakenByAnotherInstance
        && SingleInstance::handOver(instanceName, QGuiApplication::arguments()))
        return 0;

    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadIconFont();

    // libmpv is loaded and started when the first track is played, on a worker
    // thread: the window does not wait for it, and a session without music
    // does not carry it.
    auto *engine = new DeferredAudioEngine(&MpvAudioEngine::startInBackground);
    AppState app(std::get<QUrl>(baseUrl), SessionStore::forCurrentUser(), new VorPlayer(engine));
    // What each track's playback freed goes back to the system, so an
    // evening of music does not leave the process hundreds of MiB larger.
    const HeapTrimmer trimmer(app.player());
    app.screens()->setSoundCloud(&soundCloudPlaces);
    app.screens()->setNotices(DesktopNotifications::forSystem(&app));
    app.remember(new RememberedState(RememberedState::defaultPath()));
    if (!quitAfterFirstFrame)
        QObject::connect(&application, &QCoreApplication::aboutToQuit, &app, &AppState::saveState);

    // Pictures (covers, avatars) load through one disk cache, so each is
    // fetched once across pages and runs. The engine does not own the factory.
    ImageCacheFactory pictures;
    QQmlApplicationEngine qml;
    qml.setNetworkAccessManagerFactory(&pictures);
    qml.addImportPath(QStringLiteral("qrc:/"));
    ScreenContext::provide(qml, app.screens());
    qml.setInitialProperties({ { QStringLiteral("app"), QVariant::fromValue(&app) } });
    qml.load(QUrl(QStringLiteral("qrc:/Vorsai/app/VorsaiApp.qml")));
    if (qml.rootObjects().isEmpty())
        return 1;
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &instance, &SingleInstance::close);
    auto *window = qobject_cast<QWindow *>(qml.rootObjects().constFirst());
    QObject::connect(&instance, &SingleInstance::activated, &qml, [window](const QStringList &arguments) {
        qCInfo(lcApp) << "Another start handed over its arguments:" << arguments;
        windowfront::bringToFront(window);
    });
    // A notice clicked brings the window back; the shell shows its section.
    QObject::connect(app.screens()->notices(), &DesktopNotifications::activated, &qml,
        [window] { windowfront::bringToFront(window); });
    // The desktop's media keys, sound menu and playerctl see the player.
    MediaSession media(&app, MediaControls::forSystem(), window);
    if (onLoaded)
        onLoaded(qml);
    if (quitAfterFirstFrame) {
        auto *firstFrame = new FirstFrame(&qml);
        QObject::connect(firstFrame, &FirstFrame::shown, &application, [] {
            std::printf("first frame shown\n");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        firstFrame->setWindow(qobject_cast<QQuickWindow *>(window));
    }
    return QGuiApplication::exec();
}

} // namespace application
