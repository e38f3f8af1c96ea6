#pragma once

#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <vector>

class XmlDocument;

// A value of an attribute, or none when the element has no such attribute. Reading the text of
// none throws ReadError.
class XmlAttribute {
public:
    XmlAttribute() = default;
    bool IsNone() const { return !m_attribute; }
    QString Text() const;  // the value as written

private:
    friend class XmlNode;
    XmlAttribute(pugi::xml_attribute attribute, QString missing)
        : m_attribute(attribute), m_missing(std::move(missing)) {}
    pugi::xml_attribute m_attribute;
    QString m_missing;
};

// A node of an XmlDocument: an element, text, CDATA section, comment or processing
// instruction, or the document itself; or none, when a lookup found nothing. Every member
// used on none throws ReadError with a description of what was missing. A node is valid until
// its document is loaded again or destroyed.
class XmlNode {
public:
    XmlNode() = default;
    bool IsNone() const { return !m_node; }

    QString Name() const;       // the full name, prefix included; empty for text and comments
    QString LocalName() const;  // the name without a namespace prefix
    // Trimmed text content: for an element the character data of it and all its descendants
    // (text and CDATA) joined in document order; for other nodes their own value.
    QString Text() const;
    int ChildCount() const;
    XmlNode ChildNode(int index) const;  // 0-based; none when out of range
    std::vector<XmlNode> ChildNodes() const;
    XmlNode Parent() const;
    XmlAttribute Attribute(const char* name) const;

private:
    friend class XmlDocument;
    XmlNode(pugi::xml_node node, QString missing) : m_node(node), m_missing(std::move(missing)) {}
    pugi::xml_node Checked() const;
    pugi::xml_node m_node;
    QString m_missing;
};

// An XML document loaded from a file. A missing, unreadable or malformed file gives an empty
// document. Comments and processing instructions are kept as nodes; text made of white space
// only is dropped; CDATA sections are character data. The encoding comes from the byte-order
// mark or the declaration: UTF-8, UTF-16, UTF-32 and ISO-8859-1 directly, any other encoding
// that iconv knows (windows-1252 among them) converted first. No DTD entity is expanded and
// nothing outside the document is loaded.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Replaces the content; answers whether the file was read and well-formed.
    bool Load(const QString& path);
    bool LoadBytes(const QByteArray& bytes);
    bool IsEmpty() const;

    // The first element of that name anywhere (the XPath "//name"), or none.
    XmlNode SelectSingleNode(const char* elementName) const;
    // Every element of that name, in document order; names compare exactly.
    std::vector<XmlNode> ElementsByName(const char* elementName) const;
    XmlNode Root() const;

private:
    std::unique_ptr<pugi::xml_document> m_document;
};
