#pragma once

#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace game {

// The skill editor's start-up scene: it adds the scene that the game's own start adds, brings the root up and enters
// the editor with the looks group it is given.
class EditotStarter : public Component {
 public:
  void OnStart() override;

  int32_t defaultLookGroup = 1;
  FIELDS(defaultLookGroup)

 private:
  static Coroutine Enter(Ref<EditotStarter> starter);
};

}  // namespace game
