import QtQuick
import QtQuick.Layouts
import Sorvane.KanaStudy
import Sorvane.Toolkit

Item {
    id: root

    required property RowGroup panel

    objectName: "row"
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 0

        Repeater {
            model: root.panel.cells

            TitleSingleGroupLook { Layout.fillHeight: true }
        }
        // Without sub-rows it still takes up the width that the cells leave.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: subRows.implicitHeight

            ColumnLayout {
                id: subRows

                anchors.fill: parent
                spacing: 0

                Repeater {
                    model: root.panel.subRows

                    PanelView {
                        required panel

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: root.width
        height: Theme.hairline
        visible: root.panel.ruled
        color: "#CCCCCC"
    }
}
