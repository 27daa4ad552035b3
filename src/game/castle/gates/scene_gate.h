#pragma once

#include <functional>
#include <span>

#include "game/castle/views/castle_state_view.h"
#include "game/core/app/u_gate.h"
#include "game/net/wire/schema.h"

namespace game {
namespace sim {
struct DeadArgs;
}

class CastleGateSimulater;
class NPCView;

// A townsperson's own line is spoken unless it is empty or "-1".
bool SpeaksDefaultTalk(std::string_view talk);

// A gate that shows a map with a running simulation: the castle, or a part of the land outside.
class SceneGate : public UGate {
 public:
  explicit SceneGate(int32_t scene_config_id);
  ~SceneGate() override;

  void JoinGate() override;

  sim::GTime Now() const { return StateView.Now(); }

  void ReleaseMonsterDeathSkill(sim::Character& monster);
  // Reports the kill, with everybody who had a part in it.
  void OnMonsterDead(sim::Character& monster, sim::DeadArgs args);
  void FreshSpawn(const proto::Task_Fresh_Spawn& spawn);
  // Brings the fog in line with all stored areas, and the level points with these.
  void UpdateSecenArea(std::span<const proto::SceneAreaInfo> areas);
  // Asks for the commissions again, and then applies all stored areas.
  void refreshFog();

  void OnTapNpc(NPCView& npc, std::function<void(int32_t)> on_quest_icon_click = {});
  // The camera follows a townsperson as its camera row says, and lets it go.
  void MoveCameraToCharacterView(NPCView& npc);
  void UnTraceNpc();
  // Its marks come back and it turns back from the camera.
  void UnRotateNPC(Ref<NPCView> npc);

  // 0 for the castle, and otherwise a MapData id.
  const int32_t SceneConfigID;
  CastleStateView StateView;
  // None until the scene has loaded.
  Owned<CastleGateSimulater> Simulater;

 private:
  void PlayOnlyDialog(NPCView& npc, int32_t dialog_id);
  void TurnTowardCamera(NPCView& npc);
};

}  // namespace game
