import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Vorsai

// Where a message is written, under the thread: a field of one to five lines
// (then it scrolls) and the send button. Enter starts a new line;
// Ctrl+Enter sends, as the button does, and a line under the field says so.
Rectangle {
    id: composer

    required property MessageThreadPageState screenState

    readonly property int limit: 5000
    readonly property int visibleLines: 5
    readonly property int margin: 14

    objectName: "messageComposer"
    implicitHeight: row.implicitHeight + hint.anchors.topMargin + hint.implicitHeight + 2 * margin + 1
    color: Theme.composerBar

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.composerEdge
    }

    FontMetrics {
        id: lines

        font: field.font
    }

    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: composer.margin
        anchors.topMargin: composer.margin + 1
        spacing: 10

        ScrollView {
            id: scroller

            objectName: "messageScroller"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBottom
            Layout.preferredHeight: Math.min(field.implicitHeight,
                                             composer.visibleLines * lines.lineSpacing + field.topPadding + field.bottomPadding)

            MultiLineField {
                id: field

                objectName: "messageField"
                // A thread is opened to write in it.
                Component.onCompleted: forceActiveFocus()
                placeholderText: qsTr("Write a message…")
                Accessible.description: hint.text
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                leftPadding: Theme.spacingMedium
                rightPadding: Theme.spacingMedium
                topPadding: Theme.spacingMedium
                bottomPadding: Theme.spacingMedium
                text: composer.screenState.draft
                onTextChanged: {
                    // A TextArea has no length limit of its own; a longer
                    // paste is cut at the limit.
                    if (length > composer.limit)
                        remove(composer.limit, length)
                    composer.screenState.draft = text
                }
                Keys.onPressed: event => {
                    const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    if (enter && (event.modifiers & Qt.ControlModifier)) {
                        event.accepted = true
                        composer.screenState.send()
                    }
                }

                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: "transparent"
                    border.width: field.activeFocus ? 2 : 1
                    border.color: field.activeFocus ? Theme.accent : Theme.outline
                }
            }
        }

        AbstractButton {
            id: sendButton

            objectName: "sendButton"
            Layout.alignment: Qt.AlignBottom
            implicitWidth: 48
            implicitHeight: 48
            focusPolicy: Qt.TabFocus
            // Qt 6.4 leaves an assistive tool's press unanswered.
            Accessible.onPressAction: sendButton.clicked()
            hoverEnabled: true
            enabled: !composer.screenState.sending
            Accessible.name: qsTr("Send")
            onClicked: composer.screenState.send()

            background: Rectangle {
                radius: height / 2
                color: sendButton.pressed ? Theme.accentPressed
                     : sendButton.hovered ? Theme.accentHovered
                     : Theme.accent
                opacity: sendButton.enabled ? 1 : Theme.disabledOpacity
            }

            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    visible: !composer.screenState.sending
                    name: "send"
                    size: Theme.iconSmall
                    color: Theme.textOnAccent
                }

                BusyIndicator {
                    objectName: "sendingIndicator"
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    padding: 0
                    Material.accent: Theme.textOnAccent
                    visible: composer.screenState.sending
                    running: visible
                }
            }

            PlainToolTip {
                text: qsTr("Send")
                visible: sendButton.hovered
            }

            FocusRing {
                shown: sendButton.visualFocus
                controlRadius: sendButton.height / 2
            }
        }
    }

    PlainLabel {
        id: hint

        objectName: "composerHint"
        anchors.left: row.left
        anchors.right: row.right
        anchors.top: row.bottom
        anchors.topMargin: Theme.spacingTiny
        leftPadding: Theme.spacingMedium
        text: qsTr("Enter adds a line · Ctrl+Enter sends")
        font.pixelSize: Theme.fontCaption
        color: Theme.dimmedText
        elide: Text.ElideRight
        // The field's description says it to a screen reader.
        Accessible.ignored: true
    }
}
