import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    title: "Vorsai"
    width: 1280
    height: 820
    visible: true
    Material.theme: Material.Dark
    Material.accent: "#168CFF"
    color: "#090D13"
}
