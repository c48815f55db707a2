// File › Preferences as the listener meets it: made only when first opened,
// opened by its key on any screen, each page's controls changing the choice
// they show at once, the device list led by the system's default, the
// equaliser's bands set when their slider is let go, the tray choice
// refused where the desktop has no tray, and a language chosen showing at once.
#include "ClientFixture.h"
#include "FakeAudioEngine.h"
#include "ItemSearch.h"
#include "app/AppState.h"
#include "platform/SystemTray.h"
#include "player/VorPlayer.h"

#include <QAbstractItemModel>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A QML module linked in statically is registered only if its plugin class is referenced. Without
// this line the linker may drop it, and the window's types would not be found.
Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

namespace {

const AudioDevice systemChoice { QStringLiteral("auto"), QStringLiteral("Autoselect device") };
const AudioDevice speakers { QStringLiteral("pulse/speakers"), QStringLiteral("Built-in speakers") };

/// The application's window on its sign-in screen, with its preferences in
/// a state file of its own and a tray whose host is there or not.
struct Window
{
    // The order of the members matters. The service, the folder and the engine are used to build
    // app, so they come before it. Destruction runs the other way round, so the QML engine and its
    // bindings go while app is still alive.
    FakeService service;
    QTemporaryDir folder;
    // Handed to VorPlayer below. The pointer is kept so that tests can report devices and look at
    // what the engine was told.
    FakeAudioEngine *engine = new FakeAudioEngine;
    AppState app { service.baseUrl(), storeForTests(new MemoryTokenBackend, folder), new VorPlayer(engine) };
    QQmlApplicationEngine qml;
    QQuickWindow *window = nullptr;

    explicit Window(bool trayHost = true)
    {
        // The state, the tray, the screens and the initial properties are all in place before
        // load(), because the window's bindings are evaluated during it.
        app.remember(new RememberedState(folder.filePath(QStringLiteral("state.conf"))));
        // The answer is captured by value, as the function may be called long after the
        // constructor's parameter is gone.
        app.setTray(new SystemTray(nullptr, [trayHost] { return trayHost; }));
        qml.addImportPath(QStringLiteral("qrc:/"));
        // As the application does: a change of language reaches the open window.
        QObject::connect(app.languages(), &Languages::changed, &qml, &QQmlEngine::retranslate);
        ScreenContext::provide(qml, app.screens());
        qml.setInitialProperties({ { QStringLiteral("app"), QVariant::fromValue(&app) } });
        qml.load(QUrl(QStringLiteral("qrc:/Vorsai/app/VorsaiApp.qml")));
        // If loading fails there is no root object, value(0) is null and so is the window.
        // openOn() checks for that before it sends any key.
        window = qobject_cast<QQuickWindow *>(qml.rootObjects().value(0));
    }

    [[nodiscard]] Preferences &preferences() const { return *app.preferences(); }

    // Searched anew at each call, because the dialog does not exist until it is first opened. Null
    // means it has not been made yet.
    [[nodiscard]] QObject *dialog() const
    {
        return itemsearch::named<QObject>(window, QStringLiteral("preferencesDialog"));
    }

    template<typename T = QQuickItem> [[nodiscard]] T *find(const QString &name) const
    {
        return itemsearch::named<T>(window, name);
    }

