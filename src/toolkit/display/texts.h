#pragma once

#include "toolkit/data/xml.h"

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace toolkit {

/// The interface texts of one language.
class Texts {
    Q_GADGET
    QML_VALUE_TYPE(texts)
public:
    Texts() = default;
    explicit Texts(const XmlElement& language) { collect(language, {}); }

    /// The text under a section and key joined by dots; empty when there is none.
    Q_INVOKABLE QString text(const QString& key) const { return m_texts.value(key); }
    bool isEmpty() const { return m_texts.isEmpty(); }

    bool operator==(const Texts&) const = default;

private:
    void collect(const XmlElement& section, const QString& prefix);

    QHash<QString, QString> m_texts;
};

} // namespace toolkit
