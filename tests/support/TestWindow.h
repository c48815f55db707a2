#pragma once

#include "FakeBrowser.h"
#include "FakeClipboard.h"
#include "ScriptedDialogs.h"
#include "platform/MessageQueue.h"
#include "ui/Navigator.h"
#include "ui/ScreenContext.h"

#include <QByteArray>
#include <QVariantMap>

/// @brief The window's services for view tests: scripted dialogs, a browser
/// stand-in, a clipboard of the test's own, a real message queue, a navigator
/// and a page stack over the screen, in the screens' context the way the
/// application window provides it.
///
///     TestWindow window;
///     QmlHarness harness;
///     harness.create(TestWindow::wrap("Login {}"),
///                    window.properties({ { "api", QVariant::fromValue(api) }, ... }));
struct TestWindow
{
    TestWindow();

    ScriptedDialogs dialogs;
    FakeBrowser browser;
    FakeClipboard clipboard;
    MessageQueue messages;
    Navigator navigator;
    ScreenContext context;

    /// Properties for QmlHarness::create() of wrap()'s QML, with this
    /// window's context. `inputs` are what the screen declaration reads as
    /// `root.inputs.<name>`; an Api under "api", a VorPlayer under "player"
    /// and a Session under "session" also go into the context.
    [[nodiscard]] QVariantMap properties(const QVariantMap &inputs = {});

    /// QML of an item that shows `screen`, the declaration of one view of the
    /// module, filling the window under a StackView with objectName "pages".
    [[nodiscard]] static QByteArray wrap(const QByteArray &screen);

    /// wrap() of the shell of a signed-in user, inside a Loader named
    /// "session" that its sign-out turns off, as the window does.
    [[nodiscard]] static QByteArray signedInShell();
};
