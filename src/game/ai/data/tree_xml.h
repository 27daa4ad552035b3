#pragma once

#include "game/ai/data/tree_node.h"
#include "game/core/xml/xml_parser.h"

namespace game::ai {

// Reads a tree in the long or the short form of docs/trees.md, and gives a guid to each node that has none. A fault
// throws a ContentError with file and line.
Shared<TreeNode> ReadTreeXml(std::string text, std::string file_name = "tree",
                             UnknownXml unknown = UnknownXml::kIgnore);

// In the long form.
std::string WriteTreeXml(const Shared<TreeNode>& root);

}  // namespace game::ai
