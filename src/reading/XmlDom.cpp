// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/XmlDom.h"

#include "reading/ReadError.h"
#include "reading/XmlEvents.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

using Index = XmlTree::Index;
using Type = XmlTree::Type;

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// UTF-8 text without XML white space at either end; other blanks (a no-break space, say) are
// content.
std::string_view TrimmedUtf8(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

bool IsCharacterData(Type type) { return type == Type::Text || type == Type::Cdata; }

bool HasValue(Type type) { return IsCharacterData(type) || type == Type::Comment || type == Type::Instruction; }

std::string_view NodeValue(const XmlTree& tree, const XmlTree::Node& node) {
    return tree.Value(node.valueStart, node.valueLength);
}

QString NodeDescription(const XmlTree* tree, Index index) {
    if (!tree || index == XmlTree::None) return QStringLiteral("A node without a name");
    const XmlTree::Node& node = tree->nodes[index];
    switch (node.type) {
        case Type::Element: return QStringLiteral("The element %1").arg(FromUtf8(tree->Name(node.name)));
        case Type::Document: return QStringLiteral("The document");
        default: return QStringLiteral("A node without a name");
    }
}

// The encoding named in the declaration of 8-bit text (after any byte-order mark), or empty.
QByteArray DeclaredEncoding(const QByteArray& bytes, qsizetype from) {
    if (bytes.mid(from, 5) != "<?xml") return {};
    const qsizetype end = bytes.indexOf("?>", from);
    if (end < 0) return {};
    // encoding, blanks, "=", blanks and the name in quotes: the first place where all of it stands.
    const QByteArrayView declaration = QByteArrayView(bytes).sliced(from, end - from);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    const auto nameChar = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == ':' || c == '-';
    };
    for (qsizetype at = declaration.indexOf("encoding"); at >= 0; at = declaration.indexOf("encoding", at + 1)) {
        qsizetype i = at + 8;
        while (i < declaration.size() && blank(declaration[i])) ++i;
        if (i >= declaration.size() || declaration[i] != '=') continue;
        ++i;
        while (i < declaration.size() && blank(declaration[i])) ++i;
        if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) continue;
        const qsizetype name = ++i;
        while (i < declaration.size() && nameChar(declaration[i])) ++i;
        if (i == name || i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) continue;
        return declaration.sliced(name, i - name).toByteArray().toUpper();
    }
    return {};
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
        return {Decoding::Native};
    const bool utf8Mark = StartsWith(bytes, "\xEF\xBB\xBF", 3);
    const QByteArray declared = DeclaredEncoding(bytes, utf8Mark ? 3 : 0);
    if (declared.isEmpty() || declared == "UTF-8") return {Decoding::Native};
    // A UTF-8 byte-order mark before any other declared encoding contradicts it.
    if (utf8Mark) return {Decoding::Refused};
    if (declared == "US-ASCII") return {Decoding::Native};
    if (declared == "ISO-8859-1") return {Decoding::Native};
    // 8-bit text declared as UTF-16: the parser refuses it.
    if (declared.startsWith("UTF-16") || declared.startsWith("ISO-10646-UCS")) return {Decoding::Native};
    if (XmlEvents::ReadsEightBitEncoding(declared.constData())) return {Decoding::Native};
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

