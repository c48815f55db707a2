import QtQuick
import QtQuick.Controls

// A field of several lines that Tab and Shift+Tab leave, as they leave every
// other field, instead of typing a tab into it; Ctrl+Tab types one.
//
// Put in a ScrollView whose height is `fittedHeight`, it shows at least
// `minimumLines` lines, grows with its text up to `maximumLines`, and from
// there scrolls.
TextArea {
    id: field

    property int minimumLines: 1
    property int maximumLines: 6
    // The height of one line as the text is laid out; an empty field still
    // has its one line.
    readonly property real lineHeight: contentHeight / Math.max(1, lineCount)
    readonly property real fittedHeight: Math.min(Math.max(lineCount, minimumLines), maximumLines) * lineHeight
                                         + topPadding + bottomPadding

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
