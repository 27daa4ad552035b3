#pragma once

#include "engine/input/gestures.h"
#include "game/core/prelude.h"

namespace game {

// A finger that is held still: reported when it comes down, in every frame in which it rests, and when that ends.
class PressRecognizer : public GestureRecognizer {
 public:
  PressRecognizer();

  // The switch of all press recognisers.
  static bool& bEnable();

 protected:
  GestureState OnRecognize(Gesture& gesture, Fingers fingers) override;
  void OnStateChanged(Gesture& gesture) override;
};

// A hard press on a screen that feels pressure, once in a touch.
class D3TouchRecognizer : public GestureRecognizer {
 protected:
  GestureState OnRecognize(Gesture& gesture, Fingers fingers) override;
};

}  // namespace game
