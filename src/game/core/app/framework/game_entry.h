#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

class IObjectPoolManager;

// Fetches the framework's modules and drives them for as long as it lives.
class GameEntry : public Component {
 public:
  // None while there is no GameEntry.
  static Ptr<IObjectPoolManager> ObjectPool();

  void OnCreated() override { InitBuiltinModule(); }
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  static void InitBuiltinModule();
};

}  // namespace game
