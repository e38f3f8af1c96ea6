#pragma once

#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class XmlDocument;

// A value of an attribute, or none when the element has no such attribute. Reading the text of
// none throws ReadError.
class XmlAttribute {
public:
    XmlAttribute() = default;
    bool IsNone() const { return !m_attribute; }
    QString Text() const;  // the value as written
    // The value as UTF-8, valid as long as the document; for reading numbers without a copy.
    std::string_view Utf8() const;

private:
    friend class XmlNode;
    XmlAttribute(pugi::xml_attribute attribute, pugi::xml_node owner, const char* name)
        : m_attribute(attribute), m_owner(owner), m_name(name) {}
    pugi::xml_attribute m_attribute;
    pugi::xml_node m_owner;     // for the description when missing
    const char* m_name = "";
};

// A node of an XmlDocument: an element, text, CDATA section, comment or processing
// instruction, or the document itself; or none, when a lookup found nothing. Every member
// used on none throws ReadError with a description of what was missing. A node is valid until
// its document is loaded again or destroyed. Names passed in (elements, attributes) must live
// as long as the nodes found with them; the program passes literals.
class XmlNode {
public:
    XmlNode() = default;
    bool IsNone() const { return !m_node; }

    QString Name() const;       // the full name, prefix included; empty for text and comments
    QString LocalName() const;  // the name without a namespace prefix
    // Trimmed text content: for an element the character data of it and all its descendants
    // (text and CDATA) joined in document order; for other nodes their own value.
    QString Text() const;
    std::string TextUtf8() const;  // Text() as UTF-8
    int ChildCount() const;
    XmlNode ChildNode(int index) const;  // 0-based; none when out of range
    std::vector<XmlNode> ChildNodes() const;
    XmlNode Parent() const;
    XmlAttribute Attribute(const char* name) const;

private:
    friend class XmlDocument;
    // How a lookup that found nothing was made; the description is built only when needed.
    enum class Lookup { None, Child, Parent, Element };
    explicit XmlNode(pugi::xml_node node) : m_node(node) {}
    XmlNode(pugi::xml_node node, Lookup lookup, pugi::xml_node origin, int index, const char* name)
        : m_node(node), m_lookup(lookup), m_origin(origin), m_index(index), m_name(name) {}
    pugi::xml_node Checked() const;
    QString MissingDescription() const;
    // The trimmed text, pointing into the document or into `joined` when pieces were joined.
    std::string_view TextView(std::string& joined) const;

    pugi::xml_node m_node;
    Lookup m_lookup = Lookup::None;
    pugi::xml_node m_origin;
    int m_index = 0;
    const char* m_name = "";
};

// An XML document loaded from a file. A missing or unreadable file, or one that is not
// well-formed XML 1.0 (as a conforming parser judges it), gives an empty document. Comments and
// processing instructions are kept as nodes; text made of white space only is dropped; CDATA
// sections are character data. The encoding comes from the byte-order mark or the declaration:
// UTF-8, UTF-16 and ISO-8859-1 directly, any other encoding that iconv knows (windows-1252,
// UTF-32 among them) converted first; invalid bytes, or a byte-order mark that contradicts the
// declaration, give an empty document. Entities of an internal DTD subset are expanded and its
// default attributes applied; expansion far beyond the document's size gives an empty document.
// Nothing outside the document is ever loaded.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Replaces the content; answers whether the file was read and well-formed. Throws
    // std::bad_alloc when memory runs out.
    bool Load(const QString& path);
    bool LoadBytes(QByteArray bytes);
    bool IsEmpty() const;

    // The first element of that name anywhere (the XPath "//name"), or none.
    XmlNode SelectSingleNode(const char* elementName) const;
    // Every element of that name, in document order; names compare exactly.
    std::vector<XmlNode> ElementsByName(const char* elementName) const;
    XmlNode Root() const;

private:
    std::unique_ptr<pugi::xml_document> m_document;
    QByteArray m_buffer;  // parsed in place: the nodes point into it
};
