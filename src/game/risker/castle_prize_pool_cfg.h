#pragma once

#include <functional>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class CastleCameraControllor;
class CastleGuZhengView;

enum class CamState { MainCastleCam = 0, RoomBeinCam = 1, PlayCam = 2 };

// The room of the summoning harp, loaded over the castle: its camera, the anchor on which the pool's instrument stands,
// the places where a summoned adventurer appears, and the play and back animations around a play.
class CastlePrizePoolCfg : public Component {
 public:
  // The room's animations before the harp can be played, and after it.
  static constexpr uint32_t kAnimationMs = 667;
  static constexpr float kNarrowAspect = 1.3f, kWideAspect = 1.8f, kNarrowFov = 40, kFovPerAspect = 30;

  FIELDS(roomPoint, peopleAttachPoint, AttachEffect, AfterAttachFazhen, EffectFlyTo, FazhengParticle, RoomCamera,
         BottomEffect)

  // Switches from the castle's camera, light, time of day and music to the room's.
  void CamToRoom();
  void CamToPlay();
  void PlayEnd();
  // Unloads the room and gives the castle back its camera, time of day and music.
  void CamToMainCastle();
  // `begin_action` runs now; the harp can be played once the room's animation is over.
  void BeginPlay(std::function<void()> begin_action, std::function<void()> end_action);
  // The room's back animation, then the end callback of `BeginPlay`.
  void EndPlay();
  // Binds the harp to a pool.
  void Select(const proto::PrizePoolInfo& info);
  Ref<Node> GetRoomPoint() const { return roomPoint; }
  Ref<Node> GetPeopleAttachPoint() const { return peopleAttachPoint; }
  // While the camera is in the room, or on the harp.
  bool IsInBeinRoom() const;
  CamState State() const { return m_CamState; }
  static Ref<CastleCameraControllor> CameraControllor();

  Ref<Node> roomPoint, peopleAttachPoint, AttachEffect, AfterAttachFazhen, EffectFlyTo, FazhengParticle, BottomEffect;
  Ref<Camera> RoomCamera;
  // Set by the castle once the room has loaded.
  Ref<CastleGuZhengView> guZheng;

  void OnCreated() override;

 private:
  void SetCastleCameraActive(bool active);
  void TriggerRoom(std::string_view trigger);

  CamState m_CamState = CamState::MainCastleCam;
  Vec3 RoomCamPos{0};
  Quat RoomCamRot{1, 0, 0, 0};
  proto::DaySubType _CurDS = proto::DST_MORNING;
  bool tod_was_stopped_ = false;
  SoundHandle eventSummon;
  std::function<void()> m_BeginAction, m_EndAction;
};

}  // namespace game
