/*
 * Each `Binding` member enrols itself with its owner as it is constructed, and the owner later
 * walks that list to attach, verify or release them. Binding therefore has to wait until the
 * derived class is fully constructed.
 */
#include "game/ui/base/control_owner.h"

#include <fmt/ranges.h>

#include "game/core/text/type_name.h"

namespace game {

Binding::Binding(ControlOwner* owner, std::string_view name) : name_(name) { owner->bindings_.push_back(this); }

void ControlOwner::BindControls(Ref<Node> root) {
  root_ = std::move(root);
  std::vector<std::string> faults;
  for (Binding* binding : bindings_) {
    const Ref<Node> node = binding->name_ == "." ? root_ : FindInAllChild(root_, binding->name_);
    if (!node) {
      faults.push_back(fmt::format("\"{}\" is missing", binding->name_));
    } else if (!binding->Attach(*node)) {
      faults.push_back(fmt::format("\"{}\" is of another kind", binding->name_));
    }
  }
  // Faults are gathered over the whole list first, so one exception names them all; bindings that
  // did match stay attached.
  if (faults.empty()) return;
  throw std::runtime_error(fmt::format("In the template of {}, {}", TypeName(typeid(*this)), fmt::join(faults, ", ")));
}

void ControlOwner::VerifyControls(Ref<Node> root) {
  BindControls(std::move(root));
  for (Binding* binding : bindings_) binding->Verify();
}

void ControlOwner::ReleaseControls() {
  for (Binding* binding : bindings_) binding->Release();
}

}  // namespace game
