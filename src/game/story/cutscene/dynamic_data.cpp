/*
 * Keeps the actors built for a cutscene in one global table and puts them into the actor tracks.
 * CutsceneMgr fills the table before the time line plays and empties it when the cutscene ends. In
 * between, GetActor looks up its track's tag there.
 */
#include "game/story/cutscene/dynamic_data.h"

#include <tsl/ordered_map.h>

#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "game/avatar/creation/character_gate.h"
#include "game/avatar/figure/avatar.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/core/app/u_appliaction.h"
#include "game/story/cutscene/cutscene.h"
#include "game/story/cutscene_mgr.h"

namespace game {

REGISTER_COMPONENT(DynamicData);

namespace {

// The map keeps the order of insertion, so ClearData destroys the actors in that order.
struct DynamicActors {
  tsl::ordered_map<std::string, Ref<Node>> DynamicDic;
};

DynamicActors& Actors() { return Global<DynamicActors>(); }

}  // namespace

void DynamicData::AddDynamicTran(const std::string& name, Ref<Node> node) {
  // An empty node is ignored, and an earlier actor of that name stays.
  if (!node) return;
  node->SetParent(CutsceneMgr::S().GetNode(), Keep::kWorld);
  Actors().DynamicDic.insert_or_assign(name, std::move(node));
}

Ref<Node> DynamicData::GetTranByKey(std::string_view name) {
  const auto& actors = Actors().DynamicDic;
  const auto found = actors.find(std::string(name));
  return found == actors.end() ? Ref<Node>() : found->second;
}

void DynamicData::ClearData() {
  // The table is emptied before anything is destroyed, so code that runs during the destruction
  // cannot find a dying actor in it.
  const auto actors = std::move(Actors().DynamicDic);
  Actors().DynamicDic.clear();
  for (const auto& [key, node] : actors) {
    if (!node) continue;
    if (const Ref<Avatar> avatar = node->Get<Avatar>()) avatar->DestroyAvatar();
    // Checked again because DestroyAvatar may already have destroyed the node.
    if (node) node->Destroy();
  }
}

size_t DynamicData::Count() { return Actors().DynamicDic.size(); }

// Once per play: a dynamic actor of the tag takes the stand-in's place, parent and pose.
Ref<Node> ActorTrackGroup::GetActor() {
  const Ref<Cutscene> cutscene = GetNode().GetInParents<Cutscene>();
  if (!cutscene || !cutscene->PlayedByPlay() || ActorTag.empty()) return Actor;
  Ref<Node> node = DynamicData::GetTranByKey(ActorTag);
  if (!node && ActorTag == CutsceneMgr::PlayerKey) {
    if (const Ref<CharacterGate> gate = UAppliaction::Get<CharacterGate>(); gate && gate->Player) {
      node = &gate->Player->GetNode();
    }
  }
  if (Actor) {
    Actor->SetActive(false);
    // Without its tag, the next call returns Actor at the top and the exchange is not repeated.
    ActorTag.clear();
    if (node) {
      node->SetParent(Actor->Parent(), Keep::kWorld);
      node->SetPosition(Actor->Position());
      node->SetRotation(Actor->Rotation());
      // Local scale counts relative to the parent, so it is copied after SetParent.
      node->SetLocalScale(Actor->LocalScale());
      Actor = node;
    }
  }
  return Actor;
}

}  // namespace game
