import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

// A phonetic text with a sound icon. It takes no taps.
Row {
    id: root

    required property string modelData

    objectName: "twoPhoneticRender"
    spacing: Theme.gap / 2

    Label {
        height: 36 * Theme.dp
        text: root.modelData
        size: Math.round(0.019 * Config.screenHeight)
    }
    Icon {
        objectName: "soundIcon"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.modelData !== ""
        name: "volume-2"
        color: Theme.skyDeep
    }
}
