pragma ComponentBehavior: Bound
import QtQuick
import Sorvane.Lessons
import Sorvane.Toolkit

CustomScrollerSkin {
    id: root
    required property RowList panel

    function showSelection() {
        column.forceLayout()
        const row = rows.itemAt(panel.selectedIndex)
        contentY = row ? Math.min(row.y, Math.max(contentY, row.y + row.height - height)) : 0
    }

    contentHeight: column.height

    Column {
        id: column

        Repeater {
            id: rows
            model: root.panel.rows

            TextRowLook {
                required property int index

                objectName: `row${index}`
                width: root.width
                selected: index === root.panel.selectedIndex
            }
        }
    }
    Connections {
        target: root.panel
        function onRowWanted() { root.showSelection() }
    }
}
