#pragma once

#include "game/castle/gates/castle_gate_event.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/input_actions.h"

namespace game::guide {

// Shows a hand that drags, and waits for the castle to hear of the real drag: a construction started, a line of the
// book unlocked or the harp first played.
class DragGestureActionImpl : public GuildRunActionCompoiste<DragGestureAction>, public ICastleGateEventListener {
 public:
  // While one is between its start and its stop, a press beside the let-through rectangles plays no ring.
  static bool IsInstance() { return current_ != nullptr; }
  // The screen point of the control named "Window/path", moved by the offset in its parent's space.
  static bool GetBindingPos(std::string_view uicom, Vec3 offset, Vec2& screen);

  void Start() override;
  void Stop() override;
  bool OnEvent(const CastleGateEventArgs& args) override;

 private:
  GuideSequence Execute() override;
  void ShowHint() const;

  static inline DragGestureActionImpl* current_ = nullptr;
  bool m_bIsUnLockEnd = false;
};

}  // namespace game::guide
