#pragma once

#include "engine/audio/audio.h"
#include "game/castle/gates/scene_gate.h"
#include "game/config/tables/rows/rows_fwd.h"

namespace game {

class CastleCameraControllor;
class CastleRiskerView;
class CharacterView;
class NPCView;
class SpawnData;
class VisableElementView;

// A map outside the castle, where the adventurers sent there, its monsters, its townspeople and the explore mode's
// objects live in a simulation of their own. It is made anew for every visit.
class OutLandGate : public SceneGate {
 public:
  explicit OutLandGate(int32_t map_id);
  ~OutLandGate() override;

  void JoinGate() override;
  void ExitGate() override;
  void Tick() override;
  bool InitCompleted() const override { return initCompleted; }

  void OnDrag(const Gesture& gesture) override;
  void OnPinch(const Gesture& gesture) override;
  void OnPinchEnd() override;
  void OnTap(const Gesture& gesture) override;
  void OnTwist(const Gesture& gesture) override;
  void OnTwoFingerDrag(const Gesture& gesture) override;
  void OnPress(const Gesture& gesture) override;
  void On3DTouch(const Gesture& gesture) override;

  void OnTapRisker(CharacterView& character);
  void LookAtRisker(int64_t risker_id);
  static Ref<CastleCameraControllor> CameraControllor();

  // Called once, with the gate, when the map is ready.
  std::function<void(OutLandGate&)> OnLoadCompleted;
  bool initCompleted = false;
  SoundHandle ambientSound;
  Ptr<const row::MapData> Config;
  Ref<SpawnData> spawnData;

 private:
  static Coroutine InitState(Ref<OutLandGate> gate);
  Coroutine SpawnStoredMonsters();
  void MoveCameraToRisker(CharacterView& character);

  Ref<VisableElementView> last_point_view_;
  CoroutineHandle init_state_;
};

}  // namespace game
