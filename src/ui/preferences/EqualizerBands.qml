import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorsai

// The equaliser's ten bands side by side, each a vertical slider over its
// frequency. A band is set when the slider is let go (or a key moves it):
// each setting rebuilds the engine's filters, which dragging must not do at
// every step.
RowLayout {
    id: bands

    required property Preferences preferences

    spacing: 0

    // qmllint disable unqualified
    // (qmllint 6.4 cannot tell that a delegate declared here sees this file's ids.)
    Repeater {
        model: bands.preferences.equalizerBands

        ColumnLayout {
            id: band

            required property int modelData
            required property int index

            readonly property string frequencyText: modelData >= 1000 ? qsTr("%1k").arg(modelData / 1000)
                                                                       : String(modelData)

            Layout.fillWidth: true
            spacing: Theme.spacingTiny

            PlainLabel {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("%1 dB").arg((slider.value > 0 ? "+" : "") + Math.round(slider.value))
                color: Theme.dimmedText
                font.pixelSize: Theme.fontCaption
            }

            Slider {
                id: slider

                objectName: "band" + band.index
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 160
                orientation: Qt.Vertical
                from: -bands.preferences.equalizerMaxGain
                to: bands.preferences.equalizerMaxGain
                stepSize: 1
                snapMode: Slider.SnapAlways
                focusPolicy: Qt.TabFocus
                value: bands.preferences.equalizerGains[band.index] ?? 0
                Accessible.name: qsTr("%1 Hz").arg(band.modelData)
                Accessible.onIncreaseAction: {
                    slider.increase()
                    slider.commit()
                }
                Accessible.onDecreaseAction: {
                    slider.decrease()
                    slider.commit()
                }

                function commit() {
                    bands.preferences.setEqualizerGain(band.index, value)
                }

                onPressedChanged: {
                    if (!pressed)
                        commit()
                }
                // A key moves the slider without pressing it.
                onMoved: {
                    if (!pressed)
                        commit()
                }

                FocusRing {
                    shown: slider.visualFocus
                    controlRadius: Theme.radiusSmall
                }
            }

            PlainLabel {
                objectName: "bandLabel" + band.index
                Layout.alignment: Qt.AlignHCenter
                text: band.frequencyText
                color: Theme.secondaryText
                font.pixelSize: Theme.fontCaption
            }
        }
    }
    // qmllint enable unqualified
}
