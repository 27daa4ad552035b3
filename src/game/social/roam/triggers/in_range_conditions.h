// The conditions of a roam's triggers. Each but the first marks something in the scene, and is met when the player
// taps it while the walker stands close to it.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/social/roam/triggers/trigger_cruise.h"

namespace game {

class CastleBuildingView;
class CastleGate;
class CharacterView;
class RiskerInfoData;

namespace trigger_cruise {

// Met as soon as it is armed.
class TrueCondition : public TriggerCondition {
 public:
  void Excute() override { isComplete = true; }
};

// A condition that marks something and hears the castle's taps, until it is met or finished.
class TapCondition : public TriggerCondition {
 public:
  void Finish() override;

 protected:
  // The castle's gate, whose taps the condition hears until it ends; none outside a castle.
  Ref<CastleGate> Listen();
  Ref<Node> AddMarker(std::string_view path, Ref<Node> parent);
  // Ends the listening and the markers.
  void Met();

 private:
  void EndMarking();

  Ref<CastleGate> gate_;
  std::vector<Ref<Node>> markers_;
};

// An adventurer of a kind: `npcId` is the configuration id of its record. Over its head stand a far marker and,
// once the walker is close, a near one.
class InRangeAndSelectedCondition : public TapCondition {
 public:
  static constexpr float kReach = 4.5f, kMarkerHeight = 0.9f;
  static constexpr std::string_view kFarMarker = "Effects/tanhao", kNearMarker = "Models/NPCIcon/UI_wenhao";

  void Load(pugi::xml_node node) override;
  // Without its target in the scene the condition stays unmet.
  void Excute() override;
  void OnUpdate(float elapsed_seconds) override;

  Ref<CharacterView> Target() const { return target_; }

 protected:
  virtual Ref<CharacterView> FindTarget() const;
  virtual bool IsTarget(CharacterView& tapped) const;
  virtual void OnMet(CharacterView& tapped) {}
  // Marks the target and listens for taps.
  void Arm(Ref<CharacterView> target);

  int32_t npcId = 0;
  bool isSetTarget = false;

 private:
  void OnTapRisker(CharacterView& tapped);

  Ref<CharacterView> target_;
  Ref<Node> far_marker_, near_marker_;
};

// A townsperson: `npcId` is the id of its `NpcBase` row.
class InRangeAndSelectedNPCCondition : public InRangeAndSelectedCondition {
 protected:
  Ref<CharacterView> FindTarget() const override;
  bool IsTarget(CharacterView& tapped) const override;
};

// The worker of a building of a kind, `buildingId` being its configuration id. A building without a worker ends the
// condition at once, unmet.
class InRangeAndSelectedBuildingRiskerCondition : public InRangeAndSelectedCondition {
 public:
  // The worker tapped last, for as long as the game runs: a dialog's speaker -3.
  static Shared<RiskerInfoData> lastTapRisker();

  void Load(pugi::xml_node node) override;
  void Excute() override;

 protected:
  Ref<CharacterView> FindTarget() const override;
  bool IsTarget(CharacterView& tapped) const override;
  void OnMet(CharacterView& tapped) override;

 private:
  int32_t buildingId = 0;
  int64_t worker_id_ = 0;
};

// A building of a kind, `buildingId` being its configuration id, with a beam over it.
class InRangeAndSelectedBuildingCondition : public TapCondition {
 public:
  static constexpr float kReach = 9.5f;
  static constexpr std::string_view kMarker = "Effects/manyou_jzw_xuanzhong_jiguang";
  static constexpr Vec3 kMarkerPosition{3.1f, 0, 3.3f}, kMarkerTurn{-90, 0, 0};

  void Load(pugi::xml_node node) override;
  void Excute() override;

 private:
  void OnTapBuilding(CastleBuildingView& tapped);

  int32_t buildingId = 0;
  bool isSetTarget = false;
};

// A spot of the ground, `position`, marked by a glow that the player taps; the walker then turns to it.
class InRangeAndSelectedObjCondition : public TapCondition {
 public:
  static constexpr float kReach = 3;
  static constexpr std::string_view kMarker = "Effects/SceneEffect_yinlu";

  void Load(pugi::xml_node node) override;
  void Excute() override;

  Ref<Node> Marker() const { return marker_; }

 private:
  void OnTapAction(Node& tapped);

  Vec3 position{0};
  bool isSetTarget = false;
  Ref<Node> marker_;
};

}  // namespace trigger_cruise

using trigger_cruise::InRangeAndSelectedBuildingRiskerCondition;

}  // namespace game
