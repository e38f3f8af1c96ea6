// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/XmlTree.h"

// clear() keeps each array's capacity. The names stay too, so their ids still hold for the next
// document. The document node is put back with end 1, meaning no descendants, which is the state
// HasRoot tests against.
void XmlTree::Clear() {
    nodes.clear();
    attributes.clear();
    pool.clear();
    nodes.push_back(Node{});
    nodes[0].end = 1;
}

// Assigning {} gives the memory back. Clear() then restores the lone document node that every
// other method expects at index 0.
void XmlTree::Release() {
    nodes = {};
    attributes = {};
    pool = {};
    m_nameIds = {};
    m_names = {};
    Clear();
}

XmlTree::Index XmlTree::FindName(std::string_view name) const {
    const auto found = m_nameIds.find(name);
    return found == m_nameIds.end() ? None : found->second;
}

// A name already known keeps its first id, so ids are dense: the first name is 0, the next 1. The
// map's key views the string in the deque, whose elements do not move when more are appended.
XmlTree::Index XmlTree::AddName(std::string_view name) {
    const auto found = m_nameIds.find(name);
    if (found != m_nameIds.end()) return found->second;
    const auto id = Index(m_names.size());
    m_names.emplace_back(name);
    m_nameIds.emplace(m_names.back(), id);
    return id;
}

// Answers only the offset, so the caller keeps the length. For example, a pool holding "ab"
// answers 2 for "cd".
std::uint32_t XmlTree::AddValue(std::string_view value) {
    const auto start = std::uint32_t(pool.size());
    pool.append(value);
    return start;
}

// end starts at index + 1, so the node has no descendants until its end is raised as they are
// appended after it.
XmlTree::Index XmlTree::Append(Type type, Index parent) {
    const auto index = Index(nodes.size());
    Node node;
    node.type = type;
    node.parent = parent;
    node.end = index + 1;
    nodes.push_back(node);
    return index;
}
