#include "XmlDom.h"

#include "ReadError.h"
#include "XmlCheck.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <new>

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

// The encoding named in the declaration of 8-bit text (after any byte-order mark), or empty.
QByteArray DeclaredEncoding(const QByteArray& bytes, qsizetype from) {
    if (bytes.mid(from, 5) != "<?xml") return {};
    const qsizetype end = bytes.indexOf("?>", from);
    if (end < 0) return {};
    static const QRegularExpression pattern(
        QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    const QRegularExpressionMatch match =
        pattern.match(QString::fromLatin1(bytes.mid(from, end - from)));
    return match.hasMatch() ? match.captured(1).toLatin1().toUpper() : QByteArray();
}

bool StartsWith(const QByteArray& bytes, const char* prefix, qsizetype length) {
    return bytes.size() >= length && std::memcmp(bytes.constData(), prefix, size_t(length)) == 0;
}

// How the bytes are to be read: who decodes them, and from which encoding.
struct Decoding {
    enum Kind {
        Native,     // the conforming parser reads the encoding itself (UTF-8/16, Latin-1, ASCII)
        Converted,  // iconv turns the bytes into UTF-8 first
        Refused,    // the byte-order mark and the declaration contradict each other
    } kind = Native;
    QByteArray iconvName;  // for Converted
    pugi::xml_encoding pugi = pugi::encoding_utf8;
};

Decoding ChooseDecoding(const QByteArray& bytes) {
    // UTF-32 (with or without a byte-order mark): expat does not read it.
    if (StartsWith(bytes, "\x00\x00\xFE\xFF", 4) || StartsWith(bytes, "\x00\x00\x00<", 4))
        return {Decoding::Converted, "UTF-32BE"};
    if (StartsWith(bytes, "\xFF\xFE\x00\x00", 4) || StartsWith(bytes, "<\x00\x00\x00", 4))
        return {Decoding::Converted, "UTF-32LE"};
    // UTF-16, with a byte-order mark or a NUL beside the first '<'; the parser checks the
    // declaration against it.
    if (StartsWith(bytes, "\xFF\xFE", 2) || StartsWith(bytes, "\xFE\xFF", 2) ||
        (bytes.size() >= 2 && (bytes[0] == 0 || bytes[1] == 0)))
        return {Decoding::Native, {}, pugi::encoding_auto};
    const bool utf8Mark = StartsWith(bytes, "\xEF\xBB\xBF", 3);
    const QByteArray declared = DeclaredEncoding(bytes, utf8Mark ? 3 : 0);
    if (declared.isEmpty() || declared == "UTF-8") return {Decoding::Native};
    // A UTF-8 byte-order mark before any other declared encoding contradicts it.
    if (utf8Mark) return {Decoding::Refused};
    if (declared == "US-ASCII") return {Decoding::Native};
    if (declared == "ISO-8859-1") return {Decoding::Native, {}, pugi::encoding_latin1};
    // 8-bit text declared as UTF-16: the parser refuses it.
    if (declared.startsWith("UTF-16") || declared.startsWith("ISO-10646-UCS"))
        return {Decoding::Native};
    return {Decoding::Converted, declared};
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
    const Decoding decoding = ChooseDecoding(bytes);
    if (decoding.kind == Decoding::Refused) return false;
    const char* parserEncoding = nullptr;
    if (decoding.kind == Decoding::Converted) {
        QByteArray converted;
        if (!ConvertToUtf8(bytes, decoding.iconvName, converted)) return false;
        bytes = std::move(converted);
        parserEncoding = "UTF-8";
    }
    const XmlCheck::Verdict verdict =
        XmlCheck::CheckWellFormed(bytes.constData(), size_t(bytes.size()), parserEncoding);
    if (verdict.outOfMemory) throw std::bad_alloc();
    if (!verdict.wellFormed) return false;
    if (verdict.internalSubset) {
        // Rare: the DTD changes the content (entities, default attributes), so the conforming
        // parser builds the tree.
        return XmlCheck::BuildTree(bytes.constData(), size_t(bytes.size()), parserEncoding,
                                   *m_document);
    }
    // UTF-8 is parsed in place, in the buffer the document keeps; other encodings are
    // converted by pugixml into a buffer of its own.
    m_buffer = std::move(bytes);
    const pugi::xml_parse_result result = m_document->load_buffer_inplace(
        m_buffer.data(), static_cast<size_t>(m_buffer.size()), ParseOptions,
        parserEncoding ? pugi::encoding_utf8 : decoding.pugi);
    if (!result) {
        m_document->reset();
        m_buffer.clear();
        if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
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