// Checks UTF-16 as it goes by: a high surrogate must be followed by a low one. (The parser
// refuses a lone low surrogate, but reads a lone high one together with whatever follows as
// another character.)
class Utf16Check {
public:
    // Off unless the first bytes are UTF-16: a byte-order mark, or a NUL beside the first '<'.
    explicit Utf16Check(const QByteArray& first) {
        if (StartsWith(first, "\xFF\xFE", 2) || StartsWith(first, "<\x00", 2))
            m_order = Order::LittleEndian;
        else if (StartsWith(first, "\xFE\xFF", 2) || StartsWith(first, "\x00<", 2))
            m_order = Order::BigEndian;
    }
    // False at the first unpaired surrogate.
    bool Pass(std::string_view bytes) {
        if (m_order == Order::None) return true;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        const size_t n = bytes.size();
        size_t i = 0;
        if (m_haveByte && n > 0) {
            m_haveByte = false;
            if (!Unit(m_byte, p[0])) return false;
            i = 1;
        }
        // Two bytes a unit; the byte of a surrogate's unit has 0xD8 to 0xDF in its high half.
        const size_t high = m_order == Order::LittleEndian ? 1 : 0;
        for (; i + 1 < n; i += 2) {
            if ((p[i + high] & 0xF8) != 0xD8 && !m_afterHigh) continue;
            if (!Unit(p[i], p[i + 1])) return false;
        }
        if (i < n) {
            m_byte = p[i];
            m_haveByte = true;
        }
        return true;
    }
    // At the end no high surrogate may wait for its partner.
    bool Finish() const { return !m_afterHigh; }

private:
    // One unit from its two bytes in file order; false when it breaks a surrogate pair.
    bool Unit(unsigned first, unsigned second) {
        const unsigned unit = m_order == Order::LittleEndian ? (second << 8 | first) : (first << 8 | second);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF, low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (m_afterHigh != low) return false;
        m_afterHigh = high;
        return true;
    }
    enum class Order { None, LittleEndian, BigEndian } m_order = Order::None;
    unsigned m_byte = 0;
    bool m_haveByte = false;
    bool m_afterHigh = false;
};

// Whether a read of the device failed: a file's error, or a read that answered -1.
bool ReadFailed(QIODevice& device, qint64 got) {
    if (auto* file = qobject_cast<QFileDevice*>(&device)) return file->error() != QFileDevice::NoError;
    return got < 0;
}

// Reads a file (or another device) a piece at a time, each as long as the parser asks for.
class FileSource {
public:
    static constexpr qint64 Slice = 64 * 1024;
    explicit FileSource(QIODevice& file, QByteArray first) : m_file(file), m_check(first), m_slice(std::move(first)) {}
    bool operator()(std::size_t wanted, std::string_view& piece, bool& /*last*/) {
        if (!m_first) {
            m_slice.resize(qsizetype(wanted));
            const qint64 n = m_file.read(m_slice.data(), qint64(wanted));
            if (n < 0) return false;
            m_slice.resize(n);
        }
        m_first = false;
        piece = std::string_view(m_slice.constData(), size_t(m_slice.size()));
        return m_check.Pass(piece) && (!piece.empty() || m_check.Finish());
    }

private:
    QIODevice& m_file;
    Utf16Check m_check;
    QByteArray m_slice;
    bool m_first = true;
};

// A buffer as a source, checked as FileSource checks a file.
XmlEvents::Source CheckedBufferSource(const QByteArray& bytes) {
    Utf16Check check(bytes);
    if (!check.Pass(std::string_view(bytes.constData(), size_t(bytes.size()))) || !check.Finish())
        return [](std::size_t, std::string_view&, bool&) { return false; };
    return XmlEvents::BufferSource(bytes.constData(), size_t(bytes.size()));
}

// Builds the tree from a source: whole (no names), element by element (names and each), or only
// the parts of those names.
bool Build(const XmlEvents::Source& source, const char* encoding, XmlTree& tree,
           const std::vector<std::string_view>* names, const std::function<void()>* each, int batch) {
    if (!names) return XmlEvents::BuildTree(source, encoding, tree);
    if (each) return XmlEvents::BuildSubtrees(source, encoding, names->front(), tree, *each, batch);
    return XmlEvents::BuildParts(source, encoding, *names, tree);
}

