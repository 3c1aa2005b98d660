import QtQuick
import Sorvane.KanaStudy

WordShowLook {
    objectName: "wordStyleShow"
    textFormat: Text.StyledText
}
