#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace engine {
class Panel;
}

namespace game {

class AvatarGate;

// The avatar editor's panel, in a developers' start-up scene: it enters the avatar editor, and then turns the figure,
// frames its head, changes its sex, hair and equipment and fires its face's animation triggers.
class AvatarEditorStart : public Component {
 public:
  static constexpr Vec3 CharacterCameraHeadPos{-38.458f, -7.738f, 121.198f};
  static constexpr float kRowPitch = 50;

  void OnStart() override;

  // The labels of the sex grid.
  std::vector<std::string> selStrings{"Male", "Female"};
  FIELDS(selStrings)

  bool focusOnHead = true;
  int selGridInt = 0;
  float rotation = 0;

 private:
  void Draw(Panel& panel);
  void DrawHair(Panel& panel, AvatarGate& gate);
  void DrawTriggers(Panel& panel, AvatarGate& gate);
  void DrawEquipment(Panel& panel, AvatarGate& gate);

  Ref<AvatarGate> gate_;
  Vec3 CharacterCameraInitPos{};
  Vec2 aniScroll_{}, equipScroll_{}, hairScroll_{};
};

}  // namespace game