// Builds the tree of an open file (or another device): whole (no names), element by element
// (names and each), or only the parts of those names.
bool BuildFromFile(QIODevice& file, XmlTree& tree, const std::vector<std::string_view>* names,
                   const std::function<void()>* each, int batch = 1) {
    QByteArray first(FileSource::Slice, Qt::Uninitialized);
    const qint64 got = file.read(first.data(), first.size());
    if (ReadFailed(file, got)) return false;
    first.resize(std::max<qint64>(got, 0));
    const Decoding decoding = ChooseDecoding(first);
    if (decoding.kind == Decoding::Refused) return false;
    const auto build = [&](const XmlEvents::Source& source, const char* encoding) {
        return Build(source, encoding, tree, names, each, batch);
    };
    if (decoding.kind == Decoding::Converted) {
        // Rare encodings are converted whole.
        QByteArray bytes = first;
        for (QByteArray more; !(more = file.read(FileSource::Slice)).isEmpty();) bytes += more;
        if (ReadFailed(file, 0)) return false;
        QByteArray converted;
        if (!ConvertToUtf8(bytes, decoding.iconvName, converted)) return false;
        bytes.clear();
        return build(XmlEvents::BufferSource(converted.constData(), size_t(converted.size())), "UTF-8");
    }
    // The parser reads the encoding itself.
    return build(FileSource(file, std::move(first)), nullptr);
}

// Builds the tree of a document in memory, as BuildFromFile does of a file.
bool BuildFromBytes(const QByteArray& bytes, XmlTree& tree, const std::vector<std::string_view>* names,
                    const std::function<void()>* each, int batch = 1) {
    const Decoding decoding = ChooseDecoding(bytes);
    if (decoding.kind == Decoding::Refused) return false;
    const auto build = [&](const XmlEvents::Source& source, const char* encoding) {
        return Build(source, encoding, tree, names, each, batch);
    };
    if (decoding.kind != Decoding::Converted) return build(CheckedBufferSource(bytes), nullptr);
    QByteArray converted;
    if (!ConvertToUtf8(bytes, decoding.iconvName, converted)) return false;
    return build(XmlEvents::BufferSource(converted.constData(), size_t(converted.size())), "UTF-8");
}

}  // namespace

// ---- XmlAttribute ----

std::string_view XmlAttribute::Utf8() const {
    if (m_index == XmlTree::None)
        throw ReadError(QStringLiteral("%1 has no attribute \"%2\".")
                            .arg(NodeDescription(m_tree, m_owner), QString::fromUtf8(m_name)));
    const XmlTree::Attribute& attribute = m_tree->attributes[m_index];
    return m_tree->Value(attribute.valueStart, attribute.valueLength);
}

QString XmlAttribute::Text() const { return FromUtf8(Utf8()); }

// ---- XmlNode ----

QString XmlNode::MissingDescription() const {
    switch (m_lookup) {
        case Lookup::Child:
            return QStringLiteral("%1 has fewer than %2 child nodes.")
                .arg(NodeDescription(m_tree, m_origin))
                .arg(m_position + 1);
        case Lookup::Parent: return QStringLiteral("%1 has no parent.").arg(NodeDescription(m_tree, m_origin));
        case Lookup::Element: return QStringLiteral("The document has no element %1.").arg(QString::fromUtf8(m_name));
        case Lookup::None: break;
    }
    return QStringLiteral("A node that is not there was used.");
}

const XmlTree::Node& XmlNode::Checked() const {
    if (m_index == XmlTree::None) throw ReadError(MissingDescription());
    return m_tree->nodes[m_index];
}

QString XmlNode::Name() const {
    const XmlTree::Node& node = Checked();
    if (node.type != Type::Element && node.type != Type::Instruction) return {};
    return FromUtf8(m_tree->Name(node.name));
}

QString XmlNode::LocalName() const {
    const XmlTree::Node& node = Checked();
    if (node.type != Type::Element && node.type != Type::Instruction) return {};
    std::string_view name = m_tree->Name(node.name);
    const size_t colon = name.find(':');
    if (colon != std::string_view::npos) name.remove_prefix(colon + 1);
    return FromUtf8(name);
}

bool XmlNode::IsNamed(std::string_view localName) const {
    const XmlTree::Node& node = Checked();
    if (node.type != Type::Element && node.type != Type::Instruction) return localName.empty();
    std::string_view name = m_tree->Name(node.name);
    const size_t colon = name.find(':');
    if (colon != std::string_view::npos) name.remove_prefix(colon + 1);
    return name == localName;
}

