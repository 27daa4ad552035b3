// The registry of views, the index of buildings, and the trees and skills.
#include "game/castle/views/castle_perception_view.h"

#include <ranges>

#include "game/ai/data/tree_node.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/character_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/core/ext/game_checks.h"
#include "game/core/log/debuger.h"
#include "game/core/text/type_name.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/sim/skills/magic_data.h"

namespace game {
namespace {

// The key is lower-cased, so "Fire" and "fire" share an entry, while `load` gets the name as it
// was given. A null result is not kept as an answer: the next request loads again. With the switch
// off the cache is neither read nor filled, but what it holds stays for when the switch is on
// again.
template <class T>
Shared<const T> LoadThroughCache(std::unordered_map<std::string, Shared<const T>>& cache, std::string_view name,
                                 Shared<const T> (*load)(std::string_view)) {
  if (!CastlePerceptionView::Use_Cached()) return load(name);
  Shared<const T>& cached = cache[ToLower(name)];
  if (!cached) cached = load(name);
  return cached;
}

// A list of three takes 0 to 2; -1 or 3 is logged and gives null, as does any index into an empty
// list.
Ref<CastleBuildingView> BuildingAt(const CastlePerceptionView::Buildings& buildings, int32_t index,
                                   std::string_view remark) {
  if (index >= 0 && index < std::ssize(buildings)) return buildings[index];
  Debuger::LogErrorFormat("GetBuildingByIdAndIndex find a error index!index is :{0}{1}", index, remark);
  return nullptr;
}

}  // namespace

void CastlePerceptionView::Init() {
  CastleGridManager::S().Init();
  views_.clear();
  building_views_.clear();
  all_build_.clear();
  roads_.clear();
  is_ready_ = true;
  InitDamageNumbers();
  InitTrees();
}

void CastlePerceptionView::Attach(VisableElementView& view) {
  // A newcomer with an index already in use replaces the view there; `DeAttach` then ignores the
  // old one.
  views_[view.GetIndex()] = view;
  const Ref<CastleBuildingView> build = Ref(view).As<CastleBuildingView>();
  // Drops a building that held this index before, so that `Each` over buildings doesn't visit one
  // that has left `views_`.
  if (!build) return void(building_views_.erase(view.GetIndex()));
  building_views_[view.GetIndex()] = build;
  InsertBuild(*build);
  if (IsEditType(*build->Config(), proto::BET_Road)) roads_[view.GetIndex()] = ToUVector3(build->WorldCenter());
}

void CastlePerceptionView::DeAttach(VisableElementView& view) {
  // A view of an earlier map may leave late, and its index be another's by now.
  const auto found = views_.find(view.GetIndex());
  if (found == views_.end() || found->second != &view) return;
  views_.erase(found);
  building_views_.erase(view.GetIndex());
  roads_.erase(view.GetIndex());
  if (const Ref<CastleBuildingView> build = Ref(view).As<CastleBuildingView>()) RemoveBuild(*build);
}

// A copy, in index order. `Each` walks it, so a visit may attach or detach views without breaking
// the loop. `FindOneI` walks `views_` itself, so its condition must do neither.
std::vector<Ref<VisableElementView>> CastlePerceptionView::Views() const {
  const auto views = std::views::values(views_);
  return {views.begin(), views.end()};
}

CastlePerceptionView::Buildings CastlePerceptionView::BuildingViews() const {
  const auto views = std::views::values(building_views_);
  return {views.begin(), views.end()};
}

// Only logs; `FindOne` searches all the same.
void CastlePerceptionView::WarnIfNotReady() const {
  if (!is_ready_) Debuger::LogWaring("Maybe server msg order is WRONG!!!");
}

Ref<Node> CastlePerceptionView::GetRoot(const std::type_info& view_class) {
  Ref<Node>& root = roots_[view_class];
  // Made on the first request for the class, and again if the Ref has since become empty.
  if (!root) root = Node::Create(TypeName(view_class), GetNode());
  return root;
}

Shared<BuildingIndex> CastlePerceptionView::GetBuildQuadTree(int32_t zone_id) const {
  // Uses `find`, not `[]`, so that asking about a zone without buildings adds no entry for it.
  const auto found = all_build_.find(zone_id);
  return found == all_build_.end() ? nullptr : found->second;
}

void CastlePerceptionView::InsertBuild(CastleBuildingView& build) {
  // The building's zone may have changed since it was last inserted, and the new zone's index
  // knows nothing of the old one. Without this, a building taken from zone 1 to zone 2 would be
  // found in both.
  RemoveBuild(build);
  Shared<BuildingIndex>& index = all_build_[build.ZoneId()];
  if (!index) index = MakeShared<BuildingIndex>();
  index->Insert(build);
}

// From whichever zone it was in when it was inserted.
bool CastlePerceptionView::RemoveBuild(CastleBuildingView& build) {
  // The predicate does the removing, and the search stops at the first zone that had the building.
  // That is enough, as `InsertBuild` leaves it in one zone at most.
  return std::ranges::any_of(all_build_, [&](const auto& zone) { return zone.second->Remove(build); });
}

bool CastlePerceptionView::RemoveBuild(int64_t id, Ref<CastleBuildingView>& view) {
  // `view` is set even when the result is false: a known building that is in no index comes back
  // with false, an unknown id with null and false.
  view = FindBuilding(id);
  return view && RemoveBuild(*view);
}

CastlePerceptionView::Buildings CastlePerceptionView::GetIntersectedItems(int32_t zone_id, CellRect rect) const {
  const Shared<BuildingIndex> index = GetBuildQuadTree(zone_id);
  return index ? index->GetIntersectedItems(rect) : Buildings();
}

std::vector<UVector3> CastlePerceptionView::GetAllRoad() const {
  // Before `Init` the answer is one point at the origin, not an empty list; an empty list means
  // that there are no roads.
  if (!is_ready_) return {UVector3::zero};
  const auto centres = std::views::values(roads_);
  return {centres.begin(), centres.end()};
}

uint64_t CastlePerceptionView::CharacterMoves() const { return CharacterView::Moves(); }

// Searches all registered views, so it also finds a building that is out of the zones' indexes
// while being moved; `FindPlacedBuilding` doesn't.
Ref<CastleBuildingView> CastlePerceptionView::FindBuilding(int64_t id) const {
  return FindOne<CastleBuildingView>([&](const CastleBuildingView& build) { return build.BuildID() == id; });
}

Ref<CastleRiskerView> CastlePerceptionView::FindRisker(int64_t risker_id) const {
  return FindOne<CastleRiskerView>(
      [&](const CastleRiskerView& view) { return view.CampType == proto::CT_Risker && view.Id() == risker_id; });
}

Ref<CastleBuildingView> CastlePerceptionView::FindPlacedBuilding(int64_t id) const {
  for (const auto& [zone, index] : all_build_) {
    for (const Ref<CastleBuildingView>& build : index->Items()) {
      if (build->BuildID() == id) return build;
    }
  }
  return nullptr;
}

CastlePerceptionView::Buildings CastlePerceptionView::GetBuildingListByBuildLevelId(int32_t level_id) const {
  const auto level = FindRow<row::BuildingLevel>(level_id);
  if (!level) {
    Debuger::LogErrorFormat("No found buildlevel {0}", level_id);
    return {};
  }
  // The level row serves only to name the kind. If rows 101 and 102 both have BuidlingID 10,
  // either id gives the same list.
  Buildings buildings = Find<CastleBuildingView>(
      [&](const CastleBuildingView& build) { return build.Config()->ID == level->BuidlingID; });
  // Buildings without info count as 0 and come first; equal times keep their index order. End
  // times of 50, none and 20 come out as none, 20, 50.
  std::ranges::stable_sort(buildings, {}, [](const Ref<CastleBuildingView>& build) {
    return build->GetBuildingInfo() ? build->GetBuildingInfo()->first_end_time() : 0;
  });
  return buildings;
}

// The index counts within the sorted list, so it may mean another building once one is added or
// removed. An unknown level gives an empty list, and so logs twice: for the level and for the
// index.
Ref<CastleBuildingView> CastlePerceptionView::GetBuildingByIdAndIndex(int32_t level_id, int32_t index) const {
  return BuildingAt(GetBuildingList(level_id), index, fmt::format(" buildingId is :{}", level_id));
}

Ref<CastleBuildingView> CastlePerceptionView::GetBuildingByIndex(const Buildings& buildings, int32_t index) {
  return BuildingAt(buildings, index, "");
}

// Returned by reference so that a caller can set it, as in `Use_Cached() = true`. It starts off.
bool& CastlePerceptionView::Use_Cached() {
  struct Switch {
    bool is_on = false;
  };
  return Global<Switch>().is_on;
}

void CastlePerceptionView::InitTrees() {
  if (!Use_Cached()) return;
  // A failure is logged and goes no further, so `Init`, which calls this last, still completes.
  try {
    trees_.InitTrees();
  } catch (const std::exception& error) {
    // The trees' XML files serve instead.
    Debuger::LogErrorFormat("{0}: {1}", ai::TreeLibrary::kStoreFile, error.what());
  }
}

Shared<ai::TreeNode> CastlePerceptionView::LoadTreeByName(std::string_view tree_name, const Shared<ai::TreeNode>&) {
  // The second argument is ignored. The switch is read at each call, so changing it takes effect
  // from the next request.
  return trees_.LoadTreeByName(tree_name, Use_Cached());
}

// Built once and shared whatever the switch says, so a change to the node would show for everyone
// who holds it.
Shared<ai::TreeNode> CastlePerceptionView::EmptyTree() {
  if (!empty_tree_) empty_tree_ = ai::MakeEmptyTree();
  return empty_tree_;
}

Shared<ai::TreeNode> CastlePerceptionView::StateTree() { return LoadTreeByName(ai::TreeLibrary::kStateTreeName); }

Shared<const sim::TimeLine> CastlePerceptionView::GetTimeLineByPath(std::string_view layout_path) {
  // Time lines and skills have separate caches, so a name used for both doesn't clash.
  return LoadThroughCache(time_lines_, layout_path, sim::LoadTimeLine);
}

Shared<const sim::MagicData> CastlePerceptionView::GetMagicByKey(std::string_view magic_key) {
  return LoadThroughCache(magics_, magic_key, sim::LoadMagic);
}

proto::DaySubType CastlePerceptionView::GetDSType() const { return TODManager::S().GetDSType(); }

std::string CastlePerceptionView::GetLanguageKey(std::string_view name) const { return UAppliaction::S().Item(name); }

}  // namespace game
