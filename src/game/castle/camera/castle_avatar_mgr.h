#pragma once

#include <functional>
#include <map>

#include "engine/scene/coroutine.h"
#include "game/core/singleton.h"

namespace game {

class AvatarScene;
class CastleGate;
class CastleRiskerView;
class RiskerInfoData;
struct EquipData;

// A close-up of one adventurer in the castle: a fully dressed model of it stands where its figure is, the castle
// camera turns to it from near by, and a window can then lay itself over the picture. The models are kept, one for
// each adventurer, until the close-up ends.
class CastleAvatarMgr : public XSingleton<CastleAvatarMgr> {
 public:
  // Points near the model that a caller may have the camera look at.
  static constexpr Vec3 CameraOffsetOne{1.06f, 0.54f, 0.07f};
  static constexpr Vec3 CameraOffsetTwo{0.82f, 0.53f, 0.07f};

  // `callBack` runs on the first frame after more than 0.2 s of unscaled time, also while the game is paused.
  void CameraTrackRisker(const Shared<RiskerInfoData>& data, Vec3 cameraOffset, std::function<void()> callBack);
  // To another adventurer, within a close-up.
  void CameraSwithRisker(const Shared<RiskerInfoData>& data, Vec3 cameraOffset);
  // The id is not needed: the camera looks at the model shown now.
  void LookAtRisker(int64_t id, float rotX, float rotY, Vec3 offset, float dis, float speed);
  // These three change nothing without a model.
  void ChangeRoleModel(const EquipData& data, bool isPutOnEquip);
  void SetTrigger(std::string_view para);
  // Turns the model by `angle`, in Euler degrees, and the camera stops facing it.
  void AvatarRotate(Vec3 angle);
  // Ends the close-up: the models go, and the camera backs away.
  void DoDestroy();

  Ref<AvatarScene> CurrentAvatar() const { return curr_avatar_; }
  const std::map<int64_t, Ref<AvatarScene>>& Avatars() const { return avatars_; }

  void OnCreated() override;

 private:
  void GenerateAvatar();
  Coroutine OpenCloseUp(std::function<void()> callBack);

  Ref<CastleGate> gate_;
  Ref<AvatarScene> curr_avatar_;
  Shared<RiskerInfoData> info_data_;
  Ref<CastleRiskerView> risker_;
  std::map<int64_t, Ref<AvatarScene>> avatars_;
};

}  // namespace game