std::string_view XmlNode::TextView(std::string& joined) const {
    const XmlTree::Node& node = Checked();
    if (HasValue(node.type)) return TrimmedUtf8(NodeValue(*m_tree, node));
    // The usual element holds one piece of character data: no need to join.
    const Index first = m_index + 1;
    if (first + 1 == node.end && IsCharacterData(m_tree->nodes[first].type))
        return TrimmedUtf8(NodeValue(*m_tree, m_tree->nodes[first]));
    for (Index i = first; i < node.end; ++i) {
        const XmlTree::Node& descendant = m_tree->nodes[i];
        if (IsCharacterData(descendant.type)) joined += NodeValue(*m_tree, descendant);
    }
    return TrimmedUtf8(joined);
}

std::string XmlNode::TextUtf8() const {
    std::string joined;
    return std::string(TextView(joined));
}

QString XmlNode::Text() const {
    std::string joined;
    return FromUtf8(TextView(joined));
}

int XmlNode::ChildCount() const {
    const XmlTree::Node& node = Checked();
    int count = 0;
    for (Index child = m_index + 1; child < node.end; child = m_tree->nodes[child].end) ++count;
    return count;
}

XmlNode XmlNode::ChildNode(int index) const {
    const XmlTree::Node& node = Checked();
    Index child = index < 0 ? node.end : m_index + 1;
    for (int i = 0; child < node.end && i < index; ++i) child = m_tree->nodes[child].end;
    return XmlNode(m_tree, child < node.end ? child : XmlTree::None, Lookup::Child, m_index, index, "");
}

std::vector<XmlNode> XmlNode::ChildNodes() const {
    const XmlTree::Node& node = Checked();
    std::vector<XmlNode> children;
    for (Index child = m_index + 1; child < node.end; child = m_tree->nodes[child].end)
        children.push_back(XmlNode(m_tree, child));
    return children;
}

XmlNode XmlNode::Parent() const {
    const XmlTree::Node& node = Checked();
    return XmlNode(m_tree, node.parent, Lookup::Parent, m_index, 0, "");
}

XmlAttribute XmlNode::Attribute(const char* name) const {
    const XmlTree::Node& node = Checked();
    Index found = XmlTree::None;
    const Index id = m_tree->FindName(name);
    if (id != XmlTree::None) {
        for (Index a = node.attributes; a < node.attributes + node.attributeCount; ++a) {
            if (m_tree->attributes[a].name == id) {
                found = a;
                break;
            }
        }
    }
    return XmlAttribute(m_tree, found, m_index, name);
}

// ---- XmlDocument ----

namespace {

// Trees given back by the documents of this thread, for the next ones: a run over many small files
// builds a few documents a file, and a tree kept keeps its arrays and its names.
struct TreePool {
    std::vector<std::unique_ptr<XmlTree>> trees;
    ~TreePool();
};
thread_local bool g_treePoolGone = false;  // documents may outlive the pool at the thread's end
TreePool::~TreePool() { g_treePoolGone = true; }
thread_local TreePool g_treePool;

// A tree is kept only while small: a large document's memory goes back at once.
constexpr std::size_t KeptTrees = 8;
constexpr std::size_t KeptTreeBytes = std::size_t(1) << 20;
constexpr std::size_t KeptTreeNames = 1024;

std::unique_ptr<XmlTree> TakeTree() {
    if (g_treePoolGone || g_treePool.trees.empty()) return std::make_unique<XmlTree>();
    std::unique_ptr<XmlTree> tree = std::move(g_treePool.trees.back());
    g_treePool.trees.pop_back();
    return tree;
}

void GiveBack(std::unique_ptr<XmlTree> tree) {
    if (g_treePoolGone || !tree || g_treePool.trees.size() >= KeptTrees || tree->NameCount() > KeptTreeNames ||
        tree->Capacity() > KeptTreeBytes)
        return;
    tree->Clear();
    g_treePool.trees.push_back(std::move(tree));
}

}  // namespace

XmlDocument::XmlDocument() : m_tree(TakeTree()) {}

XmlDocument::~XmlDocument() { GiveBack(std::move(m_tree)); }

