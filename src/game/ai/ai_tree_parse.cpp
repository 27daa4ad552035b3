/*
 * Turns the data nodes of a tree into the runtime nodes that carry them out, in one recursive
 * walk. CreateFrom starts a fresh TreeBuild, which builds the children before their parent and
 * asks the leaf registry, through Parse, for a data type that is no group, decorator, link or
 * probability selector. On the way each node gets its place in the block of a running tree, and a
 * leaf that keeps state gets an offset for it as well, so the totals are final only when the root
 * has been built.
 */
#include "game/ai/ai_tree_parse.h"

#include <typeindex>

#include "game/ai/leaves/leaf.h"
#include "game/ai/nodes/decorators.h"
#include "game/core/text/type_name.h"

namespace game::ai {
namespace {

using BuiltNode = std::unique_ptr<Composite>;
using ParentMaker = BuiltNode (*)(NodeArena& arena, const Shared<TreeNode>& node, NodeList children);

template <class Group>
BuiltNode MakeGroup(NodeArena& arena, const Shared<TreeNode>&, NodeList children) {
  return MakeNode<Group>(arena, std::move(children));
}

[[noreturn]] void FailForWantOfChild(const TreeNode& node) {
  throw TreeError(fmt::format("{} \"{}\" needs a child", TypeName(typeid(node)), node.name));
}

// Uses the first child alone; further ones go away with `children`. A Kind that declares a nested
// Data type also gets the node, cast to that type; the others are made from the child alone.
template <class Kind>
BuiltNode MakeDecorator(NodeArena& arena, const Shared<TreeNode>& node, NodeList children) {
  if (children.empty()) FailForWantOfChild(*node);
  if constexpr (requires { typename Kind::Data; }) {
    return MakeNode<Kind>(arena, std::move(children.front()), node.As<const typename Kind::Data>());
  } else {
    return MakeNode<Kind>(arena, std::move(children.front()));
  }
}

// Matches the exact dynamic type: a struct derived from a listed one is not found. Null sends the
// node on to BuildLeaf, so a new group or decorator needs a row here, or Parse throws for it.
ParentMaker ParentMakerFor(const TreeNode& node) {
  static const std::unordered_map<std::type_index, ParentMaker> kMakers = {
      {typeid(TreeNodeSequence), MakeGroup<Sequence>},
      {typeid(TreeNodeSelector), MakeGroup<PrioritySelector>},
      {typeid(TreeNodeParallelSelector), MakeGroup<ParallelPrioritySelector>},
      {typeid(TreeNodeParallelSequence), MakeGroup<ParallelSequence>},
      {typeid(TreeNodeTick), MakeDecorator<DecoratorTick>},
      {typeid(TreeNodeNegation), MakeDecorator<DecoratorNegation>},
      {typeid(TreeNodeRunUnitlSuccess), MakeDecorator<DecoratorRunUntilSuccess>},
      {typeid(TreeNodeRunUnitlFailure), MakeDecorator<DecoratorRunUnitlFailure>},
      {typeid(TreeNodeTickUntilSuccess), MakeDecorator<DecoratorTickUntilSuccess>},
      {typeid(TreeNodeBreakTreeAndRunChild), MakeDecorator<DecoratonBreakTreeAndRunChild>},
      {typeid(TreeNodeReturnSuccess), MakeDecorator<DecoratonReturnSuccess>},
      {typeid(TreeNodeCd), MakeDecorator<DecoratorCdTime>},
      {typeid(TreeNodeEventNode), MakeDecorator<DecoratorRiskerEvent>},
  };
  const auto found = kMakers.find(typeid(node));
  return found == kMakers.end() ? nullptr : found->second;
}

template <class Built>
std::unique_ptr<Built> NamedAfter(const Shared<TreeNode>& node, std::unique_ptr<Built> built) {
  built->NameAfter(node);
  return built;
}

// The state of one build.
class TreeBuild {
 public:
  explicit TreeBuild(ITreeLoader& loader) : loader_(loader) {}

  Shared<const BuiltTree> BuildTree(const Shared<TreeNode>& node) {
    // Built first, because the walk settles node_count_, kept_ and kept_bytes_, which the next
    // line hands over.
    BuiltNode root = Build(node);
    return MakeShared<BuiltTree>(std::move(root), node, node_count_, std::move(kept_), kept_bytes_);
  }

 private:
  BuiltNode Build(const Shared<TreeNode>& node) {
    // Linked trees count too, since BuildLink comes back through Build. A throw leaves depth_ and
    // link_state_ as they stand, which is fine only because a TreeBuild is used for one build.
    if (++depth_ > kDeepestTree) throw TreeError("the tree is nested too deeply");
    BuiltNode built = BuildByType(node);
    --depth_;
    // The children have their places by now: a sequence of two leaves gives them 0 and 1 and takes
    // 2 itself, which leaves node_count_ at 3.
    return Placed(NamedAfter(node, std::move(built)));
  }

