#pragma once

#include "ClientFixture.h"
#include "DevServiceProcess.h"
#include "FakeAudioEngine.h"
#include "ItemSearch.h"
#include "app/AppState.h"
#include "player/VorPlayer.h"
#include "ui/Navigator.h"
#include "ui/ScreenState.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

/// @brief The application's own window over the local development service
/// and its demo content, as a user has it: the root state (its vault in
/// memory, its audio engine a fake that records its calls), the window
/// loaded as the application loads it, active, and signed in as the demo
/// user through the sign-in screen.
///
/// The style and the renderer must be set before (as main does); the
/// service's executable comes from the build.
struct LiveWindow
{
    DevServiceProcess service;
    QTemporaryDir folder;
    MemoryTokenBackend *vault = new MemoryTokenBackend;
    FakeAudioEngine *engine = new FakeAudioEngine;
    std::unique_ptr<AppState> app;
    std::unique_ptr<QQmlApplicationEngine> qml;
    QQuickWindow *window = nullptr;

    /// Starts the service and shows the window at its sign-in screen.
    bool open(const QString &serviceProgram)
    {
        if (!service.start(serviceProgram))
            return false;
        app = std::make_unique<AppState>(
            service.baseUrl(), storeForTests(vault, folder), new VorPlayer(engine));
        qml = std::make_unique<QQmlApplicationEngine>();
        qml->addImportPath(QStringLiteral("qrc:/"));
        ScreenContext::provide(*qml, app->screens());
        qml->setInitialProperties({ { QStringLiteral("app"), QVariant::fromValue(app.get()) } });
        qml->load(QUrl(QStringLiteral("qrc:/Vorsai/app/VorsaiApp.qml")));
        window = qobject_cast<QQuickWindow *>(qml->rootObjects().value(0));
        if (!window)
            return false;
        window->requestActivate();
        return QTest::qWaitForWindowActive(window)
            && QTest::qWaitFor([this] { return shown() == "loginPage"; }, 10000);
    }

    /// Opens the window with the style and the renderer that main sets, and
    /// with the controls taking the roles they take while a screen reader
    /// runs.
    bool openAsAScreenReaderSees(const QString &serviceProgram)
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QAccessible::setActive(true);
        return open(serviceProgram);
    }

    /// Signs in as the demo user on the sign-in screen and waits for the shell
    /// and its header (the user row shows once the signed-in user is loaded).
    bool signIn()
    {
        QQuickItem *login = screen();
        itemsearch::named(login, QStringLiteral("identityField"))
            ->setProperty("text", QStringLiteral("demo"));
        itemsearch::named(login, QStringLiteral("passwordField"))
            ->setProperty("text", QStringLiteral("vorsai-demo"));
        QMetaObject::invokeMethod(itemsearch::named<QObject>(login, QStringLiteral("loginState")), "go");
        return QTest::qWaitFor(
            [this] { return shown() == "shell" && item(QStringLiteral("userRow")); }, 15000);
    }

    /// The shell, signing in first where the sign-in screen shows: what a
    /// test of the signed-in window starts from, whatever ran before it.
    bool signedIn() { return shown() == "shell" || signIn(); }

    /// The sign-in screen, signing out first where the shell shows.
    bool signedOut()
    {
        if (shown() == "shell")
            app->logout();
        return QTest::qWaitFor([this] { return shown() == "loginPage"; }, 15000);
    }

    /// The screen of the moment (the sign-in screen, the shell).
    [[nodiscard]] QQuickItem *screen() const
    {
        auto *loader = itemsearch::named(window, QStringLiteral("screen"));
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }
    [[nodiscard]] QString shown() const { return screen() ? screen()->objectName() : QString(); }

    /// The page stack over the window, and how many pages it holds.
    [[nodiscard]] QQuickItem *pages() const { return itemsearch::named(window, QStringLiteral("pages")); }
    [[nodiscard]] int depth() const { return pages()->property("depth").toInt(); }
    [[nodiscard]] QQuickItem *topPage() const
    {
        return pages()->property("currentItem").value<QQuickItem *>();
    }

    /// The page of the shell's current section; null while a busy page
    /// stands in for it.
    [[nodiscard]] QQuickItem *sectionPage() const
    {
        QQuickItem *content = item(QStringLiteral("content"));
        return content ? content->property("page").value<QQuickItem *>() : nullptr;
    }

    /// What keeps `page` from showing what it loaded: each of its screens'
    /// states still loading, or whose load failed. Empty once it has all.
    [[nodiscard]] static QStringList stillLoading(QObject *page)
    {
        QStringList found;
        for (QObject *object : itemsearch::descendants(page)) {
            const auto *state = qobject_cast<ScreenState *>(object);
            const QString name = state ? state->metaObject()->className() : QString();
            if (state && state->loading())
                found << QStringLiteral("%1 is loading").arg(name);
            else if (state && !state->error().isEmpty())
                found << QStringLiteral("%1 failed: %2").arg(name, state->error());
        }
        return found;
    }

    /// Waits until the page that `page()` gives (it may change meanwhile)
    /// shows what it loaded, 20 s at most, however slow the machine; what
    /// still keeps it from that, empty when nothing does.
    template<typename PageOfTheMoment> [[nodiscard]] QStringList waitUntilLoaded(PageOfTheMoment page) const
    {
        QStringList unsettled;
        // The reason is what is returned; the time-out needs no report of its own.
        [[maybe_unused]] const bool loaded = QTest::qWaitFor(
            [&] {
                QQuickItem *shown = page();
                unsettled = shown ? stillLoading(shown) : QStringList { QStringLiteral("no page shows") };
                return unsettled.isEmpty();
            },
            20000);
        return unsettled;
    }

    /// Closes every pushed page, and waits for the last to have gone.
    void closePages() const
    {
        while (depth() > 1) {
            const int before = depth();
            app->screens()->navigator()->back();
            QTRY_VERIFY_WITH_TIMEOUT(depth() < before, 5000);
        }
        // The page that went slides out over the one below until then.
        QTRY_VERIFY_WITH_TIMEOUT(!pages()->property("busy").toBool(), 5000);
    }

    /// The first visible item named `name` anywhere in the window.
    [[nodiscard]] QQuickItem *item(const QString &name) const
    {
        const QList<QQuickItem *> found = itemsearch::allNamed<QQuickItem>(window, name, true);
        return found.isEmpty() ? nullptr : found.first();
    }

    /// The item with the keyboard focus.
    [[nodiscard]] QQuickItem *focused() const { return window->activeFocusItem(); }

    /// Presses and releases a key in the window, as the keyboard does.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        // What the key types, for the keys that type; QTest's own guess
        // knows no media keys.
        const bool types = key < Qt::Key_Escape && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
        const QString text = types ? QString(QChar(key)).toLower() : QString();
        QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
    }

    /// Types `text` (Latin-1) key by key.
    void type(const QString &text) const
    {
        for (const QChar character : text)
            QTest::keyClick(window, character.toLatin1());
    }

    /// A click at the middle of `item`.
    void click(QQuickItem *target, Qt::MouseButton button = Qt::LeftButton) const
    {
        const QPointF middle = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, button, Qt::NoModifier, middle.toPoint());
    }
};
