#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick; Window { width: 414; height: 896; color: "white"; visible: true })");
    return QGuiApplication::exec();
}
