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

bool IsXmlSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Trims XML white space only; other blanks (a no-break space, say) are content.
QString TrimXmlSpace(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsXmlSpace(text.at(begin))) ++begin;
    while (end > begin && IsXmlSpace(text.at(end - 1))) --end;
    return text.mid(begin, end - begin);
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

QString XmlAttribute::Text() const {
    if (!m_attribute) throw ReadError(m_missing);
    return FromUtf8(m_attribute.value());
}

// ---- XmlNode ----

pugi::xml_node XmlNode::Checked() const {
    if (!m_node) throw ReadError(m_missing);
    return m_node;
}

QString XmlNode::Name() const { return FromUtf8(Checked().name()); }

QString XmlNode::LocalName() const {
    const char* name = Checked().name();
    const char* colon = std::strchr(name, ':');
    return FromUtf8(colon ? colon + 1 : name);
}

QString XmlNode::Text() const {
    const pugi::xml_node node = Checked();
    if (node.type() == pugi::node_comment || node.type() == pugi::node_pi)
        return TrimXmlSpace(FromUtf8(node.value()));
    std::string text;
    AppendText(node, text);
    return TrimXmlSpace(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int XmlNode::ChildCount() const {
    int count = 0;
    for (pugi::xml_node child = Checked().first_child(); child; child = child.next_sibling())
        ++count;
    return count;
}

XmlNode XmlNode::ChildNode(int index) const {
    const pugi::xml_node node = Checked();
    pugi::xml_node child = node.first_child();
    for (int i = 0; child && i < index; ++i) child = child.next_sibling();
    if (index < 0) child = pugi::xml_node();
    return XmlNode(child, child ? QString()
                                : QStringLiteral("%1 has fewer than %2 child nodes.")
                                      .arg(NodeDescription(node))
                                      .arg(index + 1));
}

std::vector<XmlNode> XmlNode::ChildNodes() const {
    std::vector<XmlNode> children;
    for (pugi::xml_node child = Checked().first_child(); child; child = child.next_sibling())
        children.push_back(XmlNode(child, {}));
    return children;
}

XmlNode XmlNode::Parent() const {
    const pugi::xml_node node = Checked();
    return XmlNode(node.parent(), QStringLiteral("%1 has no parent.").arg(NodeDescription(node)));
}

XmlAttribute XmlNode::Attribute(const char* name) const {
    const pugi::xml_node node = Checked();
    return XmlAttribute(node.attribute(name),
                        QStringLiteral("%1 has no attribute \"%2\".")
                            .arg(NodeDescription(node), QString::fromUtf8(name)));
}

// ---- XmlDocument ----

XmlDocument::XmlDocument() : m_document(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

bool XmlDocument::Load(const QString& path) {
    m_document->reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    return LoadBytes(bytes);
}

bool XmlDocument::LoadBytes(const QByteArray& bytes) {
    m_document->reset();
    pugi::xml_encoding encoding = pugi::encoding_auto;
    QByteArray converted;
    const QByteArray* source = &bytes;
    if (!HasUnicodeSignature(bytes)) {
        const QByteArray declared = DeclaredEncoding(bytes).toUpper().replace('_', '-');
        if (declared.isEmpty() || declared == "UTF-8" || declared == "UTF8" ||
            declared == "US-ASCII" || declared == "ASCII") {
            encoding = pugi::encoding_utf8;
        } else if (declared == "ISO-8859-1" || declared == "ISO8859-1" || declared == "LATIN1" ||
                   declared == "LATIN-1" || declared == "L1") {
            encoding = pugi::encoding_latin1;
        } else {
            if (!ConvertToUtf8(bytes, declared, converted)) return false;
            encoding = pugi::encoding_utf8;
            source = &converted;
        }
    }
    const pugi::xml_parse_result result = m_document->load_buffer(
        source->constData(), static_cast<size_t>(source->size()), ParseOptions, encoding);
    if (!result) {
        m_document->reset();
        return false;
    }
    return true;
}

bool XmlDocument::IsEmpty() const { return !m_document->first_child(); }

XmlNode XmlDocument::Root() const { return XmlNode(*m_document, {}); }

XmlNode XmlDocument::SelectSingleNode(const char* elementName) const {
    pugi::xml_node found;
    Walk(*m_document, [&](pugi::xml_node node) {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), elementName) == 0) {
            found = node;
            return false;
        }
        return true;
    });
    return XmlNode(found, found ? QString()
                                : QStringLiteral("The document has no element %1.")
                                      .arg(QString::fromUtf8(elementName)));
}

std::vector<XmlNode> XmlDocument::ElementsByName(const char* elementName) const {
    std::vector<XmlNode> found;
    Walk(*m_document, [&](pugi::xml_node node) {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), elementName) == 0)
            found.push_back(XmlNode(node, {}));
        return true;
    });
    return found;
}
