import QtQuick
import Sorvane.Exams
import Sorvane.Toolkit

Item {
    id: root

    required property QuestionSlots panel

    PanelView {
        objectName: root.panel.isGroup1Center ? "centerGroup" : "otherGroup"
        x: (root.panel.x + (root.panel.isGroup1Center ? 0 : 1)) * width
        width: root.width
        height: root.height
        panel: root.panel.group1
    }
    PanelView {
        objectName: root.panel.isGroup1Center ? "otherGroup" : "centerGroup"
        x: (root.panel.x + (root.panel.isGroup1Center ? 1 : 0)) * width
        width: root.width
        height: root.height
        panel: root.panel.group2
    }
}
