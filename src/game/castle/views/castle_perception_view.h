#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/ai/tree_library.h"
#include "game/castle/views/building_index.h"
#include "game/castle/views/visable_element_view.h"
#include "game/core/singleton.h"
#include "game/sim/views/state_view.h"

namespace engine {
class CapsuleCollider;
}

namespace game {

class BuildingInfoData;
class BuildingInspector;
class CastleRiskerView;
class ExploreBoxController;
class ExploreBoxView;
class ExploreBuildingView;
class ExplorePointView;
class CharacterView;
class NPCView;

// Makes the scene's side of the simulation's elements, and knows where they all are. It dies with its scene. Each of
// its jobs has a castle_perception_view_*.cpp of its own. A factory that lacks a row or a model logs that, and gives
// none.
class CastlePerceptionView : public XSingleton<CastlePerceptionView>, public sim::ICastlePerceptionView {
 public:
  using DamageByAttacker = tsl::ordered_map<int64_t, int64_t>;
  using Buildings = std::vector<Ref<CastleBuildingView>>;

  const Life& GetLife() const override { return Object::GetLife(); }

  // When a map has loaded: forgets all views, and sets up the grid.
  void Init();

  // The registry: the views whose elements are in the state, in the order in which they came.

  void Attach(VisableElementView& view);
  void DeAttach(VisableElementView& view);

  // Until `visit` returns true. T may be an interface, and `visit` may add and remove views.
  template <class T, class Visit>
  void Each(Visit&& visit) const {
    if constexpr (std::is_same_v<T, CastleBuildingView>) {
      // The buildings have a registry of their own, which spares the look at every view of a crowd.
      for (const Ref<CastleBuildingView>& view : BuildingViews()) {
        if (view && visit(*view)) return;
      }
    } else {
      for (const Ref<VisableElementView>& view : Views()) {
        if (const Ref<T> match = view.As<T>(); match && visit(*match)) return;
      }
    }
  }
  template <class T, class Condition>
  std::vector<Ref<T>> Find(Condition&& condition) const {
    std::vector<Ref<T>> found;
    Each<T>([&](T& view) {
      if (condition(view)) found.emplace_back(&view);
      return false;
    });
    return found;
  }
  template <class T, class Condition>
  Ref<T> FindOne(Condition&& condition) const {
    WarnIfNotReady();
    return FindOneI<T>(condition);
  }
  template <class T, class Condition>
  Ref<T> FindOneI(Condition&& condition) const {
    for (const auto& [index, view] : views_) {
      if (const Ref<T> match = view.template As<T>(); match && condition(*match)) return match;
    }
    return {};
  }
  // The node under which the views of that class are kept.
  template <class T>
  Ref<Node> GetRoot() {
    return GetRoot(typeid(T));
  }

  // Buildings by place. One that is being placed or moved is in no index.

  // Whether `Init` has run.
  bool IsReady() const { return is_ready_; }
  const tsl::ordered_map<int32_t, Shared<BuildingIndex>>& AllBuild() const { return all_build_; }
  Shared<BuildingIndex> GetBuildQuadTree(int32_t zone_id) const;
  void InsertBuild(CastleBuildingView& build);
  bool RemoveBuild(CastleBuildingView& build);
  bool RemoveBuild(int64_t id, Ref<CastleBuildingView>& view);
  Buildings GetIntersectedItems(int32_t zone_id, CellRect rect) const;
  std::vector<UVector3> GetAllRoad() const override;
  uint64_t CharacterMoves() const override;

  // Buildings by id.

  Ref<CastleBuildingView> FindBuilding(int64_t id) const;
  // One of the player's own adventurers by id; visitors are of other camps.
  Ref<CastleRiskerView> FindRisker(int64_t risker_id) const;
  // Among those in the zones' indexes.
  Ref<CastleBuildingView> FindPlacedBuilding(int64_t id) const;
  // All of that level's kind, whatever their level, in the order in which they were finished.
  Buildings GetBuildingListByBuildLevelId(int32_t level_id) const;
  Buildings GetBuildingList(int32_t level_id) const { return GetBuildingListByBuildLevelId(level_id); }
  Ref<CastleBuildingView> GetBuildingByIdAndIndex(int32_t level_id, int32_t index) const;
  static Ref<CastleBuildingView> GetBuildingByIndex(const Buildings& buildings, int32_t index);

  // Making places.

  Ref<sim::IBuildingView> CreateBuilding(int32_t config_id, const proto::BuildingInfo& info) override;
  Ref<CastleBuildingView> SetBuild(const Shared<BuildingInfoData>& building);
  Ref<CastleBuildingView> SetBuildByXY(int32_t build_id, int32_t level, const proto::Position& position, int64_t id);
  // Gives the view the model of that level, in place of the one it has.
  static Ref<BuildingInspector> SetBuildResources(CastleBuildingView& view, const row::BuildingData& config,
                                                  const row::BuildingLevel& level);
  Ref<sim::IReginView> CreateRegin(const proto::BlockInfo& info) override;
  Ref<sim::ILevelPointView> CreateLevelPonit(const proto::BarrierPointInfo& data, UVector3 position) override;
  // These two throw for a point without gather points, and for an unknown mountain.
  Ref<sim::ICollectionElement> CreateCollectionView(const proto::CollectionPoint& point) override;
  Ref<sim::IMineralMountainElement> CreateMineralMountainView(int32_t mineral_mountain_id) override;

