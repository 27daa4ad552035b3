#include "game/sim/kernel/g_controllor.h"

namespace game::sim {
namespace {

class EmptyAction : public GAction {
 public:
  EmptyAction() : GAction(nullptr) {}
  void Execute(GTime, GObject&) const override {}
};

}  // namespace

const GAction& GAction::Empty() {
  static const EmptyAction kEmpty;
  return kEmpty;
}

}  // namespace game::sim
