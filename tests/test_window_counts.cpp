// What the window makes at rest, counted on the sign-in screen and on Home
// with its covers: the items of its content, the pop-ups (dialogs, menus,
// tooltips) and menu entries that exist before anyone opens them, the
// objects, shortcuts and animations made with them, and the shader effects
// and offscreen layers it draws with. Every part made up front costs start-up
// time and memory whether or not it is ever shown, so each bound sits a
// little above what the screen needs today: the next screen that builds
// everything at once fails here. Counts only; the timings are in bench/.
#include "ClientFixture.h"
#include "FakeAudioEngine.h"
#include "ItemSearch.h"
#include "SamplePictures.h"
#include "SampleTracks.h"
#include "app/AppState.h"
#include "player/VorPlayer.h"
#include "ui/widgets/RoundedPicture.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

namespace {

const Json me = { { "user", { { "id", 7 }, { "username", "dj" }, { "display_name", "DJ" } } } };

/// What a screen holds, for one look at the window.
struct Census
{
    int items = 0;
    int visibleItems = 0;
    int shaderEffects = 0;
    /// Items drawn into a texture of their own first (layer.enabled, ShaderEffectSource).
    int offscreenLayers = 0;
    int shortcuts = 0;
    int behaviors = 0;
    int transitions = 0;
    int objects = 0;
    /// The entries of the menus (the menu bar's included), made before any menu opens.
    int menuEntries = 0;
    /// The pop-ups, dialogs, menus and tooltips that exist (but the menu
    /// bar's), by class and name.
    QStringList popups;

    [[nodiscard]] QString summary() const
    {
        return QStringLiteral("%1 items (%2 visible), %3 objects, %4 shader effects, %5 offscreen layers, "
                              "%6 shortcuts, %7 behaviors, %8 transitions, %9 menu entries, pop-ups: [%10]")
            .arg(items)
            .arg(visibleItems)
            .arg(objects)
            .arg(shaderEffects)
            .arg(offscreenLayers)
            .arg(shortcuts)
            .arg(behaviors)
            .arg(transitions)
            .arg(menuEntries)
            .arg(popups.join(QStringLiteral(", ")));
    }
};

void countItems(QQuickItem *item, bool shown, Census &census)
{
    for (QQuickItem *child : item->childItems()) {
        const bool childShown = shown && child->isVisible();
        ++census.items;
        census.visibleItems += childShown ? 1 : 0;
        countItems(child, childShown, census);
    }
}

/// A menu of the menu bar, or one of their submenus: the bar draws a title
/// for each of its menus, so these exist from the start (their shadows do
/// not; the shader effects count those).
bool isMenuBarMenu(const QObject *object)
{
    if (!object->inherits("QQuickMenu"))
        return false;
    for (const QObject *owner = object->parent(); owner; owner = owner->parent()) {
        if (owner->inherits("QQuickMenuBar"))
            return true;
    }
    return false;
}

Census censusOf(QQuickWindow *window)
{
    Census census;
    countItems(window->contentItem(), true, census);
    // Both trees: what a Loader or a view makes hangs in the visual one.
    const QList<QObject *> all = itemsearch::descendants(window);
    census.objects = int(all.size());
    for (QObject *object : all) {
        // Also those of a closed pop-up: its items are made, out of the scene.
        census.shaderEffects += object->inherits("QQuickShaderEffect") ? 1 : 0;
        census.offscreenLayers += object->inherits("QQuickShaderEffectSource") ? 1 : 0;
        census.shortcuts += object->inherits("QQuickShortcut") ? 1 : 0;
        census.behaviors += object->inherits("QQuickBehavior") ? 1 : 0;
        census.transitions += object->inherits("QQuickTransition") ? 1 : 0;
        census.menuEntries += object->inherits("QQuickMenuItem") ? 1 : 0;
        if ((object->inherits("QQuickPopup") || object->inherits("QQuickAbstractDialog"))
            && !isMenuBarMenu(object))
            census.popups << QStringLiteral("%1 %2").arg(
                QString::fromLatin1(object->metaObject()->className()), object->objectName());
    }
    census.popups.sort();
    return census;
}

/// The application's window over the FakeService, as the application loads
/// it, at its first size, software-drawn like the rest of the view tests.
struct Window
{
    FakeService service;
    QTemporaryDir folder;
    MemoryTokenBackend *vault = new MemoryTokenBackend;
    AppState app { service.baseUrl(), storeForTests(vault, folder), new VorPlayer(new FakeAudioEngine) };
    QQmlApplicationEngine qml;
    QQuickWindow *window = nullptr;

