import Sorvane.Lessons
import Sorvane.Toolkit

SwipeArea {
    id: root
    required property CustomMovePicture panel
    readonly property real moveWidth: width + Theme.margin

    clip: true

    PagePicture {
        objectName: "image1"
        x: root.panel.place1 * root.moveWidth
        width: root.width
        height: root.height
        path: root.panel.image1
    }
    PagePicture {
        objectName: "image2"
        x: root.panel.place2 * root.moveWidth
        width: root.width
        height: root.height
        path: root.panel.image2
    }
}
