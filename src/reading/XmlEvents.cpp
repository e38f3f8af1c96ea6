// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/XmlEvents.h"

#include <expat.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace XmlEvents {
namespace {

// expat keeps what it has not parsed yet in a buffer of its own; small slices keep that small.
constexpr std::size_t SliceSize = 64 * 1024;
// A piece is never larger: a document of a result file is at most 32 MB.
constexpr std::size_t MaxSliceSize = std::size_t(64) << 20;
// Entities may expand a document to at most twice its own size, once the first few megabytes
// have been read: far above any real document (none declares an entity), far below what a
// small archive could otherwise make the parser build.
constexpr unsigned long long ExpansionActivation = 4ull << 20;
constexpr float ExpansionFactor = 2.0f;

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using Parser = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserDeleter>;

// The character of each byte of an 8-bit encoding, as iconv reads it; -1 for a byte it refuses.
using ByteMap = std::array<int, 256>;

// The byte map of an encoding the parser can read itself from a map: one whose every byte is a
// character alone or none, stateless, ASCII as ASCII and the rest above it, within the Basic
// Multilingual Plane. Such an encoding reads alike byte by byte and whole. None for any other
// (several bytes to a character, characters made of two, or unknown to iconv).
std::optional<ByteMap> MakeByteMap(const std::string& name) {
    const iconv_t cd = iconv_open("UTF-32LE", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    ByteMap map{};
    bool eightBit = true;
    for (int byte = 0; byte < 256 && eightBit; ++byte) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char in = char(byte);
        unsigned char out[8] = {};
        char* inAt = &in;
        char* outAt = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        const size_t done = iconv(cd, &inAt, &inLeft, &outAt, &outLeft);
        if (done == size_t(-1)) {
            map[std::size_t(byte)] = -1;
            eightBit = errno == EILSEQ;  // not a lead byte waiting for more
            continue;
        }
        const std::uint32_t c = out[0] | (out[1] << 8) | (out[2] << 16) | (std::uint32_t(out[3]) << 24);
        // Exactly one character out, at once (not held back to be joined with the next).
        eightBit = inLeft == 0 && sizeof out - outLeft == 4 && (byte < 0x80 ? c == std::uint32_t(byte) : c >= 0x80) &&
                   c <= 0xFFFF;
        map[std::size_t(byte)] = int(c);
    }
    iconv_close(cd);
    if (!eightBit) return std::nullopt;
    return map;
}

// The byte map of a declared encoding, made once a thread; none as MakeByteMap says.
const ByteMap* ByteMapOf(const char* declared) {
    std::string name(declared);
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    thread_local std::map<std::string, std::optional<ByteMap>> made;
    if (const auto found = made.find(name); found != made.end()) return found->second ? &*found->second : nullptr;
    std::optional<ByteMap> map = MakeByteMap(name);
    // The names come from documents: a few are kept, any others made each time.
    if (made.size() >= 16) {
        thread_local ByteMap spare;
        if (!map) return nullptr;
        spare = *map;
        return &spare;
    }
    const auto& kept = made.emplace(name, map).first->second;
    return kept ? &*kept : nullptr;
}

int XMLCALL UnknownEncoding(void*, const XML_Char* name, XML_Encoding* info) {
    const ByteMap* map = ByteMapOf(name);
    if (!map) return XML_STATUS_ERROR;
    std::copy(map->begin(), map->end(), info->map);
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

Parser MakeParser(const char* encoding) {
    Parser parser(XML_ParserCreate(encoding));
    if (!parser) throw std::bad_alloc();
    // 8-bit encodings the parser does not know it reads from their byte maps.
    XML_SetUnknownEncodingHandler(parser.get(), UnknownEncoding, nullptr);
    // Nothing outside the document is read: no handler for external entities, no parameter
    // entities from outside.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetBillionLaughsAttackProtectionActivationThreshold(parser.get(), ExpansionActivation);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser.get(), ExpansionFactor);
    return parser;
}

// Feeds what the source hands out; answers whether all of it parsed. `events` counts what the
// parser reported. A token that runs past the piece handed in (a long comment, tag, attribute
// or name) is scanned again from its start with every further piece: while pieces bring no
// event, each is twice as long as the one before, so a token of any length is scanned a few
// times at most, never once per slice.
bool Feed(XML_Parser parser, const Source& source, const std::size_t& events) {
    std::size_t wanted = SliceSize;
    for (;;) {
        std::string_view piece;
        bool last = false;
        if (!source(wanted, piece, last)) return false;
        const std::size_t before = events;
        if (XML_Parse(parser, piece.data(), int(piece.size()), last || piece.empty()) != XML_STATUS_OK) return false;
        if (last || piece.empty()) return true;
        wanted = events == before ? std::min(wanted * 2, MaxSliceSize) : SliceSize;
    }
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

using Index = XmlTree::Index;
using Type = XmlTree::Type;

// Collects expat's events into a tree: the whole document, or one subtree at a time. expat is
// C: no exception may cross it, so a failed allocation stops the parser and is thrown again
// once it has returned.
class TreeBuilder {
public:
    // subtreeNames null: the whole document. Otherwise only elements of those names (and what is
    // in them), handed to `each` one at a time or, without `each`, all kept.
    TreeBuilder(XML_Parser parser, XmlTree& tree, const std::vector<std::string_view>* subtreeNames,
                const std::function<void()>* each, int batch)
        : m_parser(parser), m_tree(tree), m_subtreeNames(subtreeNames), m_each(each), m_batch(batch) {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, StartElement, EndElement);
        XML_SetCharacterDataHandler(parser, Characters);
        XML_SetCdataSectionHandler(parser, StartCdata, EndCdata);
        XML_SetCommentHandler(parser, Comment);
        XML_SetProcessingInstructionHandler(parser, Instruction);
        XML_SetDoctypeDeclHandler(parser, StartDoctype, EndDoctype);
        XML_SetEntityDeclHandler(parser, EntityDeclaration);
    }

    bool outOfMemory() const { return m_outOfMemory; }
    // How many events the parser has reported.
    const std::size_t& events() const { return m_events; }

    // Hands out the subtrees of a last, unfinished batch.
    void Finish() {
        if (m_each && m_pending > 0 && !m_outOfMemory) Guard([](TreeBuilder& self) { self.HandOut(); });
    }
    std::exception_ptr callbackError() const { return m_callbackError; }

private:
    static TreeBuilder& Self(void* data) {
        TreeBuilder& self = *static_cast<TreeBuilder*>(data);
        ++self.m_events;
        return self;
    }

    // Whether events go into the tree now: always for the whole document; inside a subtree
    // while one is being built.
    bool Building() const { return !m_subtreeNames || m_depth > 0; }

    bool IsSubtreeName(const char* name) const {
        return std::find(m_subtreeNames->begin(), m_subtreeNames->end(), std::string_view(name)) !=
               m_subtreeNames->end();
    }

    static void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** atts) {
        Self(data).Guard([&](TreeBuilder& self) { self.OnStart(name, atts); });
    }

    void OnStart(const char* name, const char** atts) {
        if (!Building()) {
            if (m_stopped || !IsSubtreeName(name)) {
                // Only a subtree handed out on its own needs its parent's name: the strings are
                // kept and written over, most of a large document being outside its subtrees.
                if (m_each) {
                    if (m_outsideDepth < m_outside.size())
                        m_outside[m_outsideDepth].assign(name);
                    else
                        m_outside.emplace_back(name);
                }
                ++m_outsideDepth;
                return;
            }
            // The parent, by name only, so that the element's parent can be asked for.
            if (m_each && m_outsideDepth > 0) {
                const Index parent = m_tree.Append(Type::Element, m_current);
                m_tree.nodes[parent].name = m_tree.AddName(m_outside[m_outsideDepth - 1]);
                m_current = parent;
            }
        }
        Flush();
        const Index element = m_tree.Append(Type::Element, m_current);
        XmlTree::Node& node = m_tree.nodes[element];
        node.name = NameId(name);
        node.attributes = Index(m_tree.attributes.size());
        for (const XML_Char** a = atts; *a; a += 2) {
            const std::string_view value(a[1]);
            m_tree.attributes.push_back({NameId(a[0]), m_tree.AddValue(value), std::uint32_t(value.size())});
        }
        m_tree.nodes[element].attributeCount = Index(m_tree.attributes.size()) - m_tree.nodes[element].attributes;
        m_current = element;
        ++m_depth;
    }

    static void XMLCALL EndElement(void* data, const XML_Char*) {
        Self(data).Guard([](TreeBuilder& self) { self.OnEnd(); });
    }

    void OnEnd() {
        if (!Building()) {
            --m_outsideDepth;
            return;
        }
        Flush();
        XmlTree::Node& node = m_tree.nodes[m_current];
        node.end = Index(m_tree.nodes.size());
        m_current = node.parent;
        if (--m_depth == 0 && m_subtreeNames) {
            if (m_each && ++m_pending >= m_batch)
                HandOut();
            else
                m_current = 0;  // kept: the next part goes beside it
        }
    }

    static void XMLCALL Characters(void* data, const XML_Char* text, int length) {
        Self(data).Guard([&](TreeBuilder& self) {
            if (!self.Building()) return;
            // Straight into the tree's text: most of it stays there as it came.
            if (!self.m_textOpen) self.m_textStart = self.m_tree.pool.size();
            self.m_textOpen = true;
            self.m_tree.pool.append(text, std::size_t(length));
        });
    }

    static void XMLCALL StartCdata(void* data) {
        Self(data).Guard([](TreeBuilder& self) {
            if (self.Building()) self.Flush();
        });
    }

    static void XMLCALL EndCdata(void* data) {
        Self(data).Guard([](TreeBuilder& self) {
            if (!self.Building()) return;
            self.TakeText(Type::Cdata);
        });
    }

    static void XMLCALL Comment(void* data, const XML_Char* text) {
        Self(data).Guard([&](TreeBuilder& self) {
            if (self.m_inDoctype || !self.Building()) return;
            self.Flush();
            self.AddValueNode(Type::Comment, text);
        });
    }

    static void XMLCALL Instruction(void* data, const XML_Char* target, const XML_Char* text) {
        Self(data).Guard([&](TreeBuilder& self) {
            if (self.m_inDoctype || !self.Building()) return;
            self.Flush();
            const Index pi = self.AddValueNode(Type::Instruction, text);
            self.m_tree.nodes[pi].name = self.m_tree.AddName(target);
        });
    }

    static void XMLCALL StartDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        Self(data).m_inDoctype = true;
    }