    /// Home answers with `cards` tracks, each with a cover of its own.
    explicit Window(int cards)
    {
        Json tracks = Json::array();
        for (int id = 1; id <= cards; ++id) {
            const QString cover = QStringLiteral("/covers/%1.png").arg(id);
            service.on(cover, ScriptedAnswer::raw(200, "image/png", samples::twoColourPng({ 300, 300 })));
            tracks.push_back(samples::track(
                id, { { "cover_url", (service.baseUrl().toString() + cover).toStdString() } }));
        }
        service.onApi("me.php", ScriptedAnswer::json(200, me));
        service.onApi("home.php", ScriptedAnswer::json(200, { { "following", tracks } }));
        service.onApi("notifications.php",
            ScriptedAnswer::json(200, { { "unread_count", 0 }, { "notifications", Json::array() } }));
        service.onApi("windows-update.php", ScriptedAnswer::json(200, { { "latest_version", "0.0.1" } }));
    }

    /// Shows the window; signed in when `signedIn` (a session in the vault).
    bool open(bool signedIn)
    {
        if (signedIn)
            vault->tokens = { QStringLiteral("a-1"), QStringLiteral("r-1") };
        qml.addImportPath(QStringLiteral("qrc:/"));
        ScreenContext::provide(qml, app.screens());
        qml.setInitialProperties({ { QStringLiteral("app"), QVariant::fromValue(&app) } });
        qml.load(QUrl(QStringLiteral("qrc:/Vorsai/app/VorsaiApp.qml")));
        window = qobject_cast<QQuickWindow *>(qml.rootObjects().value(0));
        return window && QTest::qWaitForWindowExposed(window);
    }

    /// The screen of the moment, by its name ("loginPage", "shell").
    [[nodiscard]] QString shown() const
    {
        auto *screen = itemsearch::named(window, QStringLiteral("screen"));
        auto *item = screen ? screen->property("item").value<QQuickItem *>() : nullptr;
        return item ? item->objectName() : QString();
    }

    /// The card covers on screen that show their picture (cards' corners are rounded).
    [[nodiscard]] int coversShown() const
    {
        int shown = 0;
        for (QQuickItem *cover :
            itemsearch::allNamed<QQuickItem>(window, QStringLiteral("roundedPicture"), true))
            shown
                += cover->property("status").value<RoundedPicture::Status>() == RoundedPicture::Ready ? 1 : 0;
        return shown;
    }
};

} // namespace

class TestWindowCounts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As main does, before any QML is loaded.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void atRest_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("maxItems");
        QTest::addColumn<int>("maxShaderEffects");
        QTest::addColumn<int>("maxOffscreenLayers");
        QTest::addColumn<int>("maxObjects");
        QTest::addColumn<int>("maxShortcuts");
        QTest::addColumn<int>("maxBehaviors");
        QTest::addColumn<int>("maxTransitions");

        QTest::newRow("sign-in screen") << false << "loginPage" << 100 << 1 << 1 << 260 << 0 << 12 << 8;
        QTest::newRow("Home with its covers") << true << "shell" << 590 << 1 << 1 << 1400 << 0 << 8 << 30;
    }

    void atRest()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, screen);
        QFETCH(int, maxItems);
        QFETCH(int, maxShaderEffects);
        QFETCH(int, maxOffscreenLayers);
        QFETCH(int, maxObjects);
        QFETCH(int, maxShortcuts);
        QFETCH(int, maxBehaviors);
        QFETCH(int, maxTransitions);

        Window window(24);
        QVERIFY(window.open(signedIn));
        QTRY_COMPARE_WITH_TIMEOUT(window.shown(), screen, 10000);
        if (signedIn)
            QTRY_VERIFY_WITH_TIMEOUT(window.coversShown() >= 8, 10000);
        QVERIFY(QTest::qWaitForWindowExposed(window.window));

        const Census census = censusOf(window.window);
        qInfo().noquote() << census.summary();
        QVERIFY2(census.items <= maxItems, qPrintable(census.summary()));
        QVERIFY2(census.popups.isEmpty(), qPrintable(census.summary()));
        QVERIFY2(census.menuEntries == 0, qPrintable(census.summary()));
        QVERIFY2(census.shaderEffects <= maxShaderEffects, qPrintable(census.summary()));
        QVERIFY2(census.offscreenLayers <= maxOffscreenLayers, qPrintable(census.summary()));
        QVERIFY2(census.objects <= maxObjects, qPrintable(census.summary()));
        QVERIFY2(census.shortcuts <= maxShortcuts, qPrintable(census.summary()));
        QVERIFY2(census.behaviors <= maxBehaviors, qPrintable(census.summary()));
        QVERIFY2(census.transitions <= maxTransitions, qPrintable(census.summary()));
    }
};

QTEST_MAIN(TestWindowCounts)
#include "test_window_counts.moc"
