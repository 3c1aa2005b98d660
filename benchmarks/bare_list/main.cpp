#include "platform/qt/renderer.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QXmlStreamReader>

namespace {

constexpr int tileCount = 12;

/// The first tiles of the course's Chinese home list: a picture and two lines of title each.
QVariantList tilesIn(const QString& package)
{
    QFile file(package + "/XML/navigator.xml");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QVariantList tiles;
    for (QXmlStreamReader xml(&file); !xml.atEnd() && tiles.size() < tileCount;) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Asset")
            continue;
        const auto attributes = xml.attributes();
        const QStringList title = attributes.value("cnTitle").toString().split('\n');
        tiles.append(QVariantMap{
            {"picture", QUrl::fromLocalFile(package + '/' + attributes.value("picture").toString())},
            {"heading", title.value(0)},
            {"subject", title.value(1)}});
    }
    return tiles;
}

} // namespace

/// The least that a Qt Quick window needs to draw the home list as the app shows it in Chinese: the same
/// tiles, pictures and faces, and nothing of the app around them. It tells how much of the app's start and
/// memory the list alone takes.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    if (argc != 2)
        qFatal("usage: bare_list PACKAGE_FOLDER");
    const QString package = QString::fromLocal8Bit(argv[1]);
    platform::chooseRenderer();
    for (const char* face : {"kan", "bold", "kan-cn", "bold-cn"})
        QFontDatabase::addApplicationFont(package + "/fonts/" + face + ".otf");
    QGuiApplication::setFont(QFont("kan cn"));

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("tiles", tilesIn(package));
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 414; height: 896; color: "#1c9be6"; visible: true
            GridView {
                anchors { fill: parent; topMargin: 60; leftMargin: 10; rightMargin: 10 }
                cellWidth: width / 2; cellHeight: cellWidth * 1.08
                interactive: false
                model: tiles
                delegate: Rectangle {
                    required property var modelData
                    width: GridView.view.cellWidth - 12; height: GridView.view.cellHeight - 12
                    radius: 8
                    color: "white"
                    Image {
                        id: picture
                        x: 5; y: 5; width: parent.width - 10; height: Math.round(0.75 * width)
                        sourceSize { width: width; height: height }
                        asynchronous: true
                        source: modelData.picture
                    }
                    Text {
                        id: heading
                        x: 11; y: picture.y + picture.height + 4
                        text: modelData.heading
                        font { family: "bold cn"; pixelSize: 13 }
                        color: "#1a86c7"
                    }
                    Text {
                        x: 11; y: heading.y + 20; width: parent.width - 22
                        text: modelData.subject
                        font { family: "bold cn"; pixelSize: 15 }
                        elide: Text.ElideRight
                    }
                }
            }
        })");
    return QGuiApplication::exec();
}
