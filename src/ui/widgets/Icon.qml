import QtQuick
import Vorsai

// A Material icon by its name, e.g. `Icon { name: "play_arrow" }`: the name
// is a ligature of the icon font, drawn as plain text.
Text {
    id: icon

    // Material icon name.
    property string name
    // Pixel size of the glyph.
    property int size: Theme.iconMedium

    text: name
    textFormat: Text.PlainText
    color: Theme.primaryText
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    // The control around the icon says what it is.
    Accessible.ignored: true
}
