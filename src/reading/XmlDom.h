// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/XmlTree.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

class XmlDocument;

// A value of an attribute, or none when the element has no such attribute. Reading the text of
// none throws ReadError.
class XmlAttribute {
public:
    XmlAttribute() = default;
    bool IsNone() const { return m_index == XmlTree::None; }
    QString Text() const;  // the value as written
    // The value as UTF-8, valid as long as the document; for reading numbers without a copy.
    std::string_view Utf8() const;

private:
    friend class XmlNode;
    XmlAttribute(const XmlTree* tree, XmlTree::Index index, XmlTree::Index owner, const char* name)
        : m_tree(tree), m_index(index), m_owner(owner), m_name(name) {}
    const XmlTree* m_tree = nullptr;
    XmlTree::Index m_index = XmlTree::None;
    XmlTree::Index m_owner = XmlTree::None;  // for the description when missing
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
    bool IsNone() const { return m_index == XmlTree::None; }

    QString Name() const;       // the full name, prefix included; empty for text and comments
    QString LocalName() const;  // the name without a namespace prefix
    // Whether LocalName() is that name, without making a text of it.
    bool IsNamed(std::string_view localName) const;
    // Trimmed text content: for an element the character data of it and all its descendants
    // (text and CDATA) joined in document order; for other nodes their own value.
    QString Text() const;
    std::string TextUtf8() const;  // Text() as UTF-8
    // Text() as UTF-8 without a copy where it can be: pointing into the document, or into
    // `scratch` when pieces had to be joined.
    std::string_view TextView(std::string& scratch) const;
    int ChildCount() const;
    XmlNode ChildNode(int index) const;  // 0-based; none when out of range
    std::vector<XmlNode> ChildNodes() const;
    XmlNode Parent() const;
    XmlAttribute Attribute(const char* name) const;

private:
    friend class XmlDocument;
    // How a lookup that found nothing was made; the description is built only when needed.
    enum class Lookup { None, Child, Parent, Element };
    XmlNode(const XmlTree* tree, XmlTree::Index index) : m_tree(tree), m_index(index) {}
    XmlNode(const XmlTree* tree, XmlTree::Index index, Lookup lookup, XmlTree::Index origin, int position,
            const char* name)
        : m_tree(tree), m_index(index), m_lookup(lookup), m_origin(origin), m_position(position), m_name(name) {}
    const XmlTree::Node& Checked() const;
    QString MissingDescription() const;

    const XmlTree* m_tree = nullptr;
    XmlTree::Index m_index = XmlTree::None;
    Lookup m_lookup = Lookup::None;
    XmlTree::Index m_origin = XmlTree::None;
    int m_position = 0;
    const char* m_name = "";
};

// An XML document loaded from a file. A missing or unreadable file, or one that is not
// well-formed XML 1.0 (as a conforming parser judges it), gives an empty document. Comments and
// processing instructions are kept as nodes; text made of white space only is dropped; CDATA
// sections are character data. The encoding comes from the byte-order mark or the declaration:
// UTF-8, UTF-16, ISO-8859-1 and US-ASCII directly, any other encoding that iconv knows
// (windows-1252, UTF-32 among them) converted first; invalid bytes, or a byte-order mark that
// contradicts the declaration, give an empty document. Entities of an internal DTD subset are
// expanded and its default attributes applied; expansion far beyond the document's size gives
// an empty document. Nothing outside the document is ever loaded.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Replaces the content; answers whether the file was read and well-formed. Running out of
    // memory throws ReadError ("There is not enough memory to read Result.xml."), and so do
    // entities that expand far beyond the document's own size ("Result.xml declares entities
    // that expand far beyond the document's own size; it is not read."). The *Bytes forms read a
    // document in memory and name it so in those errors ("the document" when unnamed).
    bool Load(const QString& path);
    bool LoadBytes(const QByteArray& bytes, const QString& name = {});
    // Load, keeping only the elements of those names (that are not inside one of them) with
    // everything in them, side by side; the rest is checked for well-formedness, not kept.
    bool LoadParts(const QString& path, const std::vector<std::string_view>& names);
    bool LoadPartsBytes(const QByteArray& bytes, const std::vector<std::string_view>& names, const QString& name);
    bool IsEmpty() const;

    // Reads the document through the conforming parser, building only one part at a time: for each element
    // named `name` that is not inside another of that name, in document order, `each` gets a
    // document holding that element with everything in it, under an element of its parent's
    // name. Answers whether the file was read and well-formed; when it was not, the elements
    // handed out before the fault was found are not taken back (a caller that must not show
    // them keeps them aside until then). What `each` throws ends the handing out, and is thrown
    // again once the whole file proved well-formed. Running out of memory throws ReadError.
    // With a batch above 1, each document holds up to that many such elements side by side;
    // `each` may take the document's content (Swap) instead of reading it there.
    static bool ReadElementsBytes(const QByteArray& bytes, const QString& documentName, const char* name,
                                  const std::function<void(XmlDocument&)>& each, int batch = 1);
    // The same from an open device (a member read a piece at a time): never held whole.
    static bool ReadElementsFrom(QIODevice& device, const QString& documentName, const char* name,
                                 const std::function<void(XmlDocument&)>& each, int batch = 1);
    // Exchanges the contents of two documents (nodes found before refer to the old content).
    void Swap(XmlDocument& other);

    // The first element of that name anywhere (the XPath "//name"), or none.
    XmlNode SelectSingleNode(const char* elementName) const;
    // Every element of that name, in document order; names compare exactly.
    std::vector<XmlNode> ElementsByName(const char* elementName) const;
    // The same, one at a time, without gathering them first.
    template <typename Visit>
    void ForEachElement(const char* elementName, Visit&& visit) const {
        const XmlTree::Index id = m_tree->FindName(elementName);
        if (id == XmlTree::None) return;
        const std::vector<XmlTree::Node>& nodes = m_tree->nodes;
        for (XmlTree::Index i = 1; i < nodes.size(); ++i)
            if (nodes[i].type == XmlTree::Type::Element && nodes[i].name == id) visit(XmlNode(m_tree.get(), i));
    }
    XmlNode Root() const;

private:
    std::unique_ptr<XmlTree> m_tree;
};
