import QtQuick

// A vertical scroller with momentum and without scroll bars. Give it a `contentHeight`.
Flickable {
    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.OvershootBounds
}
