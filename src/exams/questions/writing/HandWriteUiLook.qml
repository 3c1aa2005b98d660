import QtQuick
import Sorvane.Exams
import Sorvane.Shell

MouseArea {
    id: root

    required property HandWriteUi panel

    objectName: "handWriteArea"
    preventStealing: true
    Accessible.role: Accessible.Canvas
    Accessible.name: Config.language.text("exam.oo")
    onPressed: mouse => root.panel.press(Qt.point(mouse.x, mouse.y))
    onPositionChanged: mouse => root.panel.move(Qt.point(mouse.x, mouse.y), root.contains(Qt.point(mouse.x, mouse.y)))
    onReleased: root.panel.release()
    onCanceled: root.panel.release()

    InkLayer {
        anchors.fill: parent
        pad: root.panel
    }
}
