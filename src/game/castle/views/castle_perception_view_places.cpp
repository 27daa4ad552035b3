// The views of buildings, blocks and the other places of a map.
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates/template.h"
#include "game/castle/buildings/building_inspector.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_inspector.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/views/collection_point_view.h"
#include "game/castle/views/mineral_mountain_view.h"
#include "game/castle/views/scene_objects.h"
#include "game/commission/level_point_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

// The node is found in the scene by this name, so the two have to match.
constexpr std::string_view kRegionRootName = "chengjianjiesuo";

// Resets the position but keeps the template's rotation. Buildings and level points rely on that
// rotation, while CreatePlace clears it.
Ref<Node> PlaceModel(const Template& source, Node& parent) {
  const Ref<Node> model = source.Instantiate(parent);
  model->SetLocalPosition(Vec3(0));
  return model;
}

// A node that can be tapped, with a model under it that keeps its own layer.
Ref<Node> CreatePlace(std::string name, const Template& source, const Ref<Node>& root) {
  const Ref<Node> node = Node::Create(std::move(name), root);
  node->SetLayer(kDynamicLayer);
  PlaceModel(source, *node)->SetLocalRotation(Quat());
  return node;
}

// The zone is checked first, so that a position is asked only for a zone the grid has. The corner
// is needed for the call alone and is thrown away.
bool IsOnGrid(const proto::PVector2& cell) {
  const CastleGridManager& grid = CastleGridManager::S();
  Vec3 corner;
  return grid.HasZone(cell.zone_id()) && grid.TryGetWorldPos(cell.zone_id(), cell.x(), cell.y(), corner);
}

// The block is looked up by a path of parent name and own name below the region root. A missing
// root and a missing child end in the same log entry, which shows the path.
Ref<Node> FindRegionNode(int32_t config_id) {
  const CastleGridManager& grid = CastleGridManager::S();
  const std::string path = fmt::format("{}/{}", grid.GetParentName(config_id), grid.GetName(config_id));
  const Ref<Node> root = FindNode(kRegionRootName);
  const Ref<Node> node = root ? root->Find(path) : nullptr;
  if (!node) Debuger::LogError("No found:" + path);
  return node;
}

// Gives a block's node another parent and origin, and leaves all that is seen or hit of it where it is.
void Rehome(Node& node, const Ref<Node>& parent, Vec3 origin) {
  // World positions are noted before the node changes, because children and box centers are kept
  // relative to it and would move along.
  std::vector<std::pair<Ref<Node>, Vec3>> children;
  for (const Ref<Node>& child : node.Children()) children.emplace_back(child, child->Position());
  std::vector<std::pair<Ref<BoxCollider>, Vec3>> boxes;
  // A box center is local to the node, so it is carried over as a world point and turned back at
  // the end.
  for (const auto& box : node.GetAll<BoxCollider>()) boxes.emplace_back(box, node.PointToWorld(box->center));

  node.SetParent(parent, Keep::kWorld);
  // With the node going from 0 to x = 10, a child at 12 would be dragged to 22 and is put back at
  // 12, while a box center of 12 becomes 2 if the node is neither scaled nor turned.
  node.SetPosition(origin);
  for (const auto& [child, position] : children) child->SetPosition(position);
  for (const auto& [box, center] : boxes) box->center = node.PointToLocal(center);
}

// The component goes on the node that has the collider, since that may lie below the effect. An
// effect that is null or has no collider is passed over.
void ForwardTaps(const Ref<Node>& effect, CastleRegionView& view) {
  if (const Ref<Collider> collider = effect ? effect->GetInTree<Collider>() : nullptr) {
    collider->GetNode().GetOrAdd<RegionCanUnlockEffect>()->regionView = view;
  }
}

}  // namespace

// Looks for a view already placed, then for data already held, and only then makes data from the
// message. A repeated call for a placed building returns the same view.
Ref<sim::IBuildingView> CastlePerceptionView::CreateBuilding(int32_t, const proto::BuildingInfo& info) {
  if (const Ref<CastleBuildingView> placed = FindPlacedBuilding(info.id())) return placed;
  Shared<BuildingInfoData> building = PlayerDataManager::S().GetBuildingById(info.id());
  if (!building) building = PlayerDataManager::S().UpdateBuilding(info);
  return building ? SetBuild(building) : nullptr;
}

// The info is set last, as it needs a view; SetBuildByXY works from the plain values and knows
// nothing of the player's data.
Ref<CastleBuildingView> CastlePerceptionView::SetBuild(const Shared<BuildingInfoData>& building) {
  const proto::BuildingInfo& info = building->Info();
  const Ref<CastleBuildingView> view = SetBuildByXY(info.config_id(), building->Level(), info.position(), info.id());
  if (view) view->SetInfo(building);
  return view;
}

