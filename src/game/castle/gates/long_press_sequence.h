#pragma once

#include <functional>
#include <optional>

#include "game/core/prelude.h"

namespace game {

class UUILongPressCircle;

// A building held under the finger: after a moment a circle fills, and once it is full the press has succeeded. Each
// report of the press moves it on one step, so that it stops by itself when the reports stop.
class LongPressSequence {
 public:
  static constexpr float kSecondsBeforeCircle = 0.3f;
  static constexpr float kSecondsOfCircle = 0.53f;

  LongPressSequence(Vec3 touch, std::function<void(bool)> completed, bool keeps_circle = true)
      : touch_(touch), completed_(std::move(completed)), keeps_circle_(keeps_circle) {}

  // False once it is over.
  bool MoveNext();
  void HideCircle();
  bool IsOver() const { return is_over_; }

 private:
  Vec3 touch_;
  std::function<void(bool)> completed_;
  bool keeps_circle_;
  std::optional<double> started_, circle_shown_;
  Ref<UUILongPressCircle> circle_;
  bool is_over_ = false;
};

}  // namespace game
