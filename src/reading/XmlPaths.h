// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/XmlDom.h"

#include <QString>

#include <initializer_list>
#include <vector>

// Finding elements by the names of their parents, the way the system information is read.
namespace XmlPaths {

// Whether the element's parents, nearest first, have these local names.
bool HasParents(const XmlNode& element, std::initializer_list<const char*> parents);
bool HasAncestor(const XmlNode& element, const char* name);
// The first element named `name` under these parents (nearest first), or none.
XmlNode First(const XmlDocument& document, const char* name, std::initializer_list<const char*> parents);
// Every element named `name` under these parents, in document order.
std::vector<XmlNode> All(const XmlDocument& document, const char* name, std::initializer_list<const char*> parents);
// The text of a node, empty for none; the text of the first child of that name, empty for none.
QString TextOf(const XmlNode& node);
QString ChildText(const XmlNode& parent, const char* name);
XmlNode Child(const XmlNode& parent, const char* name);
// The text of an attribute, empty when the node or the attribute is not there.
QString AttributeText(const XmlNode& node, const char* name);

}  // namespace XmlPaths
