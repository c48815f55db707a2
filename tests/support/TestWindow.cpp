#include "TestWindow.h"

QVariantMap TestWindow::properties(const QVariantMap &inputs)
{
    return {
        { QStringLiteral("dialogs"), QVariant::fromValue<Dialogs *>(&dialogs) },
        { QStringLiteral("launcher"), QVariant::fromValue<UrlLauncher *>(&browser) },
        { QStringLiteral("clipboard"), QVariant::fromValue<Clipboard *>(&clipboard) },
        { QStringLiteral("messages"), QVariant::fromValue(&messages) },
        { QStringLiteral("inputs"), inputs },
    };
}

QByteArray TestWindow::wrap(const QByteArray &screen)
{
    return R"(
import QtQuick
import QtQuick.Controls
import Vorsai

Item {
    id: root

    anchors.fill: parent

    required property Dialogs dialogs
    required property UrlLauncher launcher
    required property Clipboard clipboard
    required property MessageQueue messages
    required property var inputs

    // Sized by the StackView, which moves its items in transitions: anchors
    // would fight it.
    Item {
        id: screenSlot

)" + screen
        + R"(
    }

    PageStack {
        id: pages

        anchors.fill: parent
        initialItem: screenSlot
        navigator: windowServices.navigator
        commonInputs: ({ api: root.inputs.api, player: root.inputs.player, services: windowServices })
    }

    // Named apart from the screens' own `services` property, which a
    // `services: services` binding inside a screen would resolve to itself.
    WindowServices {
        id: windowServices

        objectName: "windowServices"
        navigator: Navigator {}
        dialogs: root.dialogs
        launcher: root.launcher
        clipboard: root.clipboard
        messages: root.messages
    }
}
)";
}
