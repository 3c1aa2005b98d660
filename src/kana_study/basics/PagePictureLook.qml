import QtQuick
import Sorvane.KanaStudy
import Sorvane.Toolkit

Item {
    id: root

    required property PagePicture panel

    implicitHeight: picture.height

    Image {
        id: picture

        objectName: "pagePicture"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 0.85 * root.width
        source: width > 0 ? Stage.url(root.panel.path) : ""
        sourceSize.width: Math.round(width * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectFit

        RoundedCorners { ground: Theme.paper }
    }
}
