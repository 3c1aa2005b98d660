import QtQuick
import Sorvane.Toolkit

// The two rules of one answer row.
Item {
    id: root

    Rectangle { width: root.width; height: 1; color: Theme.muted }
    Rectangle { y: root.height - 1; width: root.width; height: 1; color: Theme.muted }
}
