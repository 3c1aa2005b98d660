pragma ComponentBehavior: Bound

import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

Item {
    id: root

    required property SlideBar panel

    Scrim {
        objectName: "maskRect"
        anchors.fill: parent
        visible: root.panel.maskRect.visible
        opacity: root.panel.maskRect.alpha
        onTapped: root.panel.close()
    }
    Lazy {
        x: root.panel.slideBar.x
        width: root.panel.drawerWidth
        height: root.height
        active: root.panel.slideBar.visible
        visible: root.panel.slideBar.alpha > 0

        MenuDrawer { panel: root.panel }
    }
    PanelView { anchors.fill: parent; panel: root.panel.messageGroup }
    PanelView { anchors.fill: parent; panel: root.panel.langueView }
    PanelView { anchors.fill: parent; panel: root.panel.feeBack }
    PanelView { anchors.fill: parent; panel: root.panel.privateGroup }
}