    // Only counted: a long declaration is a long token too.
    static void XMLCALL EntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                          const XML_Char*, const XML_Char*, const XML_Char*) {
        Self(data);
    }

    static void XMLCALL EndDoctype(void* data) { Self(data).m_inDoctype = false; }

    template <typename Work>
    void Guard(Work&& work) {
        if (m_outOfMemory) return;
        try {
            work(*this);
        } catch (const std::bad_alloc&) {
            m_outOfMemory = true;
            XML_StopParser(m_parser, XML_FALSE);
        }
    }

    // Hands the finished subtree out and empties the scratch tree. What the receiver throws
    // ends the handing out; the rest of the document is still checked.
    void HandOut() {
        // The parent standing in and the document end where the subtree ends.
        for (Index open = m_current; open != XmlTree::None; open = m_tree.nodes[open].parent)
            m_tree.nodes[open].end = Index(m_tree.nodes.size());
        try {
            (*m_each)();
        } catch (...) {
            m_callbackError = std::current_exception();
            m_stopped = true;
        }
        m_tree.Clear();
        m_current = 0;
        m_pending = 0;
        // The receiver may have taken the tree's content, names and all.
        for (RecentName& recent : m_recent) recent = {};
    }

    // The id of a name in the tree. The same few names come again and again, mostly from the
    // same place in the parser's memory: those are found without hashing.
    Index NameId(const char* name) {
        const std::string_view text(name);  // measured once, not once for each recent name
        for (const RecentName& recent : m_recent)
            if (recent.pointer == name && recent.text == text) return recent.id;
        const Index id = m_tree.AddName(name);
        RecentName& slot = m_recent[m_nextRecent++ % std::size(m_recent)];
        slot = {name, name, id};
        return id;
    }

    Index AddValueNode(Type type, std::string_view value) {
        const Index index = m_tree.Append(type, m_current);
        XmlTree::Node& node = m_tree.nodes[index];
        node.valueStart = m_tree.AddValue(value);
        node.valueLength = std::uint32_t(value.size());
        return index;
    }

    // The character data at the end of the tree's text becomes a node of that type (an empty one
    // too: an empty CDATA section is a node).
    void TakeText(Type type) {
        const Index index = m_tree.Append(type, m_current);
        XmlTree::Node& node = m_tree.nodes[index];
        node.valueStart = std::uint32_t(m_textOpen ? m_textStart : m_tree.pool.size());
        node.valueLength = std::uint32_t(m_tree.pool.size() - node.valueStart);
        m_textOpen = false;
    }

    // Character data collected so far becomes a text node, unless it is only white space.
    void Flush() {
        if (!m_textOpen) return;
        const auto begin = m_tree.pool.begin() + std::ptrdiff_t(m_textStart);
        if (std::all_of(begin, m_tree.pool.end(), IsXmlSpace)) {
            m_tree.pool.resize(m_textStart);
            m_textOpen = false;
        } else {
            TakeText(Type::Text);
        }
    }

    XML_Parser m_parser;
    XmlTree& m_tree;
    const std::vector<std::string_view>* m_subtreeNames;  // null: the whole document
    const std::function<void()>* m_each;                  // subtrees a batch at a time
    int m_batch = 1;
    int m_pending = 0;                   // subtrees built and not yet handed out
    std::vector<std::string> m_outside;  // open elements outside any subtree, when named
    std::size_t m_outsideDepth = 0;      // how many are open
    struct RecentName {
        const char* pointer = nullptr;
        std::string text;
        Index id = 0;
    };
    RecentName m_recent[8];
    unsigned m_nextRecent = 0;
    Index m_current = 0;
    int m_depth = 0;  // open elements of the subtree being built
    // Character data not yet made a node: at the end of the tree's text, from m_textStart.
    std::size_t m_textStart = 0;
    bool m_textOpen = false;
    bool m_inDoctype = false;
    bool m_stopped = false;
    bool m_outOfMemory = false;
    std::size_t m_events = 0;
    std::exception_ptr m_callbackError;
};

