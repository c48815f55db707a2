#pragma once

#include <QByteArray>

/// A section's page of nothing but a track grid over the list `tracks`, for
/// the view tests of the grid and of what opens on its cards.
inline const QByteArray trackGridPage = R"(
import QtQuick
import Vorsai

PageFrame {
    id: frame

    required property RecordListModel tracks

    anchors.fill: parent
    title: "Tracks"

    TrackGrid {
        width: parent.width
        tracks: frame.tracks
    }
}
)";
