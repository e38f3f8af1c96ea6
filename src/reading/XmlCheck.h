#pragma once

#include <pugixml.hpp>

#include <cstddef>

// A conforming XML 1.0 parser's view of a document (expat), for what pugixml does not check.
namespace XmlCheck {

struct Verdict {
    bool wellFormed = false;
    // A DOCTYPE with an internal subset: its entities and default attributes change the
    // content, so the tree must come from the conforming parser.
    bool internalSubset = false;
    bool outOfMemory = false;
};

// Checks the bytes for well-formedness. encoding is the name to parse with, overriding the
// declaration ("UTF-8" for text converted beforehand), or null to let the parser read it from
// the byte-order mark and declaration. External entities and DTDs are never read; entity
// expansion far beyond the document's own size is refused.
Verdict CheckWellFormed(const char* data, std::size_t size, const char* encoding);

// Builds the tree as the conforming parser reports it: entities expanded, default attributes
// applied, comments and processing instructions kept (those inside the DTD dropped), text of
// white space only dropped. Answers false, leaving document empty, when the bytes are not
// well-formed; throws std::bad_alloc when memory runs out.
bool BuildTree(const char* data, std::size_t size, const char* encoding,
               pugi::xml_document& document);

}  // namespace XmlCheck
