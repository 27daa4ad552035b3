#pragma once

#include "game/castle/camera/castle_camera_controllor.h"
#include "game/core/prelude.h"

namespace game {

class CharacterView;

// On the map's camera: frames a townsperson that the player talks to, and puts the camera back afterwards.
class NPCTracer : public Component {
 public:
  void SetCharacter(Ref<CharacterView> view, float distance, float rotation_x, float rotation_y, float damping,
                    float damping_delay, Vec3 offset);
  void RecordCameraConfig();
  void UnTrace();
  bool IsTracing() const { return bool(character); }

  void OnUpdate() override;

  float curDistance = 5.5f, curRotationX = 13, curRotationY = 0, curDamping = 5, curDampingDelay = 3;
  Vec3 curOffset{0};
  Ref<CastleCameraControllor> cameraCtrl;
  Ref<CharacterView> character;

 private:
  float record_damping_ = 0, record_damping_delay_ = 0;
  Vec3 record_offset_{0};
  LookAtMode record_look_at_mode_ = LookAtMode::NONE;
  Ref<Node> record_target_;
  Vec3 record_target_pos_{0};
  bool set_target_ = false;
};

}  // namespace game
