/*
 * Runs expat over a byte buffer either to judge its well-formedness or to build a pugixml tree
 * from expat's events. MakeParser gives a parser that reads no external parameter entities, and
 * Feed pushes the bytes through it in slices. For a tree, BuildTree registers TreeBuilder's static
 * callbacks with the builder as user data. The builder keeps the current node as the insertion
 * point and buffers character data until the next structural event. It records an allocation
 * failure inside a callback and stops the parser, and BuildTree throws it once parsing has
 * returned.
 */
#include "XmlCheck.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace XmlCheck {
namespace {

// expat keeps what it has not parsed yet in a buffer of its own; small slices keep that small.
constexpr std::size_t SliceSize = 64 * 1024;

// Lets unique_ptr free the parser on every way out of CheckWellFormed and BuildTree, including a
// thrown bad_alloc.
struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using Parser = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserDeleter>;

Parser MakeParser(const char* encoding) {
    Parser parser(XML_ParserCreate(encoding));
    // A null parser from XML_ParserCreate means it could not allocate, so this is reported like
    // any other lack of memory.
    if (!parser) throw std::bad_alloc();
    // Nothing outside the document is read: no handler for external entities, no parameter
    // entities from outside.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    return parser;
}

// Feeds the bytes in slices; answers the parser's final status.
XML_Status Feed(XML_Parser parser, const char* data, std::size_t size) {
    std::size_t offset = 0;
    // A do-while makes even an empty buffer get one XML_Parse call marked final, so expat can
    // report that no element was found. Example: 150000 bytes go as 65536, 65536 and 18928, and
    // only the third is last. Each length fits in int because it never exceeds SliceSize.
    do {
        const std::size_t length = std::min(SliceSize, size - offset);
        const bool last = offset + length == size;
        const XML_Status status = XML_Parse(parser, data + offset, int(length), last);
        if (status != XML_STATUS_OK) return status;
        offset += length;
    } while (offset < size);
    return XML_STATUS_OK;
}

void XMLCALL OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*,
                       int hasInternalSubset) {
    // The flag is only ever set, never cleared.
    if (hasInternalSubset) static_cast<Verdict*>(data)->internalSubset = true;
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Collects expat's events into a pugixml tree. expat is C: no exception may cross it, so a
// failed allocation stops the parser and is thrown again once it has returned.
class TreeBuilder {
public:
    TreeBuilder(XML_Parser parser, pugi::xml_document& document)
        : m_parser(parser), m_current(document) {}

    bool failed() const { return m_outOfMemory; }

    static void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** atts) {
        static_cast<TreeBuilder*>(data)->Guard([&](TreeBuilder& self) {
            self.Flush();
            pugi::xml_node element = self.Append(pugi::node_element);
            Check(element.set_name(name));
            // atts holds alternating name and value pointers and ends with a null pointer.
            for (const XML_Char** a = atts; *a; a += 2) {
                pugi::xml_attribute attribute = element.append_attribute(a[0]);
                Check(attribute && attribute.set_value(a[1]));
            }
            // The new element takes every later node until its EndElement moves back to the
            // parent.
            self.m_current = element;
        });
    }

    static void XMLCALL EndElement(void* data, const XML_Char*) {
        static_cast<TreeBuilder*>(data)->Guard([](TreeBuilder& self) {
            // Flushing before moving up keeps text that stands before the closing tag inside this
            // element.
            self.Flush();
            self.m_current = self.m_current.parent();
        });
    }

    // expat may hand over one run of text in several calls, so the pieces are joined here and
    // become one node at the next Flush.
    static void XMLCALL Characters(void* data, const XML_Char* text, int length) {
        static_cast<TreeBuilder*>(data)->Guard(
            [&](TreeBuilder& self) { self.m_text.append(text, std::size_t(length)); });
    }

    static void XMLCALL StartCdata(void* data) {
        static_cast<TreeBuilder*>(data)->Guard([](TreeBuilder& self) {
            // Text before the section becomes its own node first, so the buffer then holds only
            // the section's content.
            self.Flush();
            self.m_inCdata = true;
        });
    }

    static void XMLCALL EndCdata(void* data) {
        static_cast<TreeBuilder*>(data)->Guard([](TreeBuilder& self) {
            // Unlike Flush, this keeps a section of white space only, and it also keeps an empty
            // one.
            pugi::xml_node cdata = self.Append(pugi::node_cdata);
            Check(cdata.set_value(self.m_text.data(), self.m_text.size()));
            self.m_text.clear();
            self.m_inCdata = false;
        });
    }

    static void XMLCALL Comment(void* data, const XML_Char* text) {
        static_cast<TreeBuilder*>(data)->Guard([&](TreeBuilder& self) {
            // Comments and processing instructions inside the DOCTYPE are dropped; only the tree's
            // own are kept.
            if (self.m_inDoctype) return;
            self.Flush();
            Check(self.Append(pugi::node_comment).set_value(text));
        });
    }

    static void XMLCALL Instruction(void* data, const XML_Char* target, const XML_Char* text) {
        static_cast<TreeBuilder*>(data)->Guard([&](TreeBuilder& self) {
            if (self.m_inDoctype) return;
            self.Flush();
            pugi::xml_node pi = self.Append(pugi::node_pi);
            Check(pi.set_name(target) && pi.set_value(text));
        });
    }

    static void XMLCALL StartDoctype(void* data, const XML_Char*, const XML_Char*,
                                     const XML_Char*, int) {
        static_cast<TreeBuilder*>(data)->m_inDoctype = true;
    }

    static void XMLCALL EndDoctype(void* data) {
        static_cast<TreeBuilder*>(data)->m_inDoctype = false;
    }

private:
    static void Check(bool ok) {
        if (!ok) throw std::bad_alloc();
    }

    template <typename Work>
    void Guard(Work&& work) {
        // After a failure, every later callback does nothing while the stopped parser unwinds.
        if (m_outOfMemory) return;
        try {
            work(*this);
        } catch (const std::bad_alloc&) {
            m_outOfMemory = true;
            // Stopping without resume makes XML_Parse return an error, which ends Feed's loop.
            XML_StopParser(m_parser, XML_FALSE);
        }
    }

    pugi::xml_node Append(pugi::xml_node_type type) {
        pugi::xml_node node = m_current.append_child(type);
        Check(bool(node));
        return node;
    }

    // Character data collected so far becomes a text node, unless it is only white space.
    void Flush() {
        if (m_text.empty()) return;
        // Example: "\n  " between two elements is dropped, while " a " is kept whole with its
        // blanks.
        if (!std::all_of(m_text.begin(), m_text.end(), IsXmlSpace))
            Check(Append(pugi::node_pcdata).set_value(m_text.data(), m_text.size()));
        m_text.clear();
    }

    XML_Parser m_parser;
    pugi::xml_node m_current;
    std::string m_text;
    bool m_inCdata = false;
    bool m_inDoctype = false;
    bool m_outOfMemory = false;
};

}  // namespace

