#pragma once

#include "FakeBrowser.h"
#include "FakeClipboard.h"
#include "ScriptedDialogs.h"
#include "platform/MessageQueue.h"

#include <QByteArray>
#include <QVariantMap>

/// @brief The window's services for view tests: scripted dialogs, a browser
/// stand-in, a clipboard of the test's own, a real message queue, and a page
/// stack over the screen, handed to the screen as `services` the way the
/// application window does.
///
///     TestWindow window;
///     QmlHarness harness;
///     harness.create(TestWindow::wrap("Login { api: root.inputs.api; services: windowServices }"),
///                    window.properties({ { "api", QVariant::fromValue(api) }, ... }));
struct TestWindow
{
    ScriptedDialogs dialogs;
    FakeBrowser browser;
    FakeClipboard clipboard;
    MessageQueue messages;

    /// Properties for QmlHarness::create() of wrap()'s QML; `inputs` are what
    /// the screen declaration reads as `root.inputs.<name>`.
    [[nodiscard]] QVariantMap properties(const QVariantMap &inputs = {});

    /// QML of an item that shows `screen`, the declaration of one view of the
    /// module, filling the window under a StackView with objectName "pages".
    [[nodiscard]] static QByteArray wrap(const QByteArray &screen);
};
