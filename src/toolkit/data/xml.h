#pragma once

#include "platform/pending.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace toolkit {

/// An element of an XmlDocument, valid while that lives. What is absent reads as an empty element or text.
class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return m_node; }
    QString name() const;
    QString attribute(const QString& name) const;
    /// The element's own text, without that of its children.
    QString text() const;
    /// The whole element, tags included.
    QString markup() const;

    XmlElement child(const QString& name) const;
    /// The child elements of that name, or all of them.
    QList<XmlElement> children(const QString& name = {}) const;

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node)
        : m_node(node)
    {
    }

    pugi::xml_node_struct* m_node = nullptr;
};

/// A parsed XML file. Copies share the parse.
class XmlDocument {
public:
    using Delivery = std::function<void(std::optional<XmlDocument>)>;

    /// Nothing for a text that is not well-formed, or that has a document type, where entities could hide.
    static std::optional<XmlDocument> parse(const QByteArray& source);
    /// Reads and parses a file of the device, and delivers after this call has returned.
    static platform::Pending load(const QString& path, Delivery deliver);

    XmlElement root() const;
    const QByteArray& source() const { return m_source; }

private:
    QByteArray m_source;
    std::shared_ptr<const pugi::xml_document> m_tree;
};

} // namespace toolkit
