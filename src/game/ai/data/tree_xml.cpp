#include "game/ai/data/tree_xml.h"

#include "game/core/random/guid.h"

namespace game::ai {
namespace {

constexpr const char* kNodeTypeAttribute = "xsi:type";
constexpr const char* kChildList = "childs";

// If the element is named after a kind without its "TreeNode", spells that kind out.
bool ExpandShortName(pugi::xml_node element) {
  const std::string type_name = std::string("TreeNode") + element.name();
  if (!Registry<XmlKind<TreeNode>>::Find(type_name)) return false;
  if (!element.attribute(kNodeTypeAttribute)) element.append_attribute(kNodeTypeAttribute) = type_name.c_str();
  return true;
}

// Turns the short form into the long one, which the record reader knows.
void ExpandNode(const XmlFile& file, pugi::xml_node node, int depth) {
  if (depth > kDeepestTree) file.Fail(node, "the tree is nested too deeply");
  std::vector<pugi::xml_node> direct_children;
  for (const pugi::xml_node element : node) {
    if (ExpandShortName(element)) direct_children.push_back(element);
  }
  if (!direct_children.empty() && !node.child(kChildList)) node.append_child(kChildList);
  for (const pugi::xml_node child : direct_children) node.child(kChildList).append_move(child);

  for (const pugi::xml_node list : node.children(kChildList)) {
    for (const pugi::xml_node child : list) {
      ExpandShortName(child);
      ExpandNode(file, child, depth + 1);
    }
  }
}

// Nodes without a guid would share their cool-downs.
void SupplyGuids(const XmlFile& file, const Shared<TreeNode>& node) {
  if (!node) file.Fail(file.Root(), "a node is nil");
  if (node->guid.empty()) node->guid = NewGuidText();
  for (const Shared<TreeNode>& child : node->childs) SupplyGuids(file, child);
}

}  // namespace

Shared<TreeNode> ReadTreeXml(std::string text, std::string file_name, UnknownXml unknown) {
  const XmlFile file(std::move(file_name), std::move(text));
  ExpandShortName(file.Root());
  ExpandNode(file, file.Root(), 1);
  const auto root = XmlParser::DeSerialize<Shared<TreeNode>>(file, unknown);
  SupplyGuids(file, root);
  return root;
}

std::string WriteTreeXml(const Shared<TreeNode>& root) { return XmlParser::Serialize(root); }

}  // namespace game::ai
