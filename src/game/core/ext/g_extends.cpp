/*
 * Keeps the debug switch, off at first, in a global that callers read and set by reference.
 */
#include "game/core/ext/g_extends.h"

#include "engine/base/global.h"

namespace game {
namespace {

struct DebugSwitches {
  bool debug_mode = false;
};

}  // namespace

bool& GExtends::DEBUG_MODE() { return engine::Global<DebugSwitches>().debug_mode; }

}  // namespace game
