import Sorvane.Lessons
import Sorvane.Shell

ButtonBar {
    id: root
    required property ContolButtonView panel

    CustomButtonLook {
        objectName: "play"
        width: root.panel.buttonWidth
        panel: root.panel.play
        lit: true
        caption: panel.btnState ? Config.language.text("lesson.play") : Config.language.text("lesson.pause")
    }
    CustomButtonLook {
        objectName: "loop"
        width: root.panel.buttonWidth
        panel: root.panel.loop
        caption: Config.language.text("lesson.slow")
    }
    CustomButtonLook {
        objectName: "video"
        width: root.panel.buttonWidth
        panel: root.panel.video
        caption: Config.language.text("lesson.video")
    }
    CustomButtonLook {
        objectName: "subBtn"
        width: root.panel.buttonWidth
        panel: root.panel.subBtn
        caption: Config.language.text("lesson.subtitles")
    }
    CustomButtonLook {
        objectName: "important"
        width: root.panel.buttonWidth
        panel: root.panel.important
        caption: Config.language.text("lesson.notebook")
    }
}