// Runs a builder over the source; answers whether the document was well-formed.
bool Build(const Source& source, const char* encoding, XmlTree& tree, const std::vector<std::string_view>* subtreeNames,
           const std::function<void()>* each, int batch = 1) {
    tree.Clear();
    const Parser parser = MakeParser(encoding);
    TreeBuilder builder(parser.get(), tree, subtreeNames, each, batch);
    const bool ok = Feed(parser.get(), source, builder.events());
    if (ok) builder.Finish();
    if (builder.outOfMemory() || XML_GetErrorCode(parser.get()) == XML_ERROR_NO_MEMORY) {
        tree.Release();
        throw std::bad_alloc();
    }
    if (XML_GetErrorCode(parser.get()) == XML_ERROR_AMPLIFICATION_LIMIT_BREACH) {
        tree.Release();
        throw ExpansionLimit();
    }
    if (!ok) {
        tree.Clear();
        return false;
    }
    tree.nodes[0].end = XmlTree::Index(tree.nodes.size());
    if (const std::exception_ptr error = builder.callbackError()) std::rethrow_exception(error);
    return true;
}

}  // namespace

bool ReadsEightBitEncoding(const char* name) { return ByteMapOf(name) != nullptr; }

Source BufferSource(const char* data, std::size_t size) {
    // One final piece: expat keeps count of lines and columns only between pieces, a tenth of
    // its work on a large document read in slices.
    return [data, size](std::size_t, std::string_view& piece, bool& last) {
        piece = std::string_view(data, size);
        last = true;
        return true;
    };
}

bool BuildTree(const Source& source, const char* encoding, XmlTree& tree) {
    return Build(source, encoding, tree, nullptr, nullptr);
}

bool BuildSubtrees(const Source& source, const char* encoding, std::string_view name, XmlTree& scratch,
                   const std::function<void()>& each, int batch) {
    const std::vector<std::string_view> names{name};
    return Build(source, encoding, scratch, &names, &each, std::max(1, batch));
}

bool BuildParts(const Source& source, const char* encoding, const std::vector<std::string_view>& names, XmlTree& tree) {
    return Build(source, encoding, tree, &names, nullptr);
}

}  // namespace XmlEvents
