// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/XmlPaths.h"

namespace XmlPaths {

// Climbs one parent per listed name, nearest first, and fails as soon as the chain ends or a name
// differs. An empty list answers true. For example, {"b", "a"} matches x in <a><b><x/></b></a>.
bool HasParents(const XmlNode& element, std::initializer_list<const char*> parents) {
    XmlNode node = element;
    for (const char* name : parents) {
        node = node.Parent();
        if (node.IsNone() || !node.IsNamed(name)) return false;
    }
    return true;
}

// Starts at the parent, so the element's own name never counts. It climbs until Parent() gives
// none, so it answers false for the document itself.
bool HasAncestor(const XmlNode& element, const char* name) {
    for (XmlNode node = element.Parent(); !node.IsNone(); node = node.Parent())
        if (node.IsNamed(name)) return true;
    return false;
}

// Takes the elements in the order ElementsByName gives them. It answers a none node when no
// element matches.
XmlNode First(const XmlDocument& document, const char* name, std::initializer_list<const char*> parents) {
    for (const XmlNode& element : document.ElementsByName(name))
        if (HasParents(element, parents)) return element;
    return {};
}

std::vector<XmlNode> All(const XmlDocument& document, const char* name, std::initializer_list<const char*> parents) {
    std::vector<XmlNode> found;
    for (const XmlNode& element : document.ElementsByName(name))
        if (HasParents(element, parents)) found.push_back(element);
    return found;
}

// A none node gives a null QString rather than calling Text() on it.
QString TextOf(const XmlNode& node) { return node.IsNone() ? QString() : node.Text(); }

XmlNode Child(const XmlNode& parent, const char* name) {
    // A none parent answers none, so calls can be chained without checks.
    if (parent.IsNone()) return {};
    for (const XmlNode& child : parent.ChildNodes())
        if (child.IsNamed(name)) return child;
    return {};
}

QString ChildText(const XmlNode& parent, const char* name) { return TextOf(Child(parent, name)); }

// Answers a null QString when either the node or the attribute is none.
QString AttributeText(const XmlNode& node, const char* name) {
    if (node.IsNone()) return {};
    const XmlAttribute attribute = node.Attribute(name);
    return attribute.IsNone() ? QString() : attribute.Text();
}

}  // namespace XmlPaths
