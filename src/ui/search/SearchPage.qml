import QtQuick
import QtQuick.Controls
import Vorsai

// Artists and tracks that match what the user typed, searched for when the
// user asks (Enter or the arrow). The results of the last search stay under
// the busy indicator of the next one and under the text of a failure.
PageFrame {
    id: page

    objectName: "searchPage"
    title: qsTr("Search", "the page's title: where tracks and artists are searched for")

    // Puts the keyboard in the search field (Ctrl+F).
    function focusFirst() {
        field.forceActiveFocus()
    }

    SearchPageState {
        id: search

        objectName: "searchState"
    }

    Column {
        x: Theme.spacingXLarge
        y: Theme.spacingXLarge
        width: parent.width - 2 * Theme.spacingXLarge
        // Room for the margin below; the page body takes its height from its children.
        bottomPadding: Theme.spacingXLarge

        TextField {
            id: field

            objectName: "searchField"
            width: parent.width
            implicitHeight: 54
            leftPadding: searchIcon.x + searchIcon.width + Theme.spacingMedium
            rightPadding: goButton.width + Theme.spacingSmall
            topPadding: 14
            bottomPadding: 14
            font.pixelSize: Theme.fontLarge
            verticalAlignment: TextInput.AlignVCenter
            selectByMouse: true
            placeholderText: qsTr("Search tracks and artists")
            placeholderTextColor: Theme.dimmedText
            Accessible.name: placeholderText
            onAccepted: search.go(text)
            // The page is opened to type a query.
            Component.onCompleted: forceActiveFocus()

            background: Rectangle {
                radius: Theme.radiusLarge
                color: "transparent"
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? Theme.accent
                                                : field.hovered ? Theme.strongOutline : Theme.outline
            }

            Icon {
                id: searchIcon

                x: Theme.spacingLarge
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                color: Theme.dimmedText
            }

            IconButton {
                id: goButton

                objectName: "searchButton"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingTiny
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_forward"
                label: qsTr("Search", "the button: start searching")
                onClicked: search.go(field.text)
            }
        }

        // The results stay below while a search runs.
        Item {
            id: busyRow

            objectName: "searchBusy"
            visible: search.searching
            width: parent.width
            // 30 px of room around the indicator.
            height: busy.height + 2 * 30

            BusyIndicator {
                id: busy

                anchors.centerIn: parent
                running: busyRow.visible
            }
        }

        PlainLabel {
            objectName: "searchError"
            visible: search.error !== ""
            width: parent.width
            topPadding: Theme.spacingLarge
            text: search.error
            color: Theme.error
            wrapMode: Text.Wrap
        }

        Section {
            objectName: "artistsSection"
            visible: search.artists.count > 0
            width: parent.width
            title: qsTr("Artists")
        }

        Flow {
            id: chips

            objectName: "artistChips"
            visible: search.artists.count > 0
            width: parent.width
            spacing: Theme.spacingMedium

            Repeater {
                model: search.artists

                // qmllint disable unqualified
                // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
                delegate: ArtistChip {
                    required property double recordId

                    width: Math.min(implicitWidth, chips.width)
                    onClicked: ScreenContext.navigator.openProfile(recordId)
                }
                // qmllint enable unqualified
            }
        }

        Section {
            objectName: "tracksSection"
            visible: search.tracks.count > 0
            width: parent.width
            title: qsTr("Tracks")
        }

        TrackGrid {
            visible: search.tracks.count > 0
            width: parent.width
            tracks: search.tracks
            flickable: page.flickable
        }
    }
}
