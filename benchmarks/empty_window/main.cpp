#include "platform/qt/renderer.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    // The same choice of renderer as the app's, so that the two are compared like with like.
    platform::chooseRenderer();
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick; Window { width: 414; height: 896; color: "white"; visible: true })");
    return QGuiApplication::exec();
}
