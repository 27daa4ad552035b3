#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/ui/ext/listeners.h"
#include "game/ui/ext/nodes.h"

namespace game {

class ControlOwner;

// A member of a window, tip or row that stands for a named part of its template.
class Binding {
 public:
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

 protected:
  Binding() = default;
  // The name must be a literal.
  Binding(ControlOwner* owner, std::string_view name);
  ~Binding() = default;

 private:
  friend class ControlOwner;

  // False if the node is not what it needs.
  virtual bool Attach(Node& node) = 0;
  // Throws if a part that is only bound later, such as a row, would fail.
  virtual void Verify() {}
  // Leaves the nodes fit for another owner.
  virtual void Release() {}

  std::string_view name_;
};

// What windows, tips and rows share: a root node, controls below it, and listeners that end with their owner.
class ControlOwner : public Object {
 public:
  Ref<Node> Root() const { return root_; }
  Ref<UiRect> Rect() const { return root_ ? root_->Get<UiRect>() : nullptr; }
  // None if there is no such part. For the parts that must be there, use `Control`.
  template <class T>
  Ref<T> FindChild(std::string_view name) const {
    return game::FindChild<T>(root_, name);
  }

  // Finds every `Control` and list. Throws, naming this class and all that the template lacks.
  void BindControls(Ref<Node> root);
  // The same, also for the rows of the lists, and without running any of the owner's code. For checking content.
  void VerifyControls(Ref<Node> root);

  bool CanRunCoroutines() const override { return IsAlive() && root_ && root_->IsActive(); }

  void OnClick(Ref<Button> button, UIAction action) { game::AddListener(*this, button, std::move(action)); }
  void OnClick(Ref<Button> button, std::string_view sound, UIAction action) {
    game::AddListener(*this, button, std::move(action), sound);
  }

 protected:
  void ReleaseControls();

 private:
  friend class Binding;

  Ref<Node> root_;
  std::vector<Binding*> bindings_;
};

// One control, which is there by the time that `InitModel` runs:
//
//   Control<Button> polish_{this, "Polish"};
//
// T is a component or `Node`. The name may be a path such as "Price/Text", or "." for the root itself.
template <class T>
class Control final : public Ref<T>, private Binding {
 public:
  Control(ControlOwner* owner, std::string_view name) : Binding(owner, name) {}

 private:
  bool Attach(Node& node) override { return bool(static_cast<Ref<T>&>(*this) = PartOf<T>(node)); }
};

}  // namespace game
