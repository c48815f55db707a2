import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// A menu entry: an icon, the label and the key that does the same from
// anywhere in the window (the shortcut table's), if there is one. Up on the
// first entry goes round to the last, and Down on the last to the first, as
// in every desktop menu (Qt's menu stops there, or closes, from a menu bar).
MenuItem {
    id: entry

    // Material icon name.
    required property string glyph
    property string hint

    // Makes the entry `step` (1 or -1) entries round from this one current,
    // when there is no entry that way; true when it did.
    function wrap(step: int): bool {
        const menu = entry.menu
        if (!menu)
            return false
        const reachable = []
        for (let index = 0; index < menu.count; ++index) {
            const item = menu.itemAt(index) as MenuItem
            if (item && item.enabled && item.visible)
                reachable.push(index)
        }
        const at = reachable.indexOf(menu.currentIndex)
        if (at < 0 || reachable.length < 2 || reachable[at + step] !== undefined)
            return false
        menu.currentIndex = reachable[step > 0 ? 0 : reachable.length - 1]
        return true
    }

    Keys.onUpPressed: event => event.accepted = wrap(-1)
    Keys.onDownPressed: event => event.accepted = wrap(1)

    objectName: "menuItem_" + text
    implicitHeight: 48
    leftPadding: Theme.spacingLarge
    rightPadding: Theme.spacingLarge

    contentItem: RowLayout {
        spacing: Theme.spacingMedium
        opacity: entry.enabled ? 1 : Theme.disabledOpacity

        Icon {
            name: entry.glyph
            size: Theme.iconSmall
            color: Theme.secondaryText
        }

        PlainLabel {
            Layout.fillWidth: true
            text: entry.text
            font.pixelSize: Theme.fontBody
        }

        PlainLabel {
            visible: entry.hint !== ""
            text: entry.hint
            font.pixelSize: Theme.fontCaption
            color: Theme.faintText
        }
    }
}
