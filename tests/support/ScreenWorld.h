#pragma once

#include "FakeAudioEngine.h"
#include "FakeClipboard.h"
#include "FakeService.h"
#include "OpenedPages.h"
#include "api/Api.h"
#include "platform/MessageQueue.h"
#include "player/VorPlayer.h"
#include "ui/Navigator.h"
#include "ui/WindowServices.h"

#include <QVariantMap>

/// @brief What a screen under test depends on, as a window provides it: the
/// client of a FakeService, a player over a fake engine, and the window's
/// services (navigator, short messages, clipboard), with the pages the
/// navigator was asked to open.
struct ScreenWorld
{
    ScreenWorld()
    {
        services.setNavigator(&navigator);
        services.setMessages(&messages);
        services.setClipboard(&clipboard);
    }

    FakeService service;
    Api api { service.baseUrl() };
    VorPlayer player { new FakeAudioEngine };
    Navigator navigator;
    MessageQueue messages;
    FakeClipboard clipboard;
    WindowServices services;
    OpenedPages opened { navigator };

    /// What every screen's view takes (api, player, services), with `extra`.
    [[nodiscard]] QVariantMap inputs(QVariantMap extra = {})
    {
        extra.insert(QStringLiteral("api"), QVariant::fromValue(&api));
        extra.insert(QStringLiteral("player"), QVariant::fromValue(&player));
        extra.insert(QStringLiteral("services"), QVariant::fromValue(&services));
        return extra;
    }
};
