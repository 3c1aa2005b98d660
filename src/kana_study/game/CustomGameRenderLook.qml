import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

TapArea {
    id: root

    required property CustomGameRender panel

    objectName: "tile"
    enabled: panel.enabled
    accessibleName: panel.text
    onPressed: panel.press()
    Accessible.onPressAction: if (enabled) panel.press()

    // The slot that a matched tile leaves.
    Rectangle {
        anchors.fill: face
        radius: face.radius
        color: Qt.darker(Theme.skyPale, 1.04)
    }
    TileFace {
        id: face

        objectName: "face"
        anchors.fill: parent
        anchors.margins: 3.5 * Theme.dp
        opacity: root.panel.labelTxt.alpha
        text: root.panel.text
        textColor: root.panel.labelColor
        highlight: root.panel.selectRect.alpha
    }
}
