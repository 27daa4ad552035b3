#pragma once

#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace engine {
struct Gesture;
}

namespace game {

// A state of the application: the login screen, the castle, a map. The root owns it and makes one current at a time.
// Coroutines and subscriptions that name the gate as their owner end when it is replaced.
class UGate : public Object {
 public:
  virtual void JoinGate() = 0;
  virtual void ExitGate() = 0;
  virtual void Tick() = 0;
  virtual bool InitCompleted() const { return true; }

  virtual void OnSwipe(const Gesture& gesture) {}
  virtual void OnDrag(const Gesture& gesture) {}
  virtual void OnPinch(const Gesture& gesture) {}
  virtual void OnPinchEnd() {}
  virtual void OnTap(const Gesture& gesture) {}
  virtual void OnLongPress(const Gesture& gesture) {}
  virtual void OnTwist(const Gesture& gesture) {}
  virtual void OnTwoFingerDrag(const Gesture& gesture) {}
  // Starts when a finger comes down, is updated in every frame in which it rests, and ends when it moves or lifts.
  virtual void OnPress(const Gesture& gesture) {}
  virtual void On3DTouch(const Gesture& gesture) {}
};

}  // namespace game
