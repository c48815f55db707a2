#pragma once

#include "FakeAudioEngine.h"
#include "FakeClipboard.h"
#include "FakeService.h"
#include "OpenedPages.h"
#include "api/Api.h"
#include "platform/MessageQueue.h"
#include "player/VorPlayer.h"
#include "ui/Navigator.h"
#include "ui/ScreenContext.h"

#include <QVariantMap>

/// @brief What a screen under test works with, as a window provides it: the
/// client of a FakeService, a player over a fake engine, and the window's
/// services (navigator, short messages, clipboard), all in one context, with
/// the pages the navigator was asked to open.
struct ScreenWorld
{
    ScreenWorld()
    {
        context.setApi(&api);
        context.setPlayer(&player);
        context.setNavigator(&navigator);
        context.setMessages(&messages);
        context.setClipboard(&clipboard);
    }

    FakeService service;
    Api api { service.baseUrl() };
    /// What the player asked of its engine (the player owns it).
    FakeAudioEngine *engine = new FakeAudioEngine;
    VorPlayer player { engine };
    Navigator navigator;
    MessageQueue messages;
    FakeClipboard clipboard;
    ScreenContext context;
    OpenedPages opened { navigator };

    /// A view's `extra` inputs for QmlHarness::create(), with this world's
    /// context, which the harness provides to its engine.
    [[nodiscard]] QVariantMap inputs(QVariantMap extra = {})
    {
        extra.insert(QStringLiteral("context"), QVariant::fromValue(&context));
        return extra;
    }
};
