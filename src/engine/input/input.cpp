/*
 * Turns queued input events into a state of keys, mouse and touches that holds still for a frame.
 * Post adds to the queue, and BeginFrame clears what lasted one frame and then takes events in
 * order. An event that would hide an earlier change stops the taking, and waits with all behind it
 * for the next frame. The queries read the one shared InputState.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

#include "engine/base/global.h"

namespace engine {
namespace {

constexpr int kMouseTouch = 0;
constexpr float kHardPressure = 0.7f;

// Relies on the order of Key, where the mouse buttons come last before kCount.
bool IsMouseButton(Key key) { return key >= Key::kMouseLeft; }

class InputState {
 public:
  using KeySet = std::bitset<static_cast<size_t>(Key::kCount)>;

  void BeginFrame() {
    pressed.reset();
    released.reset();
    keystrokes.clear();
    presses.clear();
    mouse_delta = {};
    wheel = 0;
    mouse_has_clicked_ = false;
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::kEnded; });
    // Rebuilding the touch also clears its delta and pressed_hard.
    for (Touch& touch : touches) touch = {touch.id, Touch::Phase::kHeld, touch.position};

    // A refused event stays at the front, so that later ones cannot overtake it.
    while (!queue.empty() && std::visit([this](const auto& event) { return Take(event); }, queue.front())) {
      queue.pop_front();
    }
  }

  std::deque<InputEvent> queue;
  KeySet down, pressed, released;
  std::vector<Keystroke> keystrokes;
  std::vector<Key> presses;
  std::vector<Touch> touches;
  Vec2 mouse;
  Vec2 mouse_delta;
  float wheel = 0;

 private:
  // Each of these gives false for an event that has to wait for the next frame.

  bool Take(const KeyEvent& event) {
    const auto index = static_cast<size_t>(event.key);
    if (IsMouseButton(event.key)) {
      if (down[index] == event.down) return true;
      // One change of any mouse button is taken in a frame, so a press and its release fall into
      // different frames.
      if (std::exchange(mouse_has_clicked_, true)) return false;
      if (event.key == Key::kMouseLeft) Take(FingerEvent{kMouseTouch, mouse, event.down});
    } else if (event.down) {
      // The modifiers are those at this point of the queue, so a Shift that went down earlier in
      // the same frame counts. A repeat adds a keystroke but no press.
      keystrokes.push_back({event.key, {}, Input::IsDown(Key::kShift), Input::IsDown(Key::kControl)});
    } else if (pressed[index]) {
      return false;  // a tap within one frame is held down for that frame, as a key that is polled must see it
    }
    if (down[index] != event.down) (event.down ? pressed : released).set(index);
    if (event.down && !down[index]) presses.push_back(event.key);
    // Comes last, because the lines above compare the event with the former state.
    down[index] = event.down;
    return true;
  }

  bool Take(const TextEvent& event) {
    keystrokes.push_back({.text = event.text});
    return true;
  }

  bool Take(const MouseMoveEvent& event) {
    // Keeps a click where it was made: after a press at x 100 and a move to 140, the touch begins
    // at 100 and moves by 40 in the next frame.
    if (mouse_has_clicked_) return false;
    mouse_delta += event.position - mouse;
    mouse = event.position;
    return !Input::IsDown(Key::kMouseLeft) || Take(FingerEvent{kMouseTouch, mouse, true});
  }

  bool Take(const WheelEvent& event) {
    wheel += event.notches;
    return true;
  }

  bool Take(const FingerEvent& event) {
    auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
      // A lift of a finger that is not listed is dropped.
      if (!event.down) return true;
      touch = touches.insert(touch, {event.id, Touch::Phase::kBegan, event.position});
      // Ids may be used again, so a new touch must not inherit the hard press of an earlier one.
      std::erase(pressed_hard_, event.id);
    } else if (touch->phase != Touch::Phase::kHeld) {
      // A touch that began or ended in this frame takes nothing more, so that its beginning and
      // its end are each seen. Held touches may take several moves, which add up in delta.
      return false;
    }
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (!event.down) touch->phase = Touch::Phase::kEnded;
    // The list remembers ids across frames, as the touch's own flag is cleared in each.
    if (event.pressure > kHardPressure && !std::ranges::count(pressed_hard_, event.id)) {
      touch->pressed_hard = true;
      pressed_hard_.push_back(event.id);
    }
    return true;
  }

  bool mouse_has_clicked_ = false;
  std::vector<int> pressed_hard_;
};

InputState& State() { return Global<InputState>(); }

}  // namespace

bool Input::IsDown(Key key) { return State().down[static_cast<size_t>(key)]; }
bool Input::WasPressed(Key key) { return State().pressed[static_cast<size_t>(key)]; }
bool Input::WasReleased(Key key) { return State().released[static_cast<size_t>(key)]; }
std::span<const Keystroke> Input::Keystrokes() { return State().keystrokes; }

std::span<const Key> Input::Presses() { return State().presses; }

float Input::GetAxis(std::string_view name) {
  const auto held = [&](float way) {
    return std::ranges::any_of(AxisKeys(name, way), [](Key key) { return IsDown(key); }) ? 1.f : 0.f;
  };
  // Opposite keys cancel out, and two keys for the same way count once: Right and D give 1, Right
  // and A give 0.
  return held(1) - held(-1);
}

std::span<const Key> Input::AxisKeys(std::string_view name, float way) {
  // Static, so that the returned span stays valid after the call.
  static constexpr Key kRight[] = {Key::kRight, Key::kD}, kLeft[] = {Key::kLeft, Key::kA};
  static constexpr Key kUp[] = {Key::kUp, Key::kW}, kDown[] = {Key::kDown, Key::kS};
  if (name == "Horizontal") return way > 0 ? kRight : kLeft;
  if (name == "Vertical") return way > 0 ? kUp : kDown;
  return {};
}

float Input::AxisOf(Key key, std::string_view name) {
  if (std::ranges::count(AxisKeys(name, 1), key)) return 1;
  return std::ranges::count(AxisKeys(name, -1), key) ? -1.f : 0.f;
}

std::span<const Key> Input::ButtonKeys(std::string_view name) {
  static constexpr Key kSubmit[] = {Key::kEnter, Key::kSpace}, kCancel[] = {Key::kEscape};
  if (name == "Submit") return kSubmit;
  if (name == "Cancel") return kCancel;
  return {};
}

Vec2 Input::MousePosition() { return State().mouse; }
Vec2 Input::MouseDelta() { return State().mouse_delta; }
float Input::Wheel() { return State().wheel; }
std::span<const Touch> Input::Touches() { return State().touches; }
void Input::Post(InputEvent event) { State().queue.push_back(std::move(event)); }
void Input::BeginFrame() { State().BeginFrame(); }

}  // namespace engine
