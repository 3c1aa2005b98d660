#pragma once

#include <QList>
#include <QString>

#include <yaml-cpp/yaml.h>

namespace course {

/// A value in a YAML source, which knows its file and line and throws a SourceError when it is not as asked.
class Field {
public:
    static Field load(const QString& file);

    bool has(const QString& key) const;
    Field operator[](const QString& key) const;

    bool isText() const { return m_node.IsScalar(); }
    QString text() const;
    double number() const;
    QList<Field> items() const;
    QStringList texts() const;
    QStringList keys() const;

    QString optionalText(const QString& key) const;
    double optionalNumber(const QString& key, double fallback) const;
    QList<Field> optionalItems(const QString& key) const;

    /// Refuses any other key, which is most likely a slip of the pen.
    void allowOnly(const QStringList& keys) const;
    void require(bool rule, const QString& reason) const;
    [[noreturn]] void fail(const QString& reason) const;

    /// The file and line, as in "lessons/01.yaml:12".
    QString place() const;
    const YAML::Node& node() const { return m_node; }

private:
    Field(const YAML::Node& node, const QString& file, const QString& name);

    YAML::Node m_node;
    QString m_file;
    QString m_name;
};

} // namespace course
