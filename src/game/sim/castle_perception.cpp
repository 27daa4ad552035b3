// Making the castle's elements, and giving characters their trees.
#include "game/sim/castle_perception.h"

#include <set>
#include <stdexcept>

#include "game/ai/ai_tree_parse.h"
#include "game/ai/ai_tree_root.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/log/debuger.h"
#include "game/sim/castle_state.h"
#include "game/sim/skills/effects.h"
#include "game/sim/skills/missile.h"
#include "game/sim/units.h"

namespace game::sim {
namespace {

// Given to an NPC as both its maximum and its current health, so it starts full at 999 of 999.
constexpr int32_t kNpcHp = 999;
// CreateMonster gives this level to its monsters whatever the row or the message says. CreateUnit
// also makes Monster elements, but takes the level from its own row.
constexpr int32_t kMonsterLevel = 1;

// Both CreateRisker overloads call this before they ask for a view, so a missing record throws
// while nothing has been made yet.
const proto::RiskerInfo& RequireRiskerRecord(Ptr<const proto::RiskerInfo> info) {
  if (!info) throw std::invalid_argument("info is null!");
  return *info;
}

// Collects the types seen so far; insert() reports false for one already there. A list of MaxHp,
// Hp, MaxHp therefore throws at its third entry, even if both MaxHp values are equal.
void RefuseRepeatedProperties(const proto::Monster& monster) {
  std::set<proto::RiskerPropertyType> seen;
  for (const auto& property : monster.properties()) {
    if (seen.insert(property.type()).second) continue;
    throw std::invalid_argument(fmt::format("monster {} repeats {}", monster.id(), proto::NameOf(property.type())));
  }
}

template <class Place, class View>
Shared<Place> JoinPlace(CastlePerception& per, const Ref<View>& view) {
  // Without a view no element is made and nothing joins the state, so the caller must expect null.
  // The view type is deduced from the argument; only the element type has to be named.
  return view ? per.JoinElement(MakeElement<Place>(per.EmptyControllor, view)) : nullptr;
}

}  // namespace

CastlePerception::CastlePerception(sim::CastleState& state, Ref<ICastlePerceptionView> view)
    : GPerception(state), view_(std::move(view)) {}

// The cast holds because the constructor takes nothing but a sim::CastleState. The sim:: prefix is
// needed, since inside the class the plain name means this method and not the type.
CastleState& CastlePerception::CastleState() const { return static_cast<sim::CastleState&>(State()); }

const Ref<IStateView>& CastlePerception::StateView() const { return CastleState().View(); }

Shared<CastleBuilding> CastlePerception::CreateBuilding(const proto::BuildingInfo& build) {
  return JoinPlace<CastleBuilding>(*this, view_->CreateBuilding(build.config_id(), build));
}

Shared<CastleRegion> CastlePerception::CreateRegin(const proto::BlockInfo& regin_info) {
  return JoinPlace<CastleRegion>(*this, view_->CreateRegin(regin_info));
}

Shared<LevelPointElement> CastlePerception::CreateLevelPoint(const proto::BarrierPointInfo& data, UVector3 pos) {
  return JoinPlace<LevelPointElement>(*this, view_->CreateLevelPonit(data, pos));
}

Shared<CollectionElement> CastlePerception::CreateColectionPoint(const proto::CollectionPoint& point) {
  return JoinPlace<CollectionElement>(*this, view_->CreateCollectionView(point));
}

Shared<MineralMountainElement> CastlePerception::CreateMineralMountain(int32_t mineral_mountain_id) {
  return JoinPlace<MineralMountainElement>(*this, view_->CreateMineralMountainView(mineral_mountain_id));
}

// Here the caller chooses the name, and the look is built from the equipment and size. The other
// overload takes the name from the record and the look from a group id. Both then meet in
// JoinRisker.
Shared<CastleRisker> CastlePerception::CreateRisker(std::string name, Ptr<const proto::RiskerInfo> info, UVector3 pos,
                                                    std::span<const proto::EquipmentInfo> equip_infos, float size,
                                                    int32_t camp, const Shared<ai::TreeNode>& tree_node) {
  const proto::RiskerInfo& record = RequireRiskerRecord(info);
  return JoinRisker(std::move(name), record, view_->CreateRisherView(camp, record, equip_infos, size), pos, tree_node);
}

Shared<CastleRisker> CastlePerception::CreateRisker(int32_t look_group_id, Ptr<const proto::RiskerInfo> info,
                                                    UVector3 pos, const Shared<ai::TreeNode>& tree_node) {
  const proto::RiskerInfo& record = RequireRiskerRecord(info);
  const auto view = view_->CreateRisherView(look_group_id, proto::CT_Risker, record);
  return JoinRisker(record.name(), record, view, pos, tree_node);
}

Shared<CastleRisker> CastlePerception::JoinRisker(std::string name, const proto::RiskerInfo& info,
                                                  const Ref<IRiskerView>& view, UVector3 pos,
                                                  const Shared<ai::TreeNode>& tree_node) {
  // Tested here for both overloads, which pass on whatever the view factory gave them.
  if (!view) return nullptr;
  view->SetPosition(pos);
  const CharacterSetup setup{std::move(name), info.properties(), proto::CT_Risker,
                             GetValueByType(info, proto::RPT_Level)};
  const auto risker = MakeElement<CastleRisker>(RiskerControllor, view, setup);
  // The element has to exist first, because the tree root shares its character. The tree is set
  // before the join, so the adventurer enters the state with it. BuildTree is called directly, not
  // through ChangeAiTree, so a tree that does not build throws to the caller and is not logged
  // here.
  if (tree_node) risker->SetAITreeRoot(BuildTree(*risker, tree_node, ""), /*force=*/false);
  return JoinElement(risker);
}

Shared<NPC> CastlePerception::CreateNPC(int32_t npc_id) {
  // The row is looked up before the view is made, so an unknown id costs a log line and leaves no
  // view behind.
  const auto config = FindRow<row::NpcBase>(npc_id);
  if (!config) {
    Debuger::LogErrorFormat("No found {0} in npcbase", npc_id);
    return nullptr;
  }
  const auto view = view_->CreateNPCView(npc_id);
  if (!view) return nullptr;
  const PropertyValues properties = PropertiesOf({{proto::MaxHp, kNpcHp}, {proto::Hp, kNpcHp}});
  const CharacterSetup setup{view_->GetLanguageKey(config->Name), properties, proto::CT_Risker, config->Level};
  const auto npc = MakeElement<NPC>(RiskerControllor, view, setup, npc_id);
  if (!config->AITree.empty()) InstallDefaultTree(*npc, config->AITree);
  // An NPC shares the adventurers' camp, so a search for allies would otherwise accept it. The
  // lock makes CompareCamp refuse it unless the search passes `ignore`.
  npc->Lock.Lock(proto::ALT_NOTTarget);
  return JoinElement(npc);
}

Shared<Monster> CastlePerception::CreateMonster(const proto::Monster& monster, UVector3 pos) {
  // Comes before the row lookup, so a message with a repeated property throws even when its
  // monster has no row.
  RefuseRepeatedProperties(monster);
  const auto config = FindRow<row::Monster>(monster.monster_id());
  if (!config) {
    Debuger::LogErrorFormat("No found {0} in monster", monster.monster_id());
    return nullptr;
  }
  const auto view = view_->CreateMonsterView(proto::CT_Monster, &monster);
  if (!view) return nullptr;
  view->SetPosition(pos);
  const CharacterSetup setup{view_->GetLanguageKey(config->Name), monster.properties(), proto::CT_Monster,
                             kMonsterLevel};
  const auto element = MakeElement<Monster>(RiskerControllor, view, setup);
  // A copy, because ids below 1 are taken out and the row must stay as it is. A row with 0, 12 and
  // -1 leaves just 12.
  std::vector<int32_t> skills = config->MonsterSkill;
  std::erase_if(skills, [](int32_t id) { return id < 1; });
  element->AppendSkill(skills);
  // Without a positive id the element keeps the NormalAttackID it was made with.
  if (config->NormalSkillID > 0) element->NormalAttackID = config->NormalSkillID;
  // CompareCamp demands equal MissionIDs, so a monster of commission 7 can be chosen only by
  // characters whose MissionID is 7, and can itself choose only those.
  element->MissionID = monster.commission_id();
  return JoinElement(element);
}

// A unit is a Monster element, but its camp comes from the caller and may be the adventurers' own.
// It also gets its tree at once, which CreateMonster leaves to others.
Shared<Monster> CastlePerception::CreateUnit(const row::UnitData& config, UVector3 pos, int32_t camp) {
  const auto view = view_->CreateUnitView(camp, config);
  if (!view) return nullptr;
  view->SetPosition(pos);
  const PropertyValues properties = PropertiesOf({{proto::MaxHp, config.HP}, {proto::MaxMp, config.MP}});
  const CharacterSetup setup{view_->GetLanguageKey(config.Name), properties, camp, config.Level};
  const auto unit = MakeElement<Monster>(RiskerControllor, view, setup);
  InstallDefaultTree(*unit, config.AIFile);
  if (!config.CanBeTarget) unit->Lock.Lock(proto::ALT_NOTTarget);
  return JoinElement(unit);
}

Shared<MagicReleaser> CastlePerception::CreateReleaser(std::string_view magic_key, Character& owner, Character& target,
                                                       const ReleaseOptions& options) {
  return CreateReleaser(view_->GetMagicByKey(magic_key), owner, target, options);
}

Shared<MagicReleaser> CastlePerception::CreateReleaser(Shared<const MagicData> magic_data, Character& owner,
                                                       Character& target, const ReleaseOptions& options) {
  // Before the view, which a malformed row would leave behind.
  auto effects = EffectBase::CreateFromRows(options.effect_group);
  const auto view = view_->CreateReleaseView(owner.ElementView(), target.ElementView());
  // Share gives the releaser shared pointers to both characters, so each must already be owned by
  // one. The effects are moved in and cannot be used here afterwards.
  return JoinElement(MakeElement<MagicReleaser>(ReleaseControllor, view, std::move(magic_data),
                                                ReleaseAtTarget{Share(owner), Share(target)}, std::move(effects),
                                                options));
}

Shared<Missile> CastlePerception::CreateMissle(MagicReleaser& releaser, const MissileLayout& layout) {
  const auto view = view_->CreateMissile(*releaser.ElementView(), layout);
  return JoinElement(MakeElement<Missile>(MControllor, view, releaser, layout));
}

void CastlePerception::NotifyConstructFinish(const CastleBuilding& building) {
  // The constant is kept in centimetres while positions are not, so it is converted once before
  // the walk.
  const float radius = FromCentimetres(StateView()->ConstValues()->CONSTRUCT_FINISH_NOTIFY_RADIUS);
  State().Each<Character>([&](const Shared<Character>& character) {
    // Measured between the two positions without regard to size, and strictly: a character exactly
    // at the radius hears nothing.
    if (UVector3::Distance(character->Position(), building.Position()) < radius) {
      character->FireEvent(RiskerEventType::ConstructFinished);
    }
    return false;
  });
  // Noted even when nobody was near enough to be told.
  last_notify_building_ = building.Index();
}

void CastlePerception::StopBehaviorInTargetBuilding(int64_t building_id) {
  State().Each<CastleRisker>([&](const Shared<CastleRisker>& risker) {
    // The id is compared with the one the view says the adventurer has entered; it is not the
    // element index that LastNotifyBuilding gives. The change is not forced, so whoever holds
    // ALT_NO_CHANGE_AI keeps its tree.
    if (risker->View() && risker->View()->GetEnterBuildingId() == building_id) {
      ChangeAiTree(*risker, view_->StateTree(), "StateTree");
    }
    return false;
  });
}

Shared<ai::AITreeRoot> CastlePerception::ChangeAiTree(Character& risker, const Shared<ai::TreeNode>& tree_node,
                                                      std::string_view tree_name, bool force) {
  if (!force && risker.Lock.IsLock(proto::ALT_NO_CHANGE_AI)) {
    // Asked first so that the text is not formatted when this kind of log is off.
    if (Debuger::NeedLog(LogerType::Log)) {
      Debuger::Log(TextUtility::Format("Index:{0} Path:{1} Can't chanaged", risker.Index(), tree_name), "AI");
    }
    return nullptr;
  }
  try {
    // If building throws, SetAITreeRoot is never reached and the character goes on with the tree
    // it had. A null node is no error: it passes a null root on, which drops the tree.
    const Shared<ai::AITreeRoot> root = tree_node ? BuildTree(risker, tree_node, tree_name) : nullptr;
    risker.SetAITreeRoot(root, force);
    return root;
  } catch (const std::exception& error) {
    Debuger::LogError(error.what());
    return nullptr;
  }
}

Shared<ai::TreeNode> CastlePerception::LoadPath(std::string_view path, const Shared<ai::TreeNode>& child_of) {
  // This is the ITreeLoader side of the class. SharedNodesOf hands *this to the parser, which can
  // fetch further trees by path through here.
  return view_->LoadTreeByName(path, child_of);
}

Shared<ai::AITreeRoot> CastlePerception::BuildTree(Character& character, const Shared<ai::TreeNode>& tree_node,
                                                   std::string_view tree_name) {
  // Among the elements, since every step of the tree reads it beside its character.
  return std::allocate_shared<ai::AITreeRoot>(ElementAllocator<ai::AITreeRoot>(), StateView()->GetAIDebuger(),
                                              *StateView(), Share(character), SharedNodesOf(tree_node),
                                              std::string(tree_name));
}

// Characters given the same data share one set of const nodes, while BuildTree makes a root for
// each. Anything that differs between characters must therefore stay out of the nodes.
Shared<const ai::BuiltTree> CastlePerception::SharedNodesOf(const Shared<ai::TreeNode>& tree_node) {
  constexpr size_t kEntriesBeforeSweep = 64;
  if (const auto known = built_trees_.find(tree_node.get()); known != built_trees_.end()) {
    // An entry outlives its tree, because the map holds it weakly. When the last user is gone,
    // lock() gives null and the tree is built again.
    if (auto built = known->second.lock()) return built;
  }
  Shared<const ai::BuiltTree> built = ai::AITreeParse::CreateFrom(tree_node, *this);
  // Only expired entries go, so the map may grow past 64 while more trees are in use. With 64
  // entries of which 40 have expired, 24 stay and the new one makes 25.
  if (built_trees_.size() >= kEntriesBeforeSweep) {
    std::erase_if(built_trees_, [](const auto& entry) { return entry.second.expired(); });
  }
  // Must overwrite: the key may still be there with an expired pointer, which a plain insert would
  // keep, and the tree would then be rebuilt at each request.
  built_trees_.insert_or_assign(tree_node.get(), built);
  return built;
}

void CastlePerception::InstallDefaultTree(Character& character, const std::string& tree_name) {
  // The default and its path are stored before the change is tried, so they stay on the character
  // even if the tree does not build.
  character.DefaultTree = view_->LoadTreeByName(tree_name, nullptr);
  character.DefaultTreePath = tree_name;
  ChangeAiTree(character, character.DefaultTree, tree_name);
}

}  // namespace game::sim
