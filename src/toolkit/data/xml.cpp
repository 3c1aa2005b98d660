/*
 * Wraps pugixml trees. XmlDocument::parse accepts bytes with exactly one root element and keeps
 * both the bytes and the tree. XmlElement is a light handle made from a node pointer, so the tree
 * has to outlive it. A lookup that finds nothing gives a null handle, whose name, text and
 * attributes read as empty, so calls can be chained without checks.
 */
#include "toolkit/data/xml.h"

#include "toolkit/runtime.h"

#include <pugixml.hpp>

#include <sstream>

namespace toolkit {
namespace {

bool isText(const pugi::xml_node& node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

/// The parser lets several roots and stray text pass.
bool isOneElement(const pugi::xml_document& tree)
{
    int elements = 0;
    for (const pugi::xml_node& node : tree.children()) {
        if (node.type() == pugi::node_element)
            ++elements;
        else if (!isText(node) || !QByteArray(node.value()).trimmed().isEmpty())
            return false;
    }
    // Empty input counts 0 and two roots count 2, so both are refused.
    return elements == 1;
}

} // namespace

QString XmlElement::name() const
{
    return QString::fromUtf8(pugi::xml_node(m_node).name());
}

QString XmlElement::attribute(const QString& name) const
{
    // A missing attribute and an empty one both read as an empty string.
    return QString::fromUtf8(pugi::xml_node(m_node).attribute(qUtf8Printable(name)).value());
}

QString XmlElement::text() const
{
    // Joins the direct text pieces and passes over nested elements: x, then an element holding y,
    // then z gives xz.
    QString text;
    for (const pugi::xml_node& node : pugi::xml_node(m_node).children()) {
        if (isText(node))
            text += QString::fromUtf8(node.value());
    }
    return text;
}

QString XmlElement::markup() const
{
    std::ostringstream out;
    pugi::xml_node(m_node).print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

XmlElement XmlElement::child(const QString& name) const
{
    return XmlElement(pugi::xml_node(m_node).child(qUtf8Printable(name)).internal_object());
}

QList<XmlElement> XmlElement::children(const QString& name) const
{
    const QByteArray wanted = name.toUtf8();
    QList<XmlElement> found;
    for (const pugi::xml_node& node : pugi::xml_node(m_node).children()) {
        // An empty name matches every child element.
        if (node.type() == pugi::node_element && (wanted.isEmpty() || wanted == node.name()))
            found.append(XmlElement(node.internal_object()));
    }
    return found;
}

std::optional<XmlDocument> XmlDocument::parse(const QByteArray& source)
{
    // parse_fragment and parse_doctype keep stray top-level text and a doctype in the tree, where
    // isOneElement can see and refuse them. parse_ws_pcdata_single keeps blank text only as an
    // element's sole child, so indentation between elements vanishes.
    constexpr auto options =
        pugi::parse_default | pugi::parse_doctype | pugi::parse_fragment | pugi::parse_ws_pcdata_single;
    auto tree = std::make_shared<pugi::xml_document>();
    if (!tree->load_buffer(source.constData(), source.size(), options) || !isOneElement(*tree))
        return std::nullopt;

    XmlDocument document;
    document.m_source = source;
    document.m_tree = std::move(tree);
    return document;
}

platform::Pending XmlDocument::load(const QString& path, Delivery deliver)
{
    // A failed read and content that does not parse both deliver nullopt.
    return device().files.read(path, [deliver](const std::optional<QByteArray>& bytes) {
        deliver(bytes ? parse(*bytes) : std::nullopt);
    });
}

XmlElement XmlDocument::root() const
{
    return m_tree ? XmlElement(m_tree->document_element().internal_object()) : XmlElement();
}

} // namespace toolkit
