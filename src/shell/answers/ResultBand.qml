import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

// The ground of a verdict.
Scrim {
    required property ResultBar bar

    objectName: "band"
    visible: bar.isRight || bar.isWrong
    color: bar.isWrong ? "#FBDDDD" : "#DAFDB9"
}
