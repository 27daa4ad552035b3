#pragma once

#include <deque>
#include <string>

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/events.h"
#include "engine/input/input.h"

namespace engine {

// Lets the keyboard work the selected control: the two axes (the arrow keys or W, A, S and D) go to the next control
// that way, or move a slider, submit (Enter or Space) clicks, and cancel (Escape) tells the control's cancel handlers.
// Only controls that a pointer could reach take part, so a mask that stops taps stops keys too. It is
// `Global<KeyboardNavigation>()`.
class KeyboardNavigation {
 public:
  void Process(UiEvents& events);
  // The control that the keys went to or pressed last, while it stays selected and within reach; none once the
  // pointer selects another. A move with nothing selected in reach starts at the control nearest the screen's middle.
  Ref<Selectable> Focused(const UiEvents& events) const;

  // The names of `Input::GetAxis` and `Input::ButtonKeys` that it reads.
  std::string horizontal_axis = "Horizontal";
  std::string vertical_axis = "Vertical";
  std::string submit_button = "Submit";
  std::string cancel_button = "Cancel";
  // A held key repeats after this many seconds, so many times a second.
  float repeat_delay = 0.5f;
  float input_actions_per_second = 10;
  // How long a key waits for something that it can reach, in seconds.
  float key_patience = 1;

 private:
  enum class Action { kMove, kSubmit, kCancel };

  // False where it found nothing to act on that could be reached, as under a mask: the key is to wait.
  bool Act(UiEvents& events, Vec2 move, Action action);
  // Zero unless a held key's move is due in this frame; a key pressed in it starts the wait for the repeat again.
  Vec2 TakeMove(bool pressed_now);

  struct Waiting {
    Key key;
    float pressed_at;
  };
  std::deque<Waiting> waiting_;
  Ref<Node> focused_;
  Vec2 held_direction_;
  float next_move_time_ = 0;
};

}  // namespace engine