// Rows and cell are checked before the node is created, so these failures leave nothing in the
// scene. Only a faulty model is found later, and then the node is destroyed.
Ref<CastleBuildingView> CastlePerceptionView::SetBuildByXY(int32_t build_id, int32_t level,
                                                           const proto::Position& position, int64_t id) {
  const proto::PVector2& cell = position.pos();
  const auto config = FindRow<row::BuildingData>(build_id);
  const auto level_config = FindBuildingLevel(build_id, level);
  if (!config) return Debuger::LogErrorFormat("BuildID:{0} no found!!!!", build_id), nullptr;
  if (!level_config) return Debuger::LogErrorFormat("No found Level By:{0} of {1} level", build_id, level), nullptr;
  const std::string name = fmt::format("{} {},{} -{}", GetLanguageKey(config->Name), cell.x(), cell.y(), id);
  // Refused here because MoveBuildTo below is to get only a cell that the grid can turn into a
  // position.
  if (!IsOnGrid(cell)) return Debuger::LogErrorFormat("{0} is outside the grid", name), nullptr;

  const Ref<Node> node = Node::Create(name, GetRoot<CastleBuildingView>());
  const Ref<CastleBuildingView> view = node->Add<CastleBuildingView>();
  const Ref<BuildingInspector> inspector = SetBuildResources(*view, *config, *level_config);
  // The view goes with its node, so the empty building does not linger under the root.
  if (!inspector) return node->DestroyNow(), nullptr;
  CastleGridManager::S().MoveBuildTo(*view, position, /*no_delay=*/true);
  view->SetConfig(config, level_config);
  // Covers the view's node and whatever else hangs under it, whereas SetBuildResources sets the
  // layer of the model alone.
  node->SetLayerOfTree(kDynamicLayer);
  // Comes after the move, when the building already stands in its final place.
  inspector->ResetCurveParent();
  return view;
}

// A view keeps its old model if the new one is faulty.
Ref<BuildingInspector> CastlePerceptionView::SetBuildResources(CastleBuildingView& view,
                                                               const row::BuildingData& config,
                                                               const row::BuildingLevel& level) {
  const Shared<Template> source = ResourcesManager::S().LoadModel(level);
  if (!source) return Debuger::LogErrorFormat("No found res:{0}<{1}>", level.ID, level.ModelRes), nullptr;
  // Tested on the template, before anything is instantiated or the old model is removed; this is
  // what keeps the old model when the new one will not do.
  if (!source->Root().Get<BuildingInspector>())
    return Debuger::LogError("The building need BuildingInspector!"), nullptr;

  // Removed at once, so that the old and the new model never stand in the view together. A new
  // view has no inspector yet and skips this.
  if (view.inspector) view.inspector->GetNode().DestroyNow();
  const Ref<Node> model = PlaceModel(*source, view.GetNode());
  // Needed here as well as in SetBuildByXY, since a new model on an existing view would otherwise
  // keep the layers of its template.
  model->SetLayerOfTree(kDynamicLayer);
  model->MoveToFirst();
  const Ref<BuildingInspector> inspector = model->Get<BuildingInspector>();
  view.inspector = inspector;
  // The footprint comes from the config row, the height from the model's inspector.
  view.SetSize({config.SizeX, config.SizeY}, inspector->GetHight());
  view.MeasureModel();
  // The new model arrives with its template's materials, so the current DSType has to be applied
  // to it again.
  view.ChangeMat(S().GetDSType());
  return inspector;
}

// Blocks are not instantiated: their nodes are already in the scene and are taken over. The result
// is null if either the player's data or the node is missing.
Ref<sim::IReginView> CastlePerceptionView::CreateRegin(const proto::BlockInfo& info) {
  const Shared<ReginInfoData> region = PlayerDataManager::S().GetReginInoDataByID(info.config_id());
  const Ref<Node> node = FindRegionNode(info.config_id());
  if (!region || !node) return nullptr;

  const Ref<CastleRegionInspector> inspector = node->GetInTree<CastleRegionInspector>();
  const Ref<Node> center = inspector ? inspector->TrCenter : nullptr;
  if (!center) Debuger::LogWaringFormat("null field fog {0}", node->Name());
  // The block's center becomes the node's origin, so that the view's position tells where the
  // block is. Without a center the origin is the world's zero, after a warning, and the block
  // still looks the same.
  Rehome(*node, GetRoot<CastleRegionView>(), center ? center->Position() : Vec3(0));
  if (inspector) {
    inspector->ResetCurveParent();
    // Runs after Rehome, which restores only the direct children; the grouping then keeps world
    // transforms itself.
    inspector->ResetRegionHierarchy();
  }

  const Ref<CastleRegionView> view = node->Add<CastleRegionView>();
  view->inspector = inspector;
  view->SetInfo(region);
  if (inspector) {
    // The inspector's fields still point to the effects after the regrouping, so they can be used
    // here. The view has to exist by now, as it is what the taps are sent to.
    ForwardTaps(inspector->TrCanUnlock, *view);
    ForwardTaps(inspector->TrUnlockCanComplete, *view);
  }
  return view;
}

