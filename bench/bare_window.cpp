// The start-up benchmark's yardstick: a bare Qt Quick window with the
// application's style, size and colours, showing one label. It prints
// "frame" once its first frame is on screen and then stays open.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine qml;
    qml.loadData(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    width: 1280
    height: 820
    visible: true
    color: "#090D13"
    Material.theme: Material.Dark
    Material.accent: "#168CFF"
    Material.primary: "#168CFF"
    Material.background: "#111823"

    Label {
        anchors.centerIn: parent
        text: "Vorsai"
    }
}
)");
    auto *window = qobject_cast<QQuickWindow *>(qml.rootObjects().value(0));
    if (!window)
        return 1;
    bool shown = false;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &application,
        [&shown] {
            if (std::exchange(shown, true))
                return;
            std::printf("frame\n");
            std::fflush(stdout);
        },
        Qt::QueuedConnection);
    return QGuiApplication::exec();
}
