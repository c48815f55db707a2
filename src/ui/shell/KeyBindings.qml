import QtQuick
import Vorsai

// The shortcuts of one scope of the shortcut table, window-wide, each running
// the handler of its action. Keys that yield wait while the focused item
// would use them itself.
Instantiator {
    id: bindings

    // "window" or "shell".
    required property string scope
    // Action name → function(argument).
    required property var handlers
    // The item with the keyboard focus in this window.
    required property Item focusItem

    readonly property bool controlFocused: focusItem !== null && focusItem.activeFocusOnTab
    readonly property bool typing: focusItem instanceof TextInput || focusItem instanceof TextEdit

    model: Shortcuts.inScope(scope)
    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
    delegate: Shortcut {
        required property var modelData

        sequences: modelData.keys
        enabled: modelData.yields === "control" ? !bindings.controlFocused
               : modelData.yields === "text" ? !bindings.typing
               : true
        onActivated: bindings.handlers[modelData.action](modelData.argument)
    }
    // qmllint enable unqualified
}
