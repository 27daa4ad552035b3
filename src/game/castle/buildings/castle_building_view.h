#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "game/castle/buildings/castle_building_tween.h"
#include "game/castle/views/castle_scene_view.h"

namespace engine {
class Material;
}

namespace game {

class BuildingInfoData;
class BuildingInspector;
class TapPointDrawer;

// A building in the scene. Its node stands on the least corner of its cells.
class CastleBuildingView : public CastleSceneView, public virtual sim::IBuildingView {
 public:
  // Binds the record, and shows on and over the model what it says.
  void SetInfo(const Shared<BuildingInfoData>& info);
  void SetConfig(Ptr<const row::BuildingData> config, Ptr<const row::BuildingLevel> level);
  Ptr<const row::BuildingData> Config() const { return config_; }
  Ptr<const row::BuildingLevel> LevelConfig() const { return level_; }
  Ref<BuildingInspector> Inspector() const;
  // The part of the model that turns.
  Node& Building() const;
  bool CanMove() const;
  void ChangeMat(proto::DaySubType type);
  void PlayConstructCompleted();
  // Binds the record again two seconds from now.
  void DelayRefresh();
  // Whether there is something to collect from it now.
  bool HasProduct(const BuildingInfoData& build) const;
  // A shop that sells goods rather than earning gold.
  bool BuildingSaleNoGold() const;
  static bool EquipCanCollect(const proto::BuildingProductionInfo& info);
  // Shows the reward icon, if there is something to collect, or hides it.
  void ShowBuildingTips(bool isShow);
  void ShowBuilding(bool show);
  void AddLevelUpIcon();
  void DeleteLevelUpIcon();
  void BuildingShine(bool shine, float speed);
  // Moves the start of the way in onto the walkable ground, if one of the roads beside it is near its end.
  bool SetNearestRoad(const std::vector<Ref<CastleBuildingView>>& views);

  // Its place. The size is that of the unturned building.
  void SetSize(CellPoint size, float high);
  void MoveTo(Vec3 position, bool no_delay, bool need_move_end_call);
  void SetRotation(proto::Rotation rotation, bool no_delay = false);
  // The nearest quarter turn of the model.
  proto::Rotation RotationType() const;
  // Leaves the edit display and lands the model; then calls back, at once if it stands on the ground.
  void Reset(std::function<void()> callback);
  // The squash of a tap.
  void TouchAn();
  void StopClickAnim();
  // Lifts the model for editing; a new building drops in from above.
  void FightOut(bool is_drop);
  // More degrees about the vertical axis.
  void Rotate(float degrees);
  void RotationLeft() { Rotate(90); }
  void RotationRight() { Rotate(-90); }
  // The answer of a tap on a finished building: its sound for the time of day, and a decoration's effect.
  void PlayBuildingClickSound();
  void PlayBuildingClickEffect();
  Vec3 ClickEffectPosition(const row::BuildingLevel& level, size_t stage) const;
  // The cells under it, red where they are taken; or those of `region` instead.
  void ShowHighlight(std::span<const CellPoint> blocked, std::optional<CellRect> region);
  CastleBuildingTween& buildingTweener();
  proto::Position ToPosition() const;
  int32_t ZoneId() const { return zone; }
  Vec3 WorldCenter() const;
  Vec3 WorldBottom() const;
  // Where the tips over it hang.
  Vec3 WorldTop() const;
  Vec3 GetPosition() const override { return WorldCenter(); }
  // Where the reward icon stands over it, in its own space.
  Vec3 GoldModelTop() const;
  // Measures the model that it shows now, for the tips and the icon over it; run whenever the model changes.
  void MeasureModel();
  Quat BuildRotation() const { return Building().LocalRotation(); }
  CellRect Rect() const override;

  int64_t BuildID() const override;
  UVector3 Entrance() const override;
  bool IsConstructFinished() const override;
  Ptr<const proto::BuildingInfo> GetBuildingInfo() const override;
  Ptr<const row::BuildingData> GetBuildingConfig() const override { return config_; }
  Ptr<const row::BuildingLevel> GetLevelConfig() const override { return level_; }
  proto::BuildingProducterStatus ProducterStatus() const override;
  bool IsMoving() const override { return isFighting; }

  void OnStart() override;
  void OnUpdate() override;
  void OnJoinState() override;
  void OnDestroyed() override;

  // A collider came into or left one of its boxes. The castle's camera inside it backs away, or, while it follows
  // somebody, sees through the building.
  void OnTriggerEnter(Collider& other);
  void OnTriggerExit(Collider& other);

  Shared<BuildingInfoData> DataInfo;
  int32_t x = 0, y = 0, zone = 0;
  // Lifted for editing.
  bool isFighting = false;
  // While it is edited: the larger box that catches a finger, the cube over its cells, and the cells.
  Ref<Node> appendBox, buildingCube;
  Ref<TapPointDrawer> drawer;
  // A decoration's click effect for each part of the day, made when first played.
  std::array<Ref<Node>, 4> clickEffects;
  // The gate has it selected.
  bool IsSelected = false;

 private:
  Box3 GroundBounds() const;
  void DoOffsetAfterRoation(proto::Rotation rotation);
  void AddPickBox();
  void ShowCube(CellRect drawn, bool is_free);
  void PlaceObstacle();
  void NoticeCompletion();
  void ShowNoticeTip() const;
  void ShowState();
  void ShowTopWidgets(const Shared<BuildingInfoData>& info, bool timed_out, bool is_first_house);
  void ShowStopReason(std::function<void()> oncompleted);
  // How high over it the tips and the icon stand, in its own space.
  float TopHeight() const;
  // Times are in seconds: the length of the work, and how much of it has passed.
  void SetLevelEnable(bool enable, bool completed, float time_to_end, float cur);
  void OnCompletedWork();
  static Coroutine RefreshInfo(Ref<CastleBuildingView> view);

  Ref<Node> balloon_;
  bool awaits_end_ = false;
  int32_t last_level_ = -1;
  std::optional<proto::BuildingStatus> last_state_;
  Ptr<const row::BuildingData> config_;
  Ptr<const row::BuildingLevel> level_;
  // The cube's own, tinted as the place allows.
  Shared<Material> cube_material_;
  CellPoint size_{2, 2};
  // The highest point of the model shown, over its own origin.
  float model_top_ = 0;
  proto::Rotation rotation_ = proto::R0;
  std::unique_ptr<CastleBuildingTween> tweener_;
  // How many of its boxes hold the castle's camera.
  int camera_inside_ = 0;
};

// On a collider whose taps and trigger contacts count as those of a building.
class BuildingViewClick : public Component, public TriggerHandler {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (View) View->OnTriggerEnter(other);
  }
  void OnTriggerExit(Collider& other) override {
    if (View) View->OnTriggerExit(other);
  }

  Ref<CastleBuildingView> View;
};

}  // namespace game