// An unknown spawn is logged here, whereas a model that does not load gives null without a log
// entry from this method.
Ref<sim::ILevelPointView> CastlePerceptionView::CreateLevelPonit(const proto::BarrierPointInfo& data,
                                                                 UVector3 position) {
  const auto config = FindRow<row::LevelSpawn>(data.spwan_id());
  if (!config) return Debuger::LogErrorFormat("No found {0} in levelspawn", data.spwan_id()), nullptr;
  const Shared<Template> source = ResourcesManager::S().LoadModel(*config);
  if (!source) return nullptr;

  const Ref<Node> node = Node::Create(GetLanguageKey(config->Name), GetRoot<LevelPointView>());
  const Ref<Node> model = PlaceModel(*source, *node);
  const Ref<BoxCollider> box = node->Add<BoxCollider>();
  // Only the model's top node is searched. Its box is copied to the node and then disabled, so
  // that a tap meets the node with the view; a model without one leaves the box as it was added.
  if (const Ref<BoxCollider> own = model->Get<BoxCollider>()) {
    box->size = own->size;
    box->center = own->center;
    own->SetEnabled(false);
  }
  const Ref<LevelPointView> view = node->Add<LevelPointView>();
  view->Box = box;
  view->inspector = model->Get<LevelPointInspector>();
  node->SetPosition(ToVector3(position));
  view->SetConfig(config);
  // Done last, so that the model gets the layer too.
  node->SetLayerOfTree(kDynamicLayer);
  return view;
}

// A point without gather points throws, while missing rows or a missing model give null, so
// callers have to be ready for both.
Ref<sim::ICollectionElement> CastlePerceptionView::CreateCollectionView(const proto::CollectionPoint& point) {
  if (point.gather_point().empty()) throw std::invalid_argument("Collection Point is Empty point !!!!!");
  const auto spawn = FindRow<row::GatherSpawn>(point.config_id());
  // The first gather point alone decides the model and the required level.
  const auto gather = FindRow<row::GatherPoint>(point.gather_point(0).gather_point_id());
  if (!spawn || !gather) return Debuger::LogErrorFormat("No rows for collection point {0}", point.config_id()), nullptr;
  const Shared<Template> source = ResourcesManager::S().LoadModel(*gather);
  if (!source) return nullptr;

  // With a required level of 3 the node's name ends in "Lv.3".
  const std::string name = fmt::format("{} Lv.{}", GetLanguageKey(spawn->Name), gather->LevelRequire);
  const auto view = CreatePlace(name, *source, GetRoot<CollectionPointView>())->Add<CollectionPointView>();
  view->LevelRequire = gather->LevelRequire;
  view->SetPoint(point);
  return view;
}

// An unknown id throws, but a model that does not load only gives null.
Ref<sim::IMineralMountainElement> CastlePerceptionView::CreateMineralMountainView(int32_t mineral_mountain_id) {
  const auto config = FindRow<row::MineralMountain>(mineral_mountain_id);
  if (!config) throw std::invalid_argument("MineralMountain is Empty !!!!!");
  const Shared<Template> source = ResourcesManager::S().Load<Template>(config->ModelRes);
  if (!source) return nullptr;

  const Ref<Node> node = CreatePlace(GetLanguageKey(config->Name), *source, GetRoot<MineralMountainView>());
  const Ref<MineralMountainView> view = node->Add<MineralMountainView>();
  view->SetMountain(*config);
  return view;
}

// Returns a reference, so callers can both read and set the node. The local type gives the slot a
// place of its own among the globals, apart from any other Ref<Node>.
Ref<Node>& CastlePerceptionView::QiaoTouJieSuo() {
  struct Slot {
    Ref<Node> node;
  };
  return Global<Slot>().node;
}

// Does nothing until a node has been put in the slot.
void CastlePerceptionView::ShowQiaoTouJieSuo(bool show) {
  if (QiaoTouJieSuo()) QiaoTouJieSuo()->SetActive(show);
}

}  // namespace game
