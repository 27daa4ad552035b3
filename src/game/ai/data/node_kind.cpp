/*
 * Holds the table that ties a node type to its store number, display names, factory and own
 * fields. The rows are built during static initialisation, and building one also registers its
 * type for XML, so static initialisers elsewhere must not count on the table being filled. Field
 * lists are not kept in it: a row holds a function that visits a given node and returns pointers
 * into that node, which the tree store uses for reading and writing alike. Lookups scan the rows
 * and return a pointer into the table, or null if none matches.
 */
#include "game/ai/data/node_kind.h"

#include "game/ai/data/action_nodes.h"
#include "game/ai/data/condition_nodes.h"
#include "game/ai/data/control_nodes.h"
#include "game/ai/data/movement_nodes.h"
#include "game/core/xml/xml_type.h"

namespace game::ai {
namespace {

// Gathers the fields that a kind adds to those of every node.
struct OwnFieldList {
  // Children belong to every node and are stored apart from the own fields. NodeField also has no
  // alternative for such a list, so the template below could not take it.
  void operator()(std::string_view, std::vector<Shared<TreeNode>>&) {}

  // Tells the common texts by address, not by content or label, so an own text such as `treePath`
  // is kept even when it equals the node's name.
  void operator()(std::string_view, std::string& text) {
    if (&text != &node.name && &text != &node.guid) fields.push_back(&text);
  }

  template <class Field>
  void operator()(std::string_view, Field& field) {
    if constexpr (std::is_enum_v<Field>) {
      // The store copies an enumeration as four bytes through an untyped pointer. A narrower one
      // would be overrun, so it is refused here at compile time.
      static_assert(sizeof(Field) == sizeof(int32_t));
      // The span does not own the members, so what EnumMembers returns has to outlive the list.
      fields.push_back(EnumField{&field, EnumMembers<Field>()});
    } else {
      // The pointer's type must be an alternative of NodeField. A new type of field needs one
      // there, and a matching overload in both the reader and the writer of the tree store.
      fields.push_back(&field);
    }
  }

