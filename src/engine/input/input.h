#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/math.h"

namespace engine {

// clang-format off
enum class Key {
  kNone,
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k0, k1, k2, k3, k4, k5, k6, k7, k8, k9,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kLeft, kRight, kUp, kDown, kHome, kEnd, kPageUp, kPageDown,
  kEscape, kEnter, kSpace, kTab, kBackspace, kDelete, kInsert, kBackquote,
  kShift, kControl, kAlt,
  kMouseLeft, kMouseRight, kMouseMiddle,
  kCount,
  kBack = kEscape,
};
// clang-format on

// Positions are in pixels from the bottom left of the screen.
struct Touch {
  enum class Phase { kBegan, kHeld, kEnded };

  // The mouse, while its left button is down, is touch 0; fingers count from 1.
  int id = 0;
  Phase phase = Phase::kBegan;
  Vec2 position;
  // Since the last frame.
  Vec2 delta;
  // True in one frame of a touch: the first in which it is pressed hard.
  bool pressed_hard = false;
};

// A key, also when it repeats, or else some typed text.
struct Keystroke {
  Key key = Key::kNone;
  std::string text;
  bool shift = false;
  bool control = false;
};

struct KeyEvent {
  Key key;
  bool down;
};
struct TextEvent {
  std::string text;
};
struct MouseMoveEvent {
  Vec2 position;
};
struct WheelEvent {
  float notches;
};
struct FingerEvent {
  int id;
  Vec2 position;
  bool down;
  // From 0 to 1; 0 on a screen that cannot tell.
  float pressure = 0;
};
using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, WheelEvent, FingerEvent>;

// The state of keys, mouse and fingers in this frame. However quick a tap is, its press and its release are seen in
// different frames.
class Input {
 public:
  static bool IsDown(Key key);
  static bool WasPressed(Key key);
  static bool WasReleased(Key key);
  static std::span<const Keystroke> Keystrokes();
  // The keys and buttons pressed in this frame, in the order they went down; a key that repeats while held is not
  // among them again.
  static std::span<const Key> Presses();
  // "Horizontal" (right or D against left or A) and "Vertical" (up or W against down or S), from -1 to 1; any other
  // name is 0.
  static float GetAxis(std::string_view name);
  // What the key alone adds to the axis: 1, -1 or 0.
  static float AxisOf(Key key, std::string_view name);
  // The keys of a button: "Submit" (Enter or Space) and "Cancel" (Escape); none for a name that is no button.
  static std::span<const Key> ButtonKeys(std::string_view name);

  static Vec2 MousePosition();
  static Vec2 MouseDelta();
  // Notches, positive away from the player.
  static float Wheel();
  // A touch is listed for the last time in the frame in which it ends.
  static std::span<const Touch> Touches();

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);

  // Queues an event for the coming frames. The window calls this, and so do tests.
  static void Post(InputEvent event);
  // For the frame loop.
  static void BeginFrame();

 private:
  // The keys that move the axis that way, for `way` 1 or -1.
  static std::span<const Key> AxisKeys(std::string_view name, float way);
};

}  // namespace engine
