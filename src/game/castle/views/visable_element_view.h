#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"
#include "game/sim/views/element_views.h"

namespace game {

// The base of every component that shows an element of the simulation. The view factory knows of it for as long as its
// element is in the state.
class VisableElementView : public Component, public virtual sim::IVisableElementView {
 public:
  const Life& GetLife() const final { return Object::GetLife(); }

  // -1 until an element is bound.
  int32_t Index() const final { return index_; }
  int32_t GetIndex() const { return index_; }
  void SetIndex(int32_t index) final { index_ = index; }
  Shared<sim::GObject> Element() const { return element_.lock(); }

  UVector3 Position() const final;
  UQuaternion Rotation() const final;
  virtual Vec3 GetPosition() const { return GetNode().Position(); }
  virtual Quat GetRotation() const { return GetNode().Rotation(); }

  void Attach(const Shared<sim::GObject>& element) final;
  void JoinState() final;
  void ExitState() final;

 protected:
  virtual void OnAttachElement(sim::GObject& element) {}
  virtual void OnJoinState() {}
  virtual void OnExitState() { GetNode().Destroy(); }

 private:
  int32_t index_ = -1;
  std::weak_ptr<sim::GObject> element_;
};

}  // namespace game