  // Kept for the address comparison alone. It must stay the first member, as OwnFieldsOf
  // initialises the list by position.
  const TreeNode& node;
  std::vector<NodeField> fields;
};

// The cast is unchecked, so `node` must really be a T. The tree store sees to that by picking the
// kind from the node's type, or by giving the node the kind's type first. The pointers returned
// are good only while the node lives.
template <class T>
std::vector<NodeField> OwnFieldsOf(TreeNode& node) {
  OwnFieldList list{node};
  static_cast<T&>(node).VisitFields(list);
  // A member of a local is not moved implicitly on return; without the move the vector would be
  // copied.
  return std::move(list.fields);
}

// Registration has to come before the lookup, whose result is dereferenced at once. The factory is
// taken from that registry entry, so XML and the store create nodes of a kind by the same
// function.
template <class T>
NodeKind DeclareKind(std::string_view type_name, int store_number, std::string_view name, std::string_view short_name,
                     StoreLayout layout = {}) {
  AddXmlKind<TreeNode, T>(type_name);
  const auto create = Registry<XmlKind<TreeNode>>::Find(type_name)->create;
  return {type_name, &typeid(T), store_number, name, short_name, layout, create, OwnFieldsOf<T>};
}

// The struct's own name becomes the registered type name, so renaming a struct renames its kind in
// XML too.
#define NODE_KIND(Type, ...) DeclareKind<Type>(#Type, __VA_ARGS__)

// Store numbers must be unique, since a lookup stops at the first match, and must stay as they are
// for stored trees to be read. A layout is given where a kind breaks the numbering rule:
// TreeNodeFindBuilding numbers its fields 100, 101, 103 and onwards, with the first two written as
// fixed 32-bit. A row with empty names makes ToString fall back to the type name.
const NodeKind kNodeKinds[] = {
    NODE_KIND(TreeNodeSelector, 501, "选择节点", "Sel"),
    NODE_KIND(TreeNodeSequence, 502, "顺序节点", "Seq"),
    NODE_KIND(TreeNodeParallelSelector, 503, "并行选择节点", "PSel"),
    NODE_KIND(TreeNodeParallelSequence, 504, "并行顺序节点", "PSeq"),
    NODE_KIND(TreeNodeProbabilitySelector, 505, "分段概率选择节点", "PRSel"),
    NODE_KIND(TreeNodeProbabilityNode, 506, "分段概率子节点", "PRNode"),
    NODE_KIND(TreeNodeLinkChild, 507, "连接子树", "Link"),
    NODE_KIND(TreeNodeNegation, 508, "结果取反", "Dec"),
    NODE_KIND(TreeNodeRunUnitlFailure, 509, "运行直到失败", "Dec"),
    NODE_KIND(TreeNodeRunUnitlSuccess, 510, "运行直到成功", "Dec"),
    NODE_KIND(TreeNodeTick, 511, "间隔时间运行", "Block"),
    NODE_KIND(TreeNodeTickUntilSuccess, 512, "间隔运行直到成功", "Dec"),
    NODE_KIND(TreeNodeBreakTreeAndRunChild, 513, "终止树并启动子树", "Break"),
    NODE_KIND(TreeNodeCd, 514, "时间CD运行", "Dec"),
    NODE_KIND(TreeNodeEventNode, 515, "角色事件", "Event"),
    NODE_KIND(TreeNodeReturnSuccess, 516, "结果返回成功", "Dec"),
    NODE_KIND(TreeNodeSetIntKey, 517, "设置黑板值", "Act"),
    NODE_KIND(TreeNodeCompareIntKey, 518, "比较黑板值", "Cond"),
    NODE_KIND(TreeNodeRoll, 519, "Roll", "Cond"),
    NODE_KIND(TreeNodeWaitForSeconds, 520, "等待时间", "Act"),
    NODE_KIND(TreeNodeMoveFreedom, 521, "自由漫步", "Act"),
    NODE_KIND(TreeNodeFindTarget, 522, "获得目标", "Act"),
    NODE_KIND(TreeNodeReleaseSkill, 523, "释放技能", "Act"),
    NODE_KIND(TreeNodeMoveCloseTarget, 524, "靠近目标", "Act"),
    NODE_KIND(TreeNodeMoveCloseBuilding, 525, "靠近目标建筑", "Act"),
    NODE_KIND(TreeNodeMoveAway, 526, "相对目标移动", "Act"),
    NODE_KIND(TreeNodeFindBuilding, 527, "寻找建筑", "Act", {.unused_number = 102, .fixed_fields = 2}),
    NODE_KIND(TreeNodeShowHeadTip, 528, "显示头顶文字", "Act"),
    NODE_KIND(TreeNodeShowHeadTipByPerson, 529, "根据性格显示头顶文字", "Act"),
    NODE_KIND(TreeNodePlayAnimation, 530, "播放动画", "Act"),
    NODE_KIND(TreeNodeSexTypeCheck, 531, "目标性别检测", "Cond"),
    NODE_KIND(TreeNodeHPCompare, 532, "HP检测", "Cond"),
    NODE_KIND(TreeNodeMPCompare, 533, "MP检测", "Cond"),
    NODE_KIND(TreeNodeHungerCompare, 534, "饥饿度检测", "Cond"),
    NODE_KIND(TreeNodeFeelingCompare, 535, "心情检测", "Cond"),
    NODE_KIND(TreeNodePersonalityCompare, 536, "性格检测", "Cond"),
    NODE_KIND(TreeNodeLevelCompare, 537, "等级检测", "Cond"),
    NODE_KIND(TreeNodeSatisfactionCompare, 538, "满意度检测", "Cond"),
    NODE_KIND(TreeNodeTargetDisCheck, 539, "目标距离检测", "Cond"),
    NODE_KIND(TreeNodeTargetsNumCheckInRadius, 540, "范围内目标数量检测", "Cond", {.unused_number = 106}),
    NODE_KIND(TreeNodeRiskerTalk, 541, "冒险者触发事件", "Act"),
    NODE_KIND(TreeNodeRiskerEatFood, 542, "冒险者吃东西", "Act"),
    NODE_KIND(TreeNodeRiskerStateDurationTimeCheck, 543, "", ""),
    NODE_KIND(TreeNodeGoHome, 544, "回家", "Act"),
    NODE_KIND(TreeNodeRiskerGreet, 545, "打招呼", "Act"),
    NODE_KIND(TreeNodeRiskerPrefession, 546, "判断职业", "Cond"),
    NODE_KIND(TreeNodeActionBeginCollect, 547, "开始采集", "Act"),
    NODE_KIND(TreeNodeConditionPropertyCompare, 548, "属性比较", "Cond"),
    NODE_KIND(TreeNodeRepaireEquip, 549, "维修装备", "Act"),
    NODE_KIND(TreeNodeFindEquipByDurability, 550, "根据耐久度获得一个装备", "Act"),
    NODE_KIND(TreeNodeConditionEquipType, 551, "判断当前装备类型", "Cond"),
    NODE_KIND(TreeNodeChangeAiTree, 552, "切换行为树", "Act"),
    NODE_KIND(TreeNodeRiskerState, 553, "冒险者当前状态", "Cond"),
    NODE_KIND(TreeNodeMoveOutBuilding, 554, "走出建筑", "Act"),
    NODE_KIND(TreeNodePlayMovePath, 555, "播放建筑内移动路径", "Act"),
    NODE_KIND(TreeNodeTargetBuildingType, 556, "目标建筑类型", "Cond"),
    NODE_KIND(TreeNodeTargetBuildingState, 557, "目标建筑状态", "Cond"),
    NODE_KIND(TreeNodeFindSkill, 558, "查找技能", "Act"),
    NODE_KIND(TreeNodeMoveToTargetPosition, 559, "靠近目标点", "Act"),
    NODE_KIND(TreeNodeViewVisable, 560, "隐藏显示模型", "Act"),
    NODE_KIND(TreeNodeChangeSpeed, 561, "切换移动速度", "Act"),
    NODE_KIND(TreeNodeCondtionBuildingCompleted, 562, "建筑是否完成", "Cond"),
    NODE_KIND(TreeNodeRotation, 563, "角色转向", "Act"),
    NODE_KIND(TreeNodeCondtionBuildingIsInProduction, 564, "建筑生产状态", "Cond"),
    NODE_KIND(TreeNodeClearTarget, 565, "清空目标", "Act"),
    NODE_KIND(TreeNodeGetFeeling, 566, "获得心情", "Act"),
    NODE_KIND(TreeNodeCondtionTimeOfDay, 567, "当前时间段", "Cond"),
    NODE_KIND(TreeNodePlayLine, 568, "播放行动路径", "Act"),
    NODE_KIND(TreeNodeMoveByPath, 569, "路径移动", "Act"),
    NODE_KIND(TreeNodeShowAniByPerson, 570, "根据性格显示动作表现", "Act"),
    NODE_KIND(TreeNodeSetRiskerState, 571, "设置状态描述", "Act"),
    NODE_KIND(TreeNodeRiskerBigState, 572, "冒险者Big状态", "Cond"),
    NODE_KIND(TreeNodeRiskerType, 573, "冒险者职业类型", "Cond"),
    NODE_KIND(TreeNodeWearhouseFull, 574, "仓库是否满仓", "Cond"),
    NODE_KIND(TreeNodeFindDeadRisker, 575, "查找死亡角色", "Act"),
    NODE_KIND(TreeNodeCruiseType, 576, "当前漫游类型", "Cond"),
    NODE_KIND(TreeNodeCompareKeyExists, 577, "黑板Key存在", "Cond"),
    NODE_KIND(TreeNodeActionReleaseBlock, 578, "打断子树返回主树", "Break"),
    NODE_KIND(TreeNodeCall, 579, "打Call", "Act"),
    NODE_KIND(TreeNodeCatCarGoHome, 580, "猫车回家", "Act"),
    NODE_KIND(TreeNodeConditionTargetExists, 581, "存在目标", "Cond"),
    NODE_KIND(TreeNodeConditionCompareHandWeaponType, 582, "比较当前武器类型", "Cond"),
    NODE_KIND(TreeNodeTransferToBuilding, 583, "传送至目标建筑", "Act"),
    NODE_KIND(TreeNodeIsLeader, 584, "当前角色是主角", "Cond"),
    NODE_KIND(TreeNodeConditionBuildingIsMoving, 585, "目标建筑是否在移动", "Cond"),
    NODE_KIND(TreeNodeActionRecordFunLog, 586, "记录娱乐日志", "Act"),
    NODE_KIND(TreeNodeActionMonsterTalk, 587, "怪物说话", "Act"),
    NODE_KIND(TreeNodeAddBuff, 588, "添加buff", "Act"),
    NODE_KIND(TreeNodeConditionCollectIsExisted, 589, "是否存在采点", "Cond"),
    NODE_KIND(TreeNodeConditionTargetBuildingType, 590, "目标建筑的类型(工作,住房)", "Cond"),
    NODE_KIND(TreeNodeCommissionType, 591, "委托类型", "Cond"),
    NODE_KIND(TreeNodePerformType, 592, "生活委托表演类型", "Cond"),
    NODE_KIND(TreeNodeInBuildingCondtion, 593, "在建筑中", "Cond"),
    NODE_KIND(TreeNodeShowMindByNature, 594, "根据性格显示窥探内心", "Act"),
    NODE_KIND(TreeNodeEnterSceneMap, 595, "进入地图", "Act"),
    NODE_KIND(TreeNodeMoveToTransPort, 596, "靠近传送门", "Act"),
};

template <class Predicate>
Ptr<const NodeKind> FindNodeKind(Predicate matches) {
  // The iterator of an array is a plain pointer, so it can be returned as it is once the end has
  // been turned into null.
  const auto found = std::ranges::find_if(kNodeKinds, matches);
  return found == std::end(kNodeKinds) ? nullptr : found;
}

}  // namespace

std::span<const NodeKind> NodeKind::All() { return kNodeKinds; }

Ptr<const NodeKind> NodeKind::Of(const std::type_info& type) {
  // Compares the type_info objects, not their addresses, as one type may have several such objects
  // across shared libraries. The match is exact: TreeNode itself has no row and gives null.
  return FindNodeKind([&](const NodeKind& kind) { return *kind.type == type; });
}

// Null for a number that no kind has, which the store reader takes as a field to skip.
Ptr<const NodeKind> NodeKind::WithStoreNumber(int number) {
  return FindNodeKind([&](const NodeKind& kind) { return kind.store_number == number; });
}

}  // namespace game::ai
