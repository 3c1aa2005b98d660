import QtQuick
import Sorvane.Shell
import Sorvane.Toolkit

// The sliding part of the side menu.
SwipeArea {
    id: root

    required property SlideBar panel

    objectName: "slideBar"
    onSwiped: offset => root.panel.swipe(offset)

    Rectangle {
        anchors.fill: parent
        color: Theme.white
    }
    Column {
        width: root.width

        Label {
            x: 20 * Theme.dp
            height: Theme.barHeight + Theme.gap
            text: Config.language.text("main.slide.title")
            size: Theme.titleSize
            bold: true
        }
        SwitchRow {
            name: "localLoop"
            visible: root.panel.hasLessonRows
            icon: "repeat-1"
            text: Config.language.text("main.slide.CustomSlide.one")
            button: root.panel.localLoop
        }
        SwitchRow {
            name: "allLoop"
            visible: root.panel.hasLessonRows
            icon: "repeat"
            text: Config.language.text("main.slide.CustomSlide.two")
            button: root.panel.allLoop
        }
        SwitchRow {
            name: "lmControl"
            visible: root.panel.hasLessonRows
            icon: "case-sensitive"
            text: Config.language.text("main.slide.romaji")
            button: root.panel.lmControl
        }
        SwitchRow {
            name: "backMusic"
            icon: "music"
            text: Config.language.text("main.slide.music")
            button: root.panel.backMusic
        }
        Rectangle {
            width: parent.width
            height: Theme.gap
            color: Theme.paper
        }
        EntryRow {
            objectName: "collectFile"
            icon: "book-marked"
            text: Config.language.text("main.slide.favourites")
            onClicked: root.panel.showCollect()
        }
        EntryRow {
            objectName: "langueBtn"
            icon: "languages"
            text: Config.language.text("main.slide.language")
            textShare: root.panel.hasLessonRows ? 0.03 : 0.028
            onClicked: root.panel.showLanguages()
        }
        EntryRow {
            objectName: "backQuestion"
            icon: "message-circle"
            text: Config.language.text("feed.a")
            onClicked: root.panel.showFeedback()
        }
    }
    Column {
        objectName: "prGroup"
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin }
        visible: root.panel.hasPrGroup

        LinkLabel {
            objectName: "useLabel"
            width: root.width
            text: Config.language.text("feed.f")
            onClicked: root.panel.showUserAgreement()
        }
        LinkLabel {
            objectName: "privateLabel"
            width: root.width
            text: Config.language.text("feed.g")
            onClicked: root.panel.showPrivacyPolicy()
        }
    }

    component SwitchRow: MenuRow {
        id: row

        required property string name
        required property CustomSlideButton button

        Accessible.ignored: true

        CustomSlideButtonLook {
            objectName: row.name
            panel: row.button
            accessibleName: row.text
        }
    }

    component EntryRow: MenuRow {
        textShare: 0.03
        opacity: down ? 0.6 : 1

        Icon { name: "chevron-right"; color: Theme.muted }
    }
}
