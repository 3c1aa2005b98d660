#include "app/look_compiler.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>

namespace app {
namespace {

/// One at a time, so that a look which is wanted now has no queue before it. The engine keeps them.
void compileInTurn(QQmlEngine& engine, QStringList paths)
{
    while (!paths.isEmpty()) {
        auto* look =
            new QQmlComponent(&engine, QUrl("qrc" + paths.takeFirst()), QQmlComponent::Asynchronous, &engine);
        if (look->isLoading()) {
            QObject::connect(
                look, &QQmlComponent::statusChanged, &engine,
                [&engine, paths] { compileInTurn(engine, paths); },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            return;
        }
    }
}

} // namespace

void compileLooksAhead(QQmlEngine& engine)
{
    QStringList paths;
    for (QDirIterator look(":/qt/qml/Sorvane", {"*Look.qml"}, QDir::Files, QDirIterator::Subdirectories);
         look.hasNext();)
        paths.append(look.next());
    compileInTurn(engine, paths);
}

void compileLookAhead(QQmlEngine& engine, const QString& path)
{
    compileInTurn(engine, {path});
}

} // namespace app
