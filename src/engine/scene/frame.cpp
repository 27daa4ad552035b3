/*
 * Holds one global signal per Phase, indexed by its number; kFrameEnd sizes the array and must
 * stay last.
 */
#include "engine/scene/frame.h"

#include <array>

#include "engine/base/global.h"

namespace engine {
namespace {

struct PhaseSignals {
  std::array<Signal<>, static_cast<size_t>(Phase::kFrameEnd) + 1> of;
};

}  // namespace

Signal<>& OnPhase(Phase phase) { return Global<PhaseSignals>().of[static_cast<size_t>(phase)]; }

}  // namespace engine
