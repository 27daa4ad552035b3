/*
 * Decides when a roam's trigger may fire, mostly by having the player tap something in the castle
 * while the walker is near. `Excute` finds the target, marks it and connects to one of the gate's
 * tap signals; the tap handler checks identity and reach, then calls `Met`, which removes markers
 * and connections and sets `isComplete`. `TapCondition` holds that shared clean-up, which `Finish`
 * also runs for a condition that was not met. The adventurer, NPC and worker kinds share one flow
 * and differ in how they find and recognise their target.
 */
#include "game/social/roam/triggers/in_range_conditions.h"

#include "engine/scene/templates/template.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/core/xml/xml_type.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/social/roam/cruise_mgr.h"

namespace game::trigger_cruise {

REGISTER_XML_KIND(TriggerCondition, TrueCondition);
REGISTER_XML_KIND(TriggerCondition, InRangeAndSelectedCondition);
REGISTER_XML_KIND(TriggerCondition, InRangeAndSelectedNPCCondition);
REGISTER_XML_KIND(TriggerCondition, InRangeAndSelectedBuildingRiskerCondition);
REGISTER_XML_KIND(TriggerCondition, InRangeAndSelectedBuildingCondition);
REGISTER_XML_KIND(TriggerCondition, InRangeAndSelectedObjCondition);

namespace {

// Whether the walker stands closer to the point than `reach`; never without a walker.
bool WithinReach(Vec3 point, float reach) {
  const Ref<CastleRiskerView> walker = CruiseMgr::S().Character();
  // A full 3D distance, height included, and strict: at exactly `reach` the walker is still too
  // far.
  return walker && glm::distance(walker->GetNode().Position(), point) < reach;
}

// 0 stands for a view without data.
int32_t ConfigIdOf(const CastleBuildingView& view) { return view.DataInfo ? view.DataInfo->Info().config_id() : 0; }

// Whether the node is `root` or lies below it.
bool IsWithin(const Node& node, const Node& root) {
  // A tap may land on a child of the marker, so the walk goes up through the parents. The cast
  // only lets `Ref` hold the node; nothing is changed through it.
  for (Ref<Node> at(const_cast<Node*>(&node)); at; at = at->Parent()) {
    if (at.get() == &root) return true;
  }
  return false;
}

Ref<CastleBuildingView> FindBuilding(int32_t config_id) {
  // Without the castle's view there is nothing to search; the caller gets null, as for an id that
  // matches nothing.
  if (!CastlePerceptionView::IsSingletonAvailable()) return nullptr;
  Ref<CastleBuildingView> found;
  CastlePerceptionView::S().Each<CastleBuildingView>([&](CastleBuildingView& view) {
    if (ConfigIdOf(view) == config_id) found = &view;
    return bool(found);
  });
  return found;
}

template <class View, class Condition>
Ref<CharacterView> FindCharacter(Condition&& condition) {
  if (!CastlePerceptionView::IsSingletonAvailable()) return nullptr;
  return CastlePerceptionView::S().FindOneI<View>(condition);
}

}  // namespace

Ref<CastleGate> TapCondition::Listen() {
  // Kept so that `EndMarking` disconnects from the very gate the caller connects to.
  gate_ = UAppliaction::Get<CastleGate>();
  return gate_;
}

Ref<Node> TapCondition::AddMarker(std::string_view path, Ref<Node> parent) {
  const Shared<Template> source = ResourcesManager::S().Load<Template>(path);
  const Ref<Node> marker = source ? source->Instantiate(std::move(parent)) : nullptr;
  // Recorded for `EndMarking` to destroy. A template that does not load gives null, which callers
  // must check for.
  if (marker) markers_.push_back(marker);
  return marker;
}

void TapCondition::Met() {
  EndMarking();
  isComplete = true;
}

void TapCondition::Finish() {
  EndMarking();
  TriggerCondition::Finish();
}

void TapCondition::EndMarking() {
  // Runs twice for a condition that was met, from `Met` and again from `Finish`; the exchanges
  // leave the second run nothing to do.
  if (const Ref<CastleGate> gate = std::exchange(gate_, nullptr)) {
    // Each kind connects to just one of these signals, so all three are released without asking
    // which.
    gate->TapRisker.Disconnect(*this);
    gate->TapBuilding.Disconnect(*this);
    gate->TapAction.Disconnect(*this);
  }
  for (const Ref<Node>& marker : std::exchange(markers_, {})) {
    if (marker) marker->Destroy();
  }
}

void InRangeAndSelectedCondition::Load(pugi::xml_node node) {
  TriggerCondition::Load(node);
  npcId = IntAttribute(node, "npcId");
  isSetTarget = BoolAttribute(node, "isSetTarget");
}

void InRangeAndSelectedCondition::Excute() {
  Arm(FindTarget());
  TriggerCondition::Excute();
}

void InRangeAndSelectedCondition::Arm(Ref<CharacterView> target) {
  target_ = std::move(target);
  // Returns before any listening, so no tap can meet the condition.
  if (!target_) return LogWarning("A roam condition finds nothing of id {} to mark", npcId);
  if (const Ref<CastleGate> gate = Listen()) {
    gate->TapRisker.Connect(*this, [this](CharacterView& tapped) { OnTapRisker(tapped); });
  }
  // The position is copied once and does not follow a target that moves afterwards.
  if (isSetTarget) CruiseMgr::S().MoveTargetPos = target_->GetNode().Position();
  const Ref<Node> top = target_->GetBone(BoneType::TOP);
  far_marker_ = AddMarker(kFarMarker, top);
  near_marker_ = AddMarker(kNearMarker, top);
  for (const Ref<Node>& marker : {far_marker_, near_marker_}) {
    if (marker) marker->SetLocalPosition({0, kMarkerHeight, 0});
  }
  // Picks the marker to show at once, rather than leaving both as created until the next update.
  OnUpdate(0);
}

Ref<CharacterView> InRangeAndSelectedCondition::FindTarget() const {
  return FindCharacter<CastleRiskerView>(
      [this](const CastleRiskerView& view) { return view.Info && view.Info->Info().config_id() == npcId; });
}

bool InRangeAndSelectedCondition::IsTarget(CharacterView& tapped) const {
  const Ref<CastleRiskerView> risker = Ref(tapped).As<CastleRiskerView>();
  // Any adventurer with this configuration id counts, not just the marked one; reach is then
  // measured to the one tapped.
  return risker && risker->Info && risker->Info->Info().config_id() == npcId;
}

void InRangeAndSelectedCondition::OnUpdate(float) {
  if (!target_) return;
  // The markers take turns: with the walker 4.4 away the near one shows, at 4.5 the far one.
  const bool near = WithinReach(target_->GetNode().Position(), kReach);
  if (near_marker_) near_marker_->SetActive(near);
  if (far_marker_) far_marker_->SetActive(!near);
}

void InRangeAndSelectedCondition::OnTapRisker(CharacterView& tapped) {
  if (isComplete || !IsTarget(tapped) || !WithinReach(tapped.GetNode().Position(), kReach)) return;
  // Comes before `Met`, so that what `OnMet` stores is there by the time the condition counts as
  // complete.
  OnMet(tapped);
  Met();
}

Ref<CharacterView> InRangeAndSelectedNPCCondition::FindTarget() const {
  return FindCharacter<NPCView>([this](const NPCView& view) { return view.npcBase && view.npcBase->ID == npcId; });
}

bool InRangeAndSelectedNPCCondition::IsTarget(CharacterView& tapped) const {
  const Ref<NPCView> npc = Ref(tapped).As<NPCView>();
  return npc && npc->npcBase && npc->npcBase->ID == npcId;
}

namespace {
struct LastTappedWorker {
  Shared<RiskerInfoData> risker;
};
}  // namespace

// Null until one of these conditions has been met by a tap; each later one replaces the worker.
Shared<RiskerInfoData> InRangeAndSelectedBuildingRiskerCondition::lastTapRisker() {
  return Global<LastTappedWorker>().risker;
}

void InRangeAndSelectedBuildingRiskerCondition::Load(pugi::xml_node node) {
  InRangeAndSelectedCondition::Load(node);
  buildingId = IntAttribute(node, "buildingId");
}

void InRangeAndSelectedBuildingRiskerCondition::Excute() {
  const Ref<CastleBuildingView> building = FindBuilding(buildingId);
  if (!building) {
    LogWarning("A roam condition finds no building of id {}", buildingId);
    // Runs the base step alone: with neither a target nor a connection to the taps, the condition
    // stays unmet.
    return TriggerCondition::Excute();
  }
  // Set before the inherited `Excute`, whose `FindTarget` looks for this id.
  worker_id_ = building->DataInfo ? building->DataInfo->Info().production_risker_id() : 0;
  // Nobody works there, so nobody can be tapped.
  if (worker_id_ <= 0) return Finish();
  InRangeAndSelectedCondition::Excute();
}

Ref<CharacterView> InRangeAndSelectedBuildingRiskerCondition::FindTarget() const {
  // Compares `Id()` and not the configuration id, so that others of the worker's kind do not
  // match.
  return FindCharacter<CastleRiskerView>([this](const CastleRiskerView& view) { return view.Id() == worker_id_; });
}

bool InRangeAndSelectedBuildingRiskerCondition::IsTarget(CharacterView& tapped) const {
  const Ref<CastleRiskerView> risker = Ref(tapped).As<CastleRiskerView>();
  return risker && risker->Id() == worker_id_;
}

void InRangeAndSelectedBuildingRiskerCondition::OnMet(CharacterView& tapped) {
  if (const Ref<CastleRiskerView> risker = Ref(tapped).As<CastleRiskerView>()) {
    Global<LastTappedWorker>().risker = risker->Info;
  }
}

void InRangeAndSelectedBuildingCondition::Load(pugi::xml_node node) {
  TriggerCondition::Load(node);
  buildingId = IntAttribute(node, "buildingId");
  isSetTarget = BoolAttribute(node, "isSetTarget");
}

void InRangeAndSelectedBuildingCondition::Excute() {
  if (const Ref<CastleBuildingView> building = FindBuilding(buildingId)) {
    if (const Ref<CastleGate> gate = Listen()) {
      gate->TapBuilding.Connect(*this, [this](CastleBuildingView& tapped) { OnTapBuilding(tapped); });
    }
    if (isSetTarget) CruiseMgr::S().MoveTargetPos = building->GetNode().Position();
    // A child of the building, so the position and turn below are relative to it.
    if (const Ref<Node> marker = AddMarker(kMarker, &building->GetNode())) {
      marker->SetLocalPosition(kMarkerPosition);
      marker->SetLocalEuler(kMarkerTurn);
    }
  } else {
    LogWarning("A roam condition finds no building of id {} to mark", buildingId);
  }
  TriggerCondition::Excute();
}

void InRangeAndSelectedBuildingCondition::OnTapBuilding(CastleBuildingView& tapped) {
  // Reach is measured to the building's own position, not to its nearest side, and any building of
  // the same configuration id will do.
  if (isComplete || ConfigIdOf(tapped) != buildingId || !WithinReach(tapped.GetNode().Position(), kReach)) return;
  Met();
}

void InRangeAndSelectedObjCondition::Load(pugi::xml_node node) {
  TriggerCondition::Load(node);
  position = PositionAttribute(node, "position");
  isSetTarget = BoolAttribute(node, "isSetTarget");
}

void InRangeAndSelectedObjCondition::Excute() {
  // Comes first because the tap handler matches against `marker_` and the walker's goal is read
  // from it. Without a marker no tap can match, and only the goal falls back to `position`.
  marker_ = AddMarker(kMarker, nullptr);
  if (marker_) marker_->SetPosition(position);
  if (const Ref<CastleGate> gate = Listen())
    gate->TapAction.Connect(*this, [this](Node& tapped) { OnTapAction(tapped); });
  if (isSetTarget) CruiseMgr::S().MoveTargetPos = marker_ ? marker_->Position() : position;
  TriggerCondition::Excute();
}

void InRangeAndSelectedObjCondition::OnTapAction(Node& tapped) {
  if (isComplete || !marker_ || !IsWithin(tapped, *marker_)) return;
  // Read before `Met`, which destroys the marker.
  const Vec3 spot = marker_->Position();
  if (!WithinReach(spot, kReach)) return;
  if (const Ref<CastleRiskerView> walker = CruiseMgr::S().Character()) {
    Vec3 way = spot - walker->GetNode().Position();
    // Keeps the turn level: from (1, 0, 1) to a spot at (3, 1, 1), the way (2, 1, 0) becomes (2,
    // 0, 0) and is normalized to (1, 0, 0).
    way.y = 0;
    // A zero vector has no direction to normalize, so a walker exactly on or above the spot keeps
    // its facing.
    if (glm::dot(way, way) > 0) walker->SetLookAt(LookRotation(glm::normalize(way)));
  }
  Met();
}

}  // namespace game::trigger_cruise
