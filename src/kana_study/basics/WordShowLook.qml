import QtQuick
import Sorvane.KanaStudy

Item {
    id: root

    required property WordShow panel
    property alias textFormat: texts.textFormat

    objectName: "wordShow"
    implicitHeight: texts.height

    WordTexts {
        id: texts

        x: 0.05 * root.width
        width: 0.9 * root.width
        word: root.panel
    }
}
