import Sorvane.Shell
import Sorvane.Toolkit

// A full-screen page under a top bar with a title and a close control.
Scrim {
    id: root

    property alias title: bar.title

    signal closeTapped

    color: Theme.paper

    TopBar {
        id: bar

        z: 1
        width: root.width
        trailing: CloseButton {
            color: Theme.white
            onClicked: root.closeTapped()
        }
    }
}
