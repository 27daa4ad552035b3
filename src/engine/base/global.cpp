/*
 * Keeps the destroy functions of the globals in the order they were made and runs them from the
 * back.
 */
#include "engine/base/global.h"

#include <vector>

#include "engine/base/object.h"

namespace engine {
namespace {

std::vector<void (*)()>& Destructors() {
  static std::vector<void (*)()> destructors;
  return destructors;
}

}  // namespace

void detail::AddGlobal(void (*destroy)()) { Destructors().push_back(destroy); }

void DestroyGlobals() {
  FreeRetiredObjects();
  while (!Destructors().empty()) {
    const auto destroy = Destructors().back();
    // Removed before it runs, so that a global made during destruction is added at the end and
    // destroyed next.
    Destructors().pop_back();
    destroy();
    FreeRetiredObjects();
  }
}

}  // namespace engine
