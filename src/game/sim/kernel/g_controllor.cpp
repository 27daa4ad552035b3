/*
 * Supplies the shared idle action and hands a controllor's rest request to the element.
 */
#include "game/sim/kernel/g_controllor.h"

#include "game/sim/kernel/g_object.h"

namespace game::sim {
namespace {

class EmptyAction : public GAction {
 public:
  EmptyAction() : GAction(nullptr) {}
  void Execute(GTime, GObject&) const override {}
};

}  // namespace

// GObject keeps this protected; its friendship with GControllor does not extend to derived
// controllors.
void GControllor::RestUntilWoken(GObject& element) { element.RestUntilWoken(); }

const GAction& GAction::Empty() {
  static const EmptyAction kEmpty;
  return kEmpty;
}

}  // namespace game::sim
