// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The storage behind XmlDocument: every node in one array in document order, every text in
// one pool, every name once. A node's descendants are the nodes that follow it up to its end,
// so walking the document is walking the array, and emptying it keeps its memory for the next
// document.
class XmlTree {
public:
    using Index = std::uint32_t;
    static constexpr Index None = 0xFFFFFFFFu;

    enum class Type : std::uint8_t { Document, Element, Text, Cdata, Comment, Instruction };

    struct Node {
        Index parent = None;
        Index end = 0;         // one past its last descendant
        Index name = 0;        // elements and instructions: the name's id
        Index attributes = 0;  // elements: the first of its attributes
        Index attributeCount = 0;
        std::uint32_t valueStart = 0;  // text, CDATA, comment, instruction: the value in the pool
        std::uint32_t valueLength = 0;
        Type type = Type::Document;
    };

    struct Attribute {
        Index name = 0;
        std::uint32_t valueStart = 0;
        std::uint32_t valueLength = 0;
    };

    XmlTree() { Clear(); }

    // Back to a document node alone; the memory stays for the next document.
    void Clear();
    // Gives the memory back too.
    void Release();

    bool HasRoot() const { return nodes.size() > 1; }
    std::string_view Name(Index nameId) const { return m_names[nameId]; }
    // The id of a name, or None when no node has it.
    Index FindName(std::string_view name) const;
    Index AddName(std::string_view name);
    std::string_view Value(std::uint32_t start, std::uint32_t length) const {
        return std::string_view(pool.data() + start, length);
    }
    std::uint32_t AddValue(std::string_view value);

    // How many names it knows, and the bytes its arrays hold room for.
    std::size_t NameCount() const { return m_names.size(); }
    std::size_t Capacity() const {
        return nodes.capacity() * sizeof(Node) + attributes.capacity() * sizeof(Attribute) + pool.capacity();
    }

    // Building, in document order.
    Index Append(Type type, Index parent);

    std::vector<Node> nodes;
    std::vector<Attribute> attributes;
    std::string pool;

private:
    std::deque<std::string> m_names;  // stable addresses: the map's keys point into them
    std::unordered_map<std::string_view, Index> m_nameIds;
};
