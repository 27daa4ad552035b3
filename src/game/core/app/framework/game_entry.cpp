/*
 * Ties the framework to a scene component: creating it fetches the object pool, its updates pass
 * on the scaled and unscaled frame times, and destroying it shuts the modules down.
 */
#include "game/core/app/framework/game_entry.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/pool/object_pool_manager.h"

namespace game {
namespace {

struct BuiltinModules {
  Ptr<IObjectPoolManager> object_pool;
};

}  // namespace

REGISTER_COMPONENT(GameEntry);

Ptr<IObjectPoolManager> GameEntry::ObjectPool() { return Global<BuiltinModules>().object_pool; }

void GameEntry::OnUpdate() { FrameworkEntry::Update(Time::Delta(), Time::UnscaledDelta()); }

void GameEntry::OnDestroyed() {
  FrameworkEntry::Shutdown();
  // The framework has let go of its modules by now, so ObjectPool() must give none.
  Global<BuiltinModules>() = {};
}

void GameEntry::InitBuiltinModule() {
  Global<BuiltinModules>().object_pool = &FrameworkEntry::GetModule<IObjectPoolManager>();
}

}  // namespace game
