import QtQuick

// Takes taps, and tells a screen reader what for.
MouseArea {
    property string accessibleName
    // Pressed with the finger still on it.
    readonly property bool down: containsPress

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: clicked(null)
}
