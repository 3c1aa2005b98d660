#include "icon_set.h"

#include "picture_error.h"

#include <QFile>
#include <QJsonDocument>

namespace pictures {

IconSet::IconSet(const std::filesystem::path& iconsJson)
{
    QFile file(iconsJson);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError(iconsJson, "cannot be read; run `npm ci` in content/");
    m_set = QJsonDocument::fromJson(file.readAll()).object();
    if (!m_set.contains(u"icons"))
        throw PictureError(iconsJson, "is not an icon set");
}

std::optional<QString> IconSet::find(const QString& name) const
{
    const QJsonValue alias = m_set[u"aliases"][name];
    const QJsonValue icon = m_set[u"icons"][alias[u"parent"].toString(name)];
    if (!icon.isObject())
        return std::nullopt;

    const int width = icon[u"width"].toInt(m_set[u"width"].toInt());
    const int height = icon[u"height"].toInt(m_set[u"height"].toInt());
    QString body = icon[u"body"].toString();
    if (alias[u"hFlip"].toBool())
        body = QString(R"svg(<g transform="matrix(-1 0 0 1 %1 0)">%2</g>)svg").arg(width).arg(body);
    return QString(R"(<svg viewBox="0 0 %1 %2">%3</svg>)").arg(width).arg(height).arg(body);
}

} // namespace pictures
