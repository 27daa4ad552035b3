#pragma once

#include "engine/canvas/events.h"

namespace engine {

// Lets the keyboard work the selected control: the arrow keys or W, A, S and D go to the next control that way, or
// move a slider, and Enter or Space clicks. Only controls that a pointer could reach take part, so a mask that stops
// taps stops keys too. It is `Global<KeyboardNavigation>()`.
class KeyboardNavigation {
 public:
  void Process(UiEvents& events);

  // A held key repeats after this many seconds, so many times a second.
  float repeat_delay = 0.5f;
  float input_actions_per_second = 10;

 private:
  // Zero unless a move is due in this frame.
  Vec2 TakeMove();

  Vec2 held_direction_;
  float next_move_time_ = 0;
};

}  // namespace engine
