import Sorvane.KanaStudy

PanelColumn {
    required property WordGroup panel

    objectName: "wordGroup"
    spacing: panel.gap
    panels: panel.words
}
