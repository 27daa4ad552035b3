#pragma once

#include "game/sim/kernel/g_object.h"
#include "game/sim/views/element_views.h"

namespace game::sim {

// An element of the castle.
class CastleElement : public GObject {
 public:
  using GObject::GObject;

  // None once the state is gone, or in a state that is no castle.
  Ref<CastlePerception> Per() const;
};

// An element with a view in the scene. The view can be destroyed first; the element then stands at the origin, and no
// query finds it.
template <class T>
class VisableElement : public CastleElement {
 public:
  VisableElement(GControllor& controllor, Ref<T> view) : CastleElement(controllor), view_(std::move(view)) {}

  const Ref<T>& ElementView() const { return view_; }
  UVector3 Position() const { return view_ ? view_->Position() : UVector3::zero; }
  UQuaternion Rotation() const { return view_ ? view_->Rotation() : UQuaternion::identity; }

 protected:
  void OnMade() override {
    if (view_) view_->SetIndex(Index());
    AttachView();
  }
  void OnJoinState() override {
    if (view_) view_->JoinState();
  }
  void OnExitState() override {
    if (view_) view_->ExitState();
  }
  void AttachView() {
    if (view_) view_->Attach(shared_from_this());
  }

 private:
  Ref<T> view_;
};

}  // namespace game::sim
