// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/XmlTree.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

// Trees built from the events of a conforming XML 1.0 parser (expat): a document that is not
// well-formed gives no tree. External entities and DTDs are never read; entities of an internal
// DTD subset are expanded and its default attributes applied, within bounds (ExpansionLimit).
// All text is UTF-8.
namespace XmlEvents {

// Hands out the document's bytes piece by piece: sets `piece` to the next one, of `wanted`
// bytes where the document has that many (empty at the end), and answers false when reading
// failed or the bytes are not what they claim to be. A source that holds the document whole may
// hand out all the rest at once and set `last`: the parser then reads it in one pass, without
// keeping count of lines between pieces.
using Source = std::function<bool(std::size_t wanted, std::string_view& piece, bool& last)>;

// Thrown when a document's entities expand to more than twice the document's own size (beyond
// the first few megabytes): no result file declares an entity, and a small file must not take
// the machine.
class ExpansionLimit : public std::runtime_error {
public:
    ExpansionLimit() : std::runtime_error("entity expansion beyond its bounds") {}
};

// Whether the parser reads an 8-bit encoding it has no table of from a map of its bytes, when
// the document declares it: one byte to a character, read alike byte by byte and whole (most
// code pages; not those of several bytes to a character, nor those that join characters).
bool ReadsEightBitEncoding(const char* name);

// The whole of a buffer as a Source, in one piece.
Source BufferSource(const char* data, std::size_t size);

// Builds the whole document: comments and processing instructions kept (those inside the DTD
// dropped), text of white space only dropped. encoding is the name to parse with, overriding
// the declaration ("UTF-8" for text converted beforehand), or null to let the parser read it
// from the byte-order mark and declaration. Answers false, leaving tree empty, when the source
// failed or the document is not well-formed; throws std::bad_alloc when memory runs out and
// ExpansionLimit when its entities expand beyond their bounds.
bool BuildTree(const Source& source, const char* encoding, XmlTree& tree);

// Builds, one after the other, a tree for each element named `name` that is not inside another
// such element: the element with everything in it, under an element of its parent's name
// (without attributes), in `scratch`, which is handed to `each` and then emptied; `batch` such
// elements at a time, side by side (the last batch may hold fewer). Answers
// whether the whole document was read and well-formed; the elements handed out before a fault
// was found are not taken back. What `each` throws stops the handing out but not the check; it
// is thrown again at the end when the document is well-formed.
bool BuildSubtrees(const Source& source, const char* encoding, std::string_view name, XmlTree& scratch,
                   const std::function<void()>& each, int batch = 1);

// Builds only the elements of those names that are not inside one of them, with everything in
// them, side by side under the document; the rest of the document is checked, not kept.
bool BuildParts(const Source& source, const char* encoding, const std::vector<std::string_view>& names, XmlTree& tree);

}  // namespace XmlEvents
