import QtQuick
import Vorsai

// Until the track page is built: the track's title over the whole window.
PushedPage {
    id: page

    required property Api api
    required property VorPlayer player
    required property WindowServices services
    required property double trackId
    // The list the track was chosen from: the queue it plays with.
    required property RecordListModel queue

    objectName: "trackPage"
    title: qsTr("Track")
    onCloseRequested: services.navigator.back()

    function titleInQueue(): string {
        for (let row = 0; row < queue.count; ++row) {
            const track = queue.at(row)
            if (track.id === trackId)
                return track.title
        }
        return ""
    }

    PlainLabel {
        objectName: "trackPageTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 48)
        text: page.titleInQueue()
        font.pixelSize: Theme.fontHeadline
        font.bold: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
