import QtQuick
import QtQuick.Controls

// A field of several lines that Tab and Shift+Tab leave, as they leave every
// other field, instead of typing a tab into it; Ctrl+Tab types one.
TextArea {
    id: field

    // Where Tab goes from here; null when the focus chain has nothing else.
    function moveFocus(forward: bool) {
        const next = field.nextItemInFocusChain(forward)
        if (next && next !== field)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    Keys.onTabPressed: event => {
        if (event.modifiers & Qt.ControlModifier)
            field.insert(field.cursorPosition, "\t")
        else
            field.moveFocus(true)
    }
    Keys.onBacktabPressed: field.moveFocus(false)
}
