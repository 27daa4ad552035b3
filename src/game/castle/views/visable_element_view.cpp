/*
 * Links a view to its simulation element, held weakly so that the view does not keep it alive, and
 * enters or removes the view in the perception view.
 */
#include "game/castle/views/visable_element_view.h"

#include "game/castle/views/castle_perception_view.h"
#include "game/core/ext/conversions.h"

namespace game {

UVector3 VisableElementView::Position() const { return ToUVector3(GetPosition()); }

UQuaternion VisableElementView::Rotation() const { return ToUQuaternion(GetRotation()); }

void VisableElementView::Attach(const Shared<sim::GObject>& element) {
  element_ = element;
  OnAttachElement(*element);
}

void VisableElementView::JoinState() {
  CastlePerceptionView::S().Attach(*this);
  OnJoinState();
}

// The singleton may be gone already at shutdown, hence the check.
void VisableElementView::ExitState() {
  if (CastlePerceptionView::IsSingletonAvailable()) CastlePerceptionView::S().DeAttach(*this);
  OnExitState();
}

}  // namespace game