  // The explore mode's points, the lines between them, its reward boxes and its buildings.

  static constexpr std::string_view EXPLORE_BUILDING = "ExploreBuilding", EXPLORE_BOX = "ExploreBox",
                                    EXPLORE_POINT = "ExplorePoint", EXPLORE_LINE = "lineManager";
  Ref<ExplorePointView> CreateExplorePoint(Vec3 position, int32_t id, bool is_boss);
  Ref<ExploreBoxView> CreateExploreBox(Vec3 position, int32_t id, Ref<ExploreBoxController> controller);
  Ref<ExploreBuildingView> CreateExploreBuilding(Vec3 position, int32_t id, std::string_view resource, Quat rotation);
  // A line between each two points that follow one another.
  void CreateLineObj(std::span<const Vec3> positions, int32_t spilt = 0);
  void createOneLine(std::array<Vec3, 2> positions);
  // Also the lines, which share the points' root.
  void HideExplorePoint();
  void HideBoxs();
  // A second later, so that its opening is seen.
  void DestoryBox(ExploreBoxView& view);

  // The bridgehead's lock, if the scene has handed one over.
  static Ref<Node>& QiaoTouJieSuo();
  static void ShowQiaoTouJieSuo(bool show);

  // Making characters and skills.

  Ref<sim::IRiskerView> CreateRisherView(int32_t camp, const proto::RiskerInfo& info,
                                         std::span<const proto::EquipmentInfo> equip_infos, float size) override;
  Ref<sim::IRiskerView> CreateRisherView(int32_t look_group_id, int32_t camp, const proto::RiskerInfo& info) override;
  // Hands out the adventurer's pet too, if there is one.
  Ref<CastleRiskerView> CreatePresentRisherView(int32_t camp, const proto::RiskerInfo& info,
                                                std::span<const proto::EquipmentInfo> equip_infos, float size,
                                                Ref<NPCView>& pet);
  Ref<sim::IMonsterView> CreateMonsterView(int32_t camp, Ptr<const proto::Monster> monster) override;
  Ref<sim::IMonsterView> CreateUnitView(int32_t camp, const row::UnitData& unit) override;
  Ref<sim::INPCView> CreateNPCView(int32_t config_id) override;
  Ref<NPCView> CreatePet(int32_t config_id, CastleRiskerView& master);
  // The NPC that follows adventurers of that row; 0 for none.
  static int32_t PetId(int32_t config_id);
  // The bare model, for a window.
  Ref<Node> CreateDummyNcp(int32_t config_id);
  static Ref<CapsuleCollider> AttachCapsuleCollider(Node& node, float radius);
  static void CreateCharactorBoneBase(CharacterView& view, Node& model, float height, CapsuleCollider& collider);

  Ref<sim::IMagicReleaserView> CreateReleaseView(Ref<sim::ICharacterView> releaser,
                                                 Ref<sim::ICharacterView> target) override;
  Ref<sim::IMissileView> CreateMissile(sim::IMagicReleaserView& view, const sim::MissileLayout& layout) override;

  // Damage.

  void ShowDamageResult(const sim::DamageResult& result, Ref<sim::ICharacterView> attacker,
                        Ref<sim::ICharacterView> target) override;
  void AddDamage(int64_t target, int64_t source, int64_t damage);
  // Hands over a monster's totals, and forgets them.
  std::optional<DamageByAttacker> ToDamageResut(int64_t target);

  // Trees and skills, by names in any case.

  // While it is off, every request reads its file anew.
  static bool& Use_Cached();
  void InitTrees();
  Shared<ai::TreeNode> LoadTreeByName(std::string_view tree_name, const Shared<ai::TreeNode>& child_of = {}) override;
  Shared<ai::TreeNode> EmptyTree() override;
  Shared<ai::TreeNode> StateTree() override;
  Shared<const sim::TimeLine> GetTimeLineByPath(std::string_view layout_path) override;
  Shared<const sim::MagicData> GetMagicByKey(std::string_view magic_key) override;

  proto::DaySubType GetDSType() const override;
  std::string GetLanguageKey(std::string_view name) const override;

 private:
  std::vector<Ref<VisableElementView>> Views() const;
  Buildings BuildingViews() const;
  void WarnIfNotReady() const;
  static void InitDamageNumbers();
  Ref<Node> GetRoot(const std::type_info& view_class);

  bool is_ready_ = false;
  // Element indexes only grow, so this is also the order of arrival.
  std::map<int32_t, Ref<VisableElementView>> views_;
  // Those of them that are buildings.
  std::map<int32_t, Ref<CastleBuildingView>> building_views_;
  tsl::ordered_map<int32_t, Shared<BuildingIndex>> all_build_;
  std::map<int32_t, UVector3> roads_;
  std::unordered_map<std::type_index, Ref<Node>> roots_;

  std::unordered_map<int64_t, DamageByAttacker> total_of_damage_;

  ai::TreeLibrary trees_;
  Shared<ai::TreeNode> empty_tree_;
  std::unordered_map<std::string, Shared<const sim::MagicData>> magics_;
  std::unordered_map<std::string, Shared<const sim::TimeLine>> time_lines_;
};

}  // namespace game
