#pragma once

#include "engine/scene/coroutine.h"
#include "game/core/text/type_name.h"
#include "game/ui/base/control_owner.h"

namespace game {

// The name under which data and the registries know a window or tip class.
template <class T>
const std::string& ClassNameOf() {
  static const std::string kName = TypeName(typeid(T));
  return kName;
}

// The base of windows and tips. Its coroutines, `StartCoroutine(*this, …)`, run only while its root is active.
class UUIElement : public ControlOwner {
 public:
  const std::string& ClassName() const { return class_name_; }

 protected:
  // The controls are bound by now.
  virtual void OnCreate() = 0;
  virtual void OnDestory() = 0;

  // Binds the controls and runs `OnCreate`. False, with the reason logged, if either throws.
  bool InitElement(std::string_view class_name, Ref<Node> root) {
    class_name_ = class_name;
    return Guarded(class_name_, [&] {
      BindControls(root);
      OnCreate();
    });
  }

 private:
  friend class UUIManager;

  std::string class_name_;
};

}  // namespace game
