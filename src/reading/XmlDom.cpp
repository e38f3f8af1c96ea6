#include "XmlDom.h"

#include "ReadError.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

QString FromUtf8(const char* text) { return QString::fromUtf8(text); }

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// UTF-8 text without XML white space at either end; other blanks (a no-break space, say) are
// content.
std::string_view TrimmedUtf8(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsCharacterData(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Calls visit for node and every node below it, in document order, without recursion (a
// document may nest deeper than the stack allows); stops when visit answers false.
template <typename Visit>
void Walk(pugi::xml_node top, Visit&& visit) {
    pugi::xml_node node = top;
    while (node) {
        if (!visit(node)) return;
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != top && !node.next_sibling()) node = node.parent();
        if (!node || node == top) return;
        node = node.next_sibling();
    }
}

void AppendText(pugi::xml_node top, std::string& out) {
    Walk(top, [&out](pugi::xml_node node) {
        if (IsCharacterData(node)) out += node.value();
        return true;
    });
}

QString NodeDescription(pugi::xml_node node) {
    switch (node.type()) {
        case pugi::node_element: return QStringLiteral("The element %1").arg(FromUtf8(node.name()));
        case pugi::node_document: return QStringLiteral("The document");
        default: return QStringLiteral("A node without a name");
    }
}

// The encoding named in the declaration, or empty.
QByteArray DeclaredEncoding(const QByteArray& bytes) {
    if (!bytes.startsWith("<?xml")) return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0) return {};
    static const QRegularExpression pattern(
        QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    const QRegularExpressionMatch match =
        pattern.match(QString::fromLatin1(bytes.left(end)));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

bool HasUnicodeSignature(const QByteArray& bytes) {
    if (bytes.size() < 2) return false;
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    // Byte-order marks, and UTF-16 / UTF-32 text without one (a NUL next to the first '<').
    return (b0 == 0xEF && b1 == 0xBB) || (b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF) ||
           b0 == 0 || b1 == 0;
}

// Converts bytes in the named encoding to UTF-8; false when iconv does not know it or the
// bytes are not valid in it.
bool ConvertToUtf8(const QByteArray& bytes, const QByteArray& encoding, QByteArray& out) {
    iconv_t cd = iconv_open("UTF-8", encoding.constData());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.resize(bytes.size() * 4 + 16);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* dst = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1)) {
            if (errno == E2BIG) {
                const qsizetype used = dst - out.data();
                out.resize(out.size() * 2);
                dst = out.data() + used;
                outLeft = static_cast<size_t>(out.size() - used);
                continue;
            }
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    out.resize(dst - out.data());
    return ok;
}

}  // namespace

// ---- XmlAttribute ----

std::string_view XmlAttribute::Utf8() const {
    if (!m_attribute)
        throw ReadError(QStringLiteral("%1 has no attribute \"%2\".")
                            .arg(NodeDescription(m_owner), QString::fromUtf8(m_name)));
    return m_attribute.value();
}

QString XmlAttribute::Text() const {
    const std::string_view value = Utf8();
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

// ---- XmlNode ----

QString XmlNode::MissingDescription() const {
    switch (m_lookup) {
        case Lookup::Child:
            return QStringLiteral("%1 has fewer than %2 child nodes.")
                .arg(NodeDescription(m_origin))
                .arg(m_index + 1);
        case Lookup::Parent:
            return QStringLiteral("%1 has no parent.").arg(NodeDescription(m_origin));
        case Lookup::Element:
            return QStringLiteral("The document has no element %1.").arg(QString::fromUtf8(m_name));
        case Lookup::None:
            break;
    }
    return QStringLiteral("A node that is not there was used.");
}

pugi::xml_node XmlNode::Checked() const {
    if (!m_node) throw ReadError(MissingDescription());
    return m_node;
}

QString XmlNode::Name() const { return FromUtf8(Checked().name()); }

QString XmlNode::LocalName() const {
    const char* name = Checked().name();
    const char* colon = std::strchr(name, ':');
    return FromUtf8(colon ? colon + 1 : name);
}

std::string_view XmlNode::TextView(std::string& joined) const {
    const pugi::xml_node node = Checked();
    if (node.type() == pugi::node_comment || node.type() == pugi::node_pi || IsCharacterData(node))
        return TrimmedUtf8(node.value());
    // The usual element holds one piece of character data: no need to join.
    const pugi::xml_node first = node.first_child();
    if (first && !first.next_sibling() && IsCharacterData(first)) return TrimmedUtf8(first.value());
    AppendText(node, joined);
    return TrimmedUtf8(joined);
}

std::string XmlNode::TextUtf8() const {
    std::string joined;
    return std::string(TextView(joined));
}

QString XmlNode::Text() const {
    std::string joined;
    const std::string_view text = TextView(joined);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

int XmlNode::ChildCount() const {
    int count = 0;
    for (pugi::xml_node child = Checked().first_child(); child; child = child.next_sibling())
        ++count;
    return count;
}

XmlNode XmlNode::ChildNode(int index) const {
    const pugi::xml_node node = Checked();
    pugi::xml_node child = index < 0 ? pugi::xml_node() : node.first_child();
    for (int i = 0; child && i < index; ++i) child = child.next_sibling();
    return XmlNode(child, Lookup::Child, node, index, "");
}

std::vector<XmlNode> XmlNode::ChildNodes() const {
    std::vector<XmlNode> children;
    for (pugi::xml_node child = Checked().first_child(); child; child = child.next_sibling())
        children.push_back(XmlNode(child));
    return children;
}

XmlNode XmlNode::Parent() const {
    const pugi::xml_node node = Checked();
    return XmlNode(node.parent(), Lookup::Parent, node, 0, "");
}

XmlAttribute XmlNode::Attribute(const char* name) const {
    const pugi::xml_node node = Checked();
    return XmlAttribute(node.attribute(name), node, name);
}

// ---- XmlDocument ----

XmlDocument::XmlDocument() : m_document(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

bool XmlDocument::Load(const QString& path) {
    m_document->reset();
    m_buffer.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    return LoadBytes(std::move(bytes));
}

bool XmlDocument::LoadBytes(QByteArray bytes) {
    m_document->reset();
    m_buffer.clear();
    pugi::xml_encoding encoding = pugi::encoding_auto;
    if (!HasUnicodeSignature(bytes)) {
        const QByteArray declared = DeclaredEncoding(bytes).toUpper().replace('_', '-');
        if (declared.isEmpty() || declared == "UTF-8" || declared == "UTF8" ||
            declared == "US-ASCII" || declared == "ASCII") {
            encoding = pugi::encoding_utf8;
        } else if (declared == "ISO-8859-1" || declared == "ISO8859-1" || declared == "LATIN1" ||
                   declared == "LATIN-1" || declared == "L1") {
            encoding = pugi::encoding_latin1;
        } else {
            QByteArray converted;
            if (!ConvertToUtf8(bytes, declared, converted)) return false;
            bytes = std::move(converted);
            encoding = pugi::encoding_utf8;
        }
    }
    // UTF-8 is parsed in place, in the buffer the document keeps; other encodings are
    // converted by pugixml into a buffer of its own.
    m_buffer = std::move(bytes);
    const pugi::xml_parse_result result = m_document->load_buffer_inplace(
        m_buffer.data(), static_cast<size_t>(m_buffer.size()), ParseOptions, encoding);
    if (!result) {
        m_document->reset();
        m_buffer.clear();
        return false;
    }
    return true;
}

bool XmlDocument::IsEmpty() const { return !m_document->first_child(); }

XmlNode XmlDocument::Root() const { return XmlNode(*m_document); }

namespace {

// An XPath "//name" for a plain element name; the XPath engine walks the tree far faster than
// node-by-node calls. Empty for a name that is not a plain XML name.
std::string DescendantQuery(const char* elementName) {
    std::string query = "//";
    for (const char* p = elementName; *p; ++p) {
        const char c = *p;
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
                           (p != elementName && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
        if (!plain) return {};
        query += c;
    }
    return query.size() > 2 ? query : std::string();
}

}  // namespace

XmlNode XmlDocument::SelectSingleNode(const char* elementName) const {
    pugi::xml_node found;
    const std::string query = DescendantQuery(elementName);
    if (!query.empty()) {
        found = m_document->select_node(query.c_str()).node();
    } else {
        Walk(*m_document, [&](pugi::xml_node node) {
            if (node.type() == pugi::node_element && std::strcmp(node.name(), elementName) == 0) {
                found = node;
                return false;
            }
            return true;
        });
    }
    return XmlNode(found, XmlNode::Lookup::Element, pugi::xml_node(), 0, elementName);
}

std::vector<XmlNode> XmlDocument::ElementsByName(const char* elementName) const {
    std::vector<XmlNode> found;
    const std::string query = DescendantQuery(elementName);
    if (!query.empty()) {
        const pugi::xpath_node_set nodes = m_document->select_nodes(query.c_str());
        found.reserve(nodes.size());
        for (const pugi::xpath_node& node : nodes) found.push_back(XmlNode(node.node()));
        return found;
    }
    Walk(*m_document, [&](pugi::xml_node node) {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), elementName) == 0)
            found.push_back(XmlNode(node));
        return true;
    });
    return found;
}
