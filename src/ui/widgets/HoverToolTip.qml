import QtQuick
import Vorsai

// A plain tooltip made the first time it may show (the pointer on its
// control) and kept from then on: one made up front in every button of the
// window would cost more than the buttons, and most are never pointed at.
Loader {
    id: tip

    // The control the tip belongs to, and when it shows.
    required property Item control
    property bool shown: false
    property string text

    active: false
    onShownChanged: {
        if (shown)
            active = true
    }

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a component declared here sees this file's ids.)
    sourceComponent: PlainToolTip {
        parent: tip.control
        text: tip.text
        visible: tip.shown && tip.text !== ""
    }
    // qmllint enable unqualified
}