namespace {

// Running out of memory, or entities beyond their bounds, are read errors of their own, never
// an empty document.
template <typename Work>
bool TellingLackOfMemory(const QString& path, Work&& work) {
    const QString name = path.isEmpty() ? QStringLiteral("the document") : QFileInfo(path).fileName();
    const QString subject = path.isEmpty() ? QStringLiteral("The document") : name;
    try {
        return work();
    } catch (const std::bad_alloc&) {
        throw ReadError(QStringLiteral("There is not enough memory to read %1.").arg(name));
    } catch (const XmlEvents::ExpansionLimit&) {
        throw ReadError(
            QStringLiteral("%1 declares entities that expand far beyond the document's own size; it is not read.")
                .arg(subject));
    }
}

}  // namespace

bool XmlDocument::Load(const QString& path) {
    m_tree->Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return TellingLackOfMemory(path, [&] { return BuildFromFile(file, *m_tree, nullptr, nullptr); });
}

bool XmlDocument::LoadBytes(const QByteArray& bytes, const QString& name) {
    m_tree->Clear();
    return TellingLackOfMemory(name, [&] { return BuildFromBytes(bytes, *m_tree, nullptr, nullptr); });
}

bool XmlDocument::LoadPartsBytes(const QByteArray& bytes, const std::vector<std::string_view>& names,
                                 const QString& name) {
    m_tree->Clear();
    return TellingLackOfMemory(name, [&] { return BuildFromBytes(bytes, *m_tree, &names, nullptr); });
}

bool XmlDocument::ReadElementsFrom(QIODevice& device, const QString& documentName, const char* name,
                                   const std::function<void(XmlDocument&)>& each, int batch) {
    XmlDocument scratch;
    const std::function<void()> handOut = [&] { each(scratch); };
    const std::vector<std::string_view> names{name};
    return TellingLackOfMemory(documentName,
                               [&] { return BuildFromFile(device, *scratch.m_tree, &names, &handOut, batch); });
}

bool XmlDocument::ReadElementsBytes(const QByteArray& bytes, const QString& documentName, const char* name,
                                    const std::function<void(XmlDocument&)>& each, int batch) {
    XmlDocument scratch;
    const std::function<void()> handOut = [&] { each(scratch); };
    const std::vector<std::string_view> names{name};
    return TellingLackOfMemory(documentName,
                               [&] { return BuildFromBytes(bytes, *scratch.m_tree, &names, &handOut, batch); });
}

void XmlDocument::Swap(XmlDocument& other) { std::swap(*m_tree, *other.m_tree); }

bool XmlDocument::LoadParts(const QString& path, const std::vector<std::string_view>& names) {
    m_tree->Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return TellingLackOfMemory(path, [&] { return BuildFromFile(file, *m_tree, &names, nullptr); });
}

bool XmlDocument::IsEmpty() const { return !m_tree->HasRoot(); }

XmlNode XmlDocument::Root() const { return XmlNode(m_tree.get(), 0); }

XmlNode XmlDocument::SelectSingleNode(const char* elementName) const {
    Index found = XmlTree::None;
    const Index id = m_tree->FindName(elementName);
    if (id != XmlTree::None) {
        const std::vector<XmlTree::Node>& nodes = m_tree->nodes;
        for (Index i = 1; i < nodes.size(); ++i) {
            if (nodes[i].type == Type::Element && nodes[i].name == id) {
                found = i;
                break;
            }
        }
    }
    return XmlNode(m_tree.get(), found, XmlNode::Lookup::Element, XmlTree::None, 0, elementName);
}

std::vector<XmlNode> XmlDocument::ElementsByName(const char* elementName) const {
    std::vector<XmlNode> found;
    const Index id = m_tree->FindName(elementName);
    if (id == XmlTree::None) return found;
    const std::vector<XmlTree::Node>& nodes = m_tree->nodes;
    for (Index i = 1; i < nodes.size(); ++i)
        if (nodes[i].type == Type::Element && nodes[i].name == id) found.push_back(XmlNode(m_tree.get(), i));
    return found;
}
