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

    StackView {
        id: pages

        objectName: "pages"
        anchors.fill: parent
        initialItem: screenSlot
    }

    // Named apart from the screens' own `services` property, which a
    // `services: services` binding inside a screen would resolve to itself.
    WindowServices {
        id: windowServices

        dialogs: root.dialogs
        launcher: root.launcher
        clipboard: root.clipboard
        messages: root.messages
        pages: pages
    }
}
)";
}
