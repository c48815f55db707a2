#include "TestWindow.h"

TestWindow::TestWindow()
{
    // The context gets addresses of sibling members. It is declared after them and so is destroyed
    // before them.
    context.setDialogs(&dialogs);
    context.setLauncher(&browser);
    context.setClipboard(&clipboard);
    context.setMessages(&messages);
    context.setNavigator(&navigator);
}

QVariantMap TestWindow::properties(const QVariantMap &inputs)
{
    // A missing key or an object of another type casts to null, which leaves what an earlier call
    // set.
    if (auto *api = qobject_cast<Api *>(inputs.value(QStringLiteral("api")).value<QObject *>()))
        context.setApi(api);
    if (auto *player = qobject_cast<VorPlayer *>(inputs.value(QStringLiteral("player")).value<QObject *>()))
        context.setPlayer(player);
    if (auto *session = qobject_cast<Session *>(inputs.value(QStringLiteral("session")).value<QObject *>()))
        context.setSession(session);
    return {
        { QStringLiteral("context"), QVariant::fromValue(&context) },
        { QStringLiteral("inputs"), inputs },
    };
}

QByteArray TestWindow::wrap(const QByteArray &screen)
{
    // The screen's text is spliced in unchanged, inside the scope where the id root resolves.
    return R"(
import QtQuick
import QtQuick.Controls
import Vorsai

Item {
    id: root

    anchors.fill: parent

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
    }
}
)";
}

QByteArray TestWindow::signedInShell()
{
    return wrap(R"(
        Loader {
            id: session

            objectName: "session"
            anchors.fill: parent
            sourceComponent: Component {
                Shell {
                    onLogout: session.active = false
                }
            }
        }
)");
}
