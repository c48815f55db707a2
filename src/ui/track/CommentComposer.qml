import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// Where a comment is written: the field with its character count, and "Post".
RowLayout {
    id: composer

    required property TrackPageState screenState

    readonly property int limit: 2000

    spacing: Theme.spacingMedium

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingTiny

        TextField {
            id: field

            objectName: "commentField"
            Layout.fillWidth: true
            placeholderText: qsTr("Write a comment…")
            maximumLength: composer.limit
            text: composer.screenState.commentText
            onTextChanged: composer.screenState.commentText = text
            onAccepted: composer.screenState.postComment()
            leftPadding: Theme.spacingMedium
            rightPadding: Theme.spacingMedium

            background: Rectangle {
                implicitHeight: 48
                radius: Theme.radiusSmall
                color: "transparent"
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? Theme.accent : Theme.outline
            }
        }

        PlainLabel {
            objectName: "commentCount"
            Layout.alignment: Qt.AlignRight
            text: qsTr("%1 / %2").arg(field.length).arg(composer.limit)
            color: Theme.dimmedText
            font.pixelSize: Theme.fontCaption
        }
    }

    LabeledButton {
        objectName: "postCommentButton"
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 4
        filled: true
        enabled: !composer.screenState.posting
        text: qsTr("Post")
        iconName: "send"
        onClicked: composer.screenState.postComment()
    }
}