  // Gives the node its place in the block of each tree that runs it.
  template <class Built>
  std::unique_ptr<Built> Placed(std::unique_ptr<Built> built) {
    built->PlaceStateAt(node_count_++);
    return built;
  }

  BuiltNode BuildLeaf(const Shared<TreeNode>& node) {
    std::unique_ptr<Leaf> leaf = AITreeParse::Parse(node, arena_);
    const TreeNode& data = *node;
    // Parse has already thrown if the kind is not registered, so Find gives one here.
    const KeptLayout& kept = Registry<LeafKind>::Find(typeid(data).name())->kept;
    if (kept.size > 0) {
      leaf->KeepStateAt(kept_bytes_);
      kept_.push_back({kept_bytes_, kept});
      // Rounds up to whole alignments, so that the next leaf's part starts aligned. If kAlignment
      // were 8, a size of 12 would take (12 + 7) / 8 * 8 = 16 bytes.
      kept_bytes_ += (kept.size + KeptLayout::kAlignment - 1) / KeptLayout::kAlignment * KeptLayout::kAlignment;
    }
    return leaf;
  }

  BuiltNode BuildByType(const Shared<TreeNode>& node) {
    // These two come before the common loop: the first checks its children itself, and the second
    // takes its child from the loader, whatever `childs` holds.
    if (node.As<TreeNodeProbabilitySelector>()) return BuildProbabilitySelector(*node);
    if (const auto link = node.As<TreeNodeLinkChild>()) return BuildLink(link);

    NodeList children{NodeAllocator<std::unique_ptr<Composite>>(arena_)};
    children.reserve(node->childs.size());
    for (const Shared<TreeNode>& child : node->childs) children.push_back(Build(child));
    const ParentMaker make = ParentMakerFor(*node);
    return make ? make(arena_, node, std::move(children)) : BuildLeaf(node);
  }

  BuiltNode BuildProbabilitySelector(const TreeNode& node) {
    ProbabilitySelector::Selections selections;
    for (const Shared<TreeNode>& child : node.childs) {
      const auto branch = child.As<TreeNodeProbabilityNode>();
      if (!branch) throw TreeError(fmt::format("\"{}\" may hold only TreeNodeProbabilityNode", node.name));
      if (branch->childs.empty()) FailForWantOfChild(*branch);
      // Branches do not pass through Build, so they are named and placed here and add nothing to
      // depth_. The inner Build runs first: two branches with a leaf each give leaf 0, branch 1,
      // leaf 2, branch 3 and the selector 4.
      selections.push_back(Placed(NamedAfter(
          child, MakeNode<ProbabilitySelection>(arena_, Build(branch->childs.front()), branch->probability))));
    }
    return MakeNode<ProbabilitySelector>(arena_, std::move(selections));
  }

  BuiltNode BuildLink(const Shared<TreeNodeLinkChild>& link) {
    // link_state_ holds the linked paths that are being built at this moment. If B links A and A
    // links B, the second B is found there and throws. The same tree linked twice side by side
    // passes, as its path is popped in between.
    if (std::ranges::count(link_state_, link->treePath) != 0) {
      throw TreeError(fmt::format("Link deep stack:{} path:{}", link->name, link->treePath));
    }
    const Shared<TreeNode> linked = loader_.LoadPath(link->treePath, link);
    if (!linked) throw TreeError(fmt::format("there is no tree \"{}\" to link", link->treePath));

    link_state_.push_back(link->treePath);
    BuiltNode child = Build(linked);
    link_state_.pop_back();
    link->childs = {linked};  // only now, or trees that link each other would keep each other alive
    return MakeNode<DecoratorLinkChild>(arena_, std::move(child), link);
  }

  ITreeLoader& loader_;
  NodeArena arena_;
  std::vector<std::string> link_state_;
  int depth_ = 0;
  uint32_t node_count_ = 0;
  std::vector<BuiltTree::KeptPart> kept_;
  // Where the next leaf's kept part begins, and in the end the size of them all.
  size_t kept_bytes_ = 0;
};

}  // namespace

Shared<const BuiltTree> AITreeParse::CreateFrom(const Shared<TreeNode>& node, ITreeLoader& loader) {
  return TreeBuild(loader).BuildTree(node);
}

// Looks the kind up by the dynamic type of the data, so each kind of leaf needs a data struct of
// its own.
std::unique_ptr<Leaf> AITreeParse::Parse(const Shared<TreeNode>& node, NodeArena& arena) {
  const TreeNode& data = *node;
  const Ptr<const LeafKind> kind = Registry<LeafKind>::Find(typeid(data).name());
  if (!kind) throw TreeError("Not parsed TreeNode:" + TypeName(typeid(data)));
  std::unique_ptr<Leaf> leaf = kind->create(arena);
  leaf->SetTreeNode(node);
  return NamedAfter(node, std::move(leaf));
}

}  // namespace game::ai
