import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Vorsai

// A tooltip that draws its text as it stands. The attached ToolTip (and the
// style's own) guesses the format, so a name from the service with markup in
// it would be read as rich text; views declare this one instead.
ToolTip {
    id: tip

    delay: 600

    contentItem: PlainLabel {
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.Material.foreground
    }
}