Verdict CheckWellFormed(const char* data, std::size_t size, const char* encoding) {
    Verdict verdict;
    const Parser parser = MakeParser(encoding);
    XML_SetUserData(parser.get(), &verdict);
    XML_SetStartDoctypeDeclHandler(parser.get(), OnDoctype);
    verdict.wellFormed = Feed(parser.get(), data, size) == XML_STATUS_OK;
    // Separates a parser that ran out of memory from bytes that are not well-formed.
    verdict.outOfMemory = XML_GetErrorCode(parser.get()) == XML_ERROR_NO_MEMORY;
    return verdict;
}

bool BuildTree(const char* data, std::size_t size, const char* encoding,
               pugi::xml_document& document) {
    document.reset();
    const Parser parser = MakeParser(encoding);
    XML_Parser p = parser.get();
    TreeBuilder builder(p, document);
    XML_SetUserData(p, &builder);
    XML_SetElementHandler(p, TreeBuilder::StartElement, TreeBuilder::EndElement);
    XML_SetCharacterDataHandler(p, TreeBuilder::Characters);
    XML_SetCdataSectionHandler(p, TreeBuilder::StartCdata, TreeBuilder::EndCdata);
    XML_SetCommentHandler(p, TreeBuilder::Comment);
    XML_SetProcessingInstructionHandler(p, TreeBuilder::Instruction);
    XML_SetDoctypeDeclHandler(p, TreeBuilder::StartDoctype, TreeBuilder::EndDoctype);
    const bool ok = Feed(p, data, size) == XML_STATUS_OK;
    // builder.failed() covers pugixml allocations and the error code covers expat's own, so lack
    // of memory is never mistaken for malformed input.
    if (builder.failed() || XML_GetErrorCode(p) == XML_ERROR_NO_MEMORY) {
        document.reset();
        throw std::bad_alloc();
    }
    // After an ordinary parse error, the partly built tree is discarded.
    if (!ok) document.reset();
    return ok;
}

}  // namespace XmlCheck
