import QtQuick
import Vorsai

// The shortcuts of one scope of the shortcut table, window-wide, each running
// the handler of its action; one object listens for all of them. Keys that
// yield wait while the focused item would use them itself.
WindowShortcuts {
    // "window" or "shell".
    required property string scope
    // Action name → function(argument).
    required property var handlers
    // The item with the keyboard focus in this window.
    required property Item focusItem

    rows: Shortcuts.inScope(scope)
    controlFocused: focusItem !== null && focusItem.activeFocusOnTab
    typing: focusItem instanceof TextInput || focusItem instanceof TextEdit
    onActivated: (action, argument) => handlers[action](argument)
}