    /// Opens the preferences with their key, on the page of that name.
    bool openOn(const QString &page)
    {
        if (!window || !QTest::qWaitForWindowExposed(window))
            return false;
        QTest::keySequence(window, QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        // dialog() is asked for directly after the key, so the shortcut has to create it at once.
        // `opened` turns true only when the opening transition is over, and a click sent earlier
        // could miss its button.
        if (!dialog() || !QTest::qWaitFor([this] { return dialog()->property("opened").toBool(); }))
            return false;
        // Both object names are built from the page's name: "sound" gives "soundPageButton" to
        // click and "soundPage" to wait for.
        click(find(page + QStringLiteral("PageButton")));
        return QTest::qWaitFor(
            [this, page] { return itemsearch::shows(window, page + QStringLiteral("Page")); });
    }

    /// Scrolls the page so that `item` shows whole.
    void reveal(QQuickItem *item) const
    {
        auto *scroller = find(QStringLiteral("preferencesScroller"));
        auto *flickable = scroller ? scroller->property("contentItem").value<QQuickItem *>() : nullptr;
        QVERIFY(flickable);
        // The item's place is measured in the visible area of the flickable. If its bottom is at
        // 700 and the area is 500 high, contentY grows by 200 and the item ends flush with the
        // lower edge. An item whose bottom is within the height moves nothing.
        const QRectF place = item->mapRectToItem(flickable, item->boundingRect());
        if (place.bottom() > flickable->height())
            flickable->setProperty(
                "contentY", flickable->property("contentY").toReal() + place.bottom() - flickable->height());
    }

    void click(QQuickItem *item) const
    {
        // QVERIFY needs a function returning void, and on failure it leaves only this helper. The
        // test is marked as failed, but the caller carries on with its next line.
        QVERIFY(item);
        // A real mouse event at the item's centre, in window coordinates, not a call on the item.
        // It therefore goes through the usual delivery, where a disabled control does not react.
        QTest::mouseClick(
            window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }
};

} // namespace

// Each test builds its own Window, with a state folder and engine of its own, so they can run in
// any order.
class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Both settings have to be made before the first window: the style cannot be changed once
        // the controls are loaded, nor the graphics API once a scene graph is running. Software
        // rendering lets the tests run without a GPU.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    // A dialog made up front costs every start; this one is made on its key.
    void madeWhenFirstOpened()
    {
        Window window;
        QVERIFY(window.window && QTest::qWaitForWindowExposed(window.window));
        QVERIFY(!window.dialog());
        QVERIFY(window.openOn(QStringLiteral("playback")));
        QCOMPARE(window.find<QObject>(QStringLiteral("dialogTitle"))->property("text").toString(),
            QStringLiteral("Preferences"));
    }

    void switchesChangeTheirChoice_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("choice");

        QTest::newRow("even loudness") << "sound"
                                       << "evenLoudnessSwitch"
                                       << "evenLoudness";
        QTest::newRow("equaliser") << "sound"
                                   << "equalizerSwitch"
                                   << "equalizerOn";
        QTest::newRow("desktop notices") << "notifications"
                                         << "desktopNoticesSwitch"
                                         << "desktopNotices";
        QTest::newRow("keep playing in the tray") << "window"
                                                  << "keepPlayingSwitch"
                                                  << "keepPlayingInTray";
    }

    void switchesChangeTheirChoice()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(QString, choice);
        Window window;
        QVERIFY(window.openOn(page));
        const QByteArray name = choice.toLatin1();
        // Read, not assumed, because the defaults differ between rows: the notices start on, the
        // tray choice off.
        const bool before = window.preferences().property(name.constData()).toBool();
        auto *toggle = window.find(control);
        // The tray switch passes here because Window reports a tray host unless told otherwise.
        QVERIFY(toggle && toggle->isEnabled());
        QCOMPARE(toggle->property("checked").toBool(), before);

        window.click(toggle);
        QCOMPARE(window.preferences().property(name.constData()).toBool(), !before);
        QCOMPARE(toggle->property("checked").toBool(), !before);
        // Kept in the state file at once, for the next run.
        RememberedState reread(window.folder.filePath(QStringLiteral("state.conf")));
        QCOMPARE(Preferences(&reread).property(name.constData()).toBool(), !before);

