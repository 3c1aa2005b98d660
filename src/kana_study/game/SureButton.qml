import Sorvane.Toolkit

// The button that closes the game's tip.
PressButton {
    signal closeShopTips

    objectName: "sureBtn"
    onClicked: closeShopTips()
}