        // And the other way: a change made elsewhere (the View menu) shows.
        window.preferences().setProperty(name.constData(), before);
        // The click has already changed `checked` from within the control. This shows that the
        // switch still follows the preference afterwards.
        QCOMPARE(toggle->property("checked").toBool(), before);
    }

    void playbackPageDrivesThePlayer()
    {
        Window window;
        QVERIFY(window.openOn(QStringLiteral("playback")));
        VorPlayer *player = window.app.player();
        const bool shuffled = player->shuffle();
        window.click(window.find(QStringLiteral("shuffleSwitch")));
        QCOMPARE(player->shuffle(), !shuffled);

        auto *repeat = window.find(QStringLiteral("repeatChoice"));
        // Emits the combo box's signal as if its third entry had been picked, without opening the
        // popup. Only the handler runs, so the index handed over is what selects RepeatOne.
        QVERIFY(QMetaObject::invokeMethod(repeat, "activated", Q_ARG(int, 2)));
        QCOMPARE(player->repeat(), VorPlayer::RepeatOne);
    }

    void deviceListLedBySystemDefault()
    {
        Window window;
        QVERIFY(window.openOn(QStringLiteral("sound")));
        // Shown, the page has the engine look for devices.
        QVERIFY(window.engine->audioDeviceWatches >= 1);
        window.engine->reportAudioDevices({ systemChoice, speakers });
        auto *devices = window.find(QStringLiteral("deviceChoice"));
        QVERIFY(devices);
        // Two reported devices give two rows: the engine's "auto" entry is merged into the system
        // default's row and not listed beside it.
        QCOMPARE(devices->property("count").toInt(), 2);
        QString first;
        QVERIFY(QMetaObject::invokeMethod(devices, "textAt", Q_RETURN_ARG(QString, first), Q_ARG(int, 0)));
        QCOMPARE(first, QStringLiteral("System default"));
        QCOMPARE(devices->property("currentIndex").toInt(), 0);

        QVERIFY(QMetaObject::invokeMethod(devices, "activated", Q_ARG(int, 1)));
        QCOMPARE(window.preferences().outputDevice(), speakers.name);
        QCOMPARE(window.engine->audioDevicesSet.last(), speakers.name);
        // Emitting activated() does not move currentIndex by itself, so the 1 found here comes
        // from the device list following the new preference.
        QCOMPARE(devices->property("currentIndex").toInt(), 1);
    }

    void presetSetsTheBands()
    {
        Window window;
        window.preferences().setEqualizerOn(true);
        QVERIFY(window.openOn(QStringLiteral("sound")));
        auto *presets = window.find(QStringLiteral("presetChoice"));
        QVERIFY(presets && presets->isEnabled());
        QString shown;
        QVERIFY(QMetaObject::invokeMethod(presets, "textAt", Q_RETURN_ARG(QString, shown), Q_ARG(int, 1)));
        QCOMPARE(shown, QStringLiteral("Bass boost"));
        QVERIFY(QMetaObject::invokeMethod(presets, "activated", Q_ARG(int, 1)));
        QCOMPARE(window.preferences().equalizerPreset(), equalizer::Preset::BassBoost);
        const equalizer::Gains gains = equalizer::gainsOf(equalizer::Preset::BassBoost);
        // The sliders are named band0 to band9, and each must show its own gain from the preset,
        // which also proves that none of them is swapped.
        for (std::size_t band = 0; band < equalizer::bandCount; ++band)
            QCOMPARE(
                window.find(QStringLiteral("band%1").arg(band))->property("value").toDouble(), gains[band]);
        QCOMPARE(window.find<QObject>(QStringLiteral("bandLabel9"))->property("text").toString(),
            QStringLiteral("16k"));
    }

    // Each setting rebuilds the engine's filters: a drag sets its band once,
    // when the slider is let go.
    void bandsSetWhenLetGo()
    {
        Window window;
        window.preferences().setEqualizerOn(true);
        QVERIFY(window.openOn(QStringLiteral("sound")));
        auto *slider = window.find(QStringLiteral("band3"));
        QVERIFY(slider);
        // Scrolled into view first, and only then is the middle worked out below, since scrolling
        // changes the slider's place in the window and a press outside it would reach nothing.
        window.reveal(slider);
        // Switching the equaliser on has already sent shapings, so the checks below compare with
        // this count and not with zero.
        const qsizetype shapings = window.engine->shapingsSet.size();
        const QPoint middle = slider->mapToScene(slider->boundingRect().center()).toPoint();
        QTest::mousePress(window.window, Qt::LeftButton, {}, middle);
        // Eight moves of 8 pixels, 64 in all, the way a hand drags. y grows downwards, so going up
        // means subtracting, and it raises the gain.
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(window.window, middle - QPoint(0, step * 8));
        // In mid-drag the slider already shows a new value, while the preference is still at 0 and
        // the engine has been told nothing.
        QVERIFY(slider->property("value").toDouble() > 0);
        QCOMPARE(window.preferences().equalizerGains()[3], 0.0);
        QCOMPARE(window.engine->shapingsSet.size(), shapings);

        // Let go at the point of the last move, 64 pixels above the middle, so the release adds no
        // movement of its own.
        QTest::mouseRelease(window.window, Qt::LeftButton, {}, middle - QPoint(0, 64));
        const double set = slider->property("value").toDouble();
        QVERIFY(set > 0);
        QCOMPARE(window.preferences().equalizerGains()[3], set);
        // The band was moved from the flat preset, so the listener's own one takes over, just as
        // setEqualizerGain() does it.
        QCOMPARE(window.preferences().equalizerPreset(), equalizer::Preset::Own);
        QCOMPARE(window.engine->shapingsSet.size(), shapings + 1);
    }

    // The Language page lists the system's language first, then each by its
    // own name; a choice is kept and shows at once in the open window (the
    // test's catalogue gives the German, under the shipped one).
    void languageChoiceRetranslatesTheWindow()
    {
        Window window;
        QVERIFY(window.openOn(QStringLiteral("language")));
        auto *choice = window.find(QStringLiteral("languageChoice"));
        QVERIFY(choice);
        QCOMPARE(choice->property("currentIndex").toInt(), 0);
        QString shown;
        QVERIFY(QMetaObject::invokeMethod(choice, "textAt", Q_RETURN_ARG(QString, shown), Q_ARG(int, 1)));
        QCOMPARE(shown, QStringLiteral("Deutsch"));
        // The same title object is read before and after the choice, so the text has to change in
        // place, without the dialog being opened again.
        auto *title = window.find<QObject>(QStringLiteral("dialogTitle"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Preferences"));

        // Put to use before the choice is made, so that its texts are there when the window is
        // retranslated. It lives until the end of the test.
        Languages germanTexts(QStringLiteral(":/test-i18n"));
        germanTexts.use(QStringLiteral("de"));
        QVERIFY(QMetaObject::invokeMethod(choice, "activated", Q_ARG(int, 1)));
        QCOMPARE(window.preferences().language(), QStringLiteral("de"));
        QCOMPARE(window.app.languages()->current(), QStringLiteral("de"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Einstellungen"));
        QCOMPARE(choice->property("currentIndex").toInt(), 1);

        QVERIFY(QMetaObject::invokeMethod(choice, "activated", Q_ARG(int, 0)));
        QCOMPARE(window.preferences().language(), QString());
    }

    void trayChoiceNeedsATray()
    {
        Window window(false);
        QVERIFY(window.openOn(QStringLiteral("window")));
        auto *toggle = window.find(QStringLiteral("keepPlayingSwitch"));
        QVERIFY(toggle);
        QVERIFY(!toggle->isEnabled());
        // The click is sent all the same: the preference must stay off because the switch ignores
        // it, not only look unavailable.
        window.click(toggle);
        QVERIFY(!window.preferences().keepPlayingInTray());
        // Searched within the window page alone, and one line that mentions the missing tray is
        // enough, so lines can be added or moved without breaking this.
        const QList<QQuickItem *> lines = itemsearch::allNamed<QQuickItem>(
            window.find(QStringLiteral("windowPage")), QStringLiteral("rowLine"));
        QVERIFY(std::any_of(lines.begin(), lines.end(),
            [](QQuickItem *line) { return line->property("text").toString().contains(u"no tray"); }));
    }
};

// Unlike the guiless main, this one creates an application with a GUI, which the window needs.
QTEST_MAIN(TestPreferencesDialog)
#include "test_preferences_dialog.moc"
