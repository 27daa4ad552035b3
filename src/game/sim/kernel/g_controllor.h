#pragma once

#include "game/sim/kernel/g_time.h"
#include "game/sim/sim_fwd.h"

namespace game::sim {

// What an element does in one tick.
class GAction {
 public:
  explicit GAction(GPerception* perception) : Perceptipn(perception) {}
  virtual ~GAction() = default;

  // The shared action that does nothing.
  static const GAction& Empty();
  virtual void Execute(GTime time, GObject& current) const = 0;

  const Ptr<GPerception> Perceptipn;
};

// Decides the actions of any number of elements.
class GControllor : public Object {
 public:
  explicit GControllor(GPerception& perception) : perception_(perception) {}

  GPerception& Perception() const { return perception_; }
  virtual const GAction& GetAction(GTime time, GObject& current) = 0;

 protected:
  // Lets the state pass the element over until it is woken: by a new controllor, or by its end.
  static void RestUntilWoken(GObject& element);

 private:
  GPerception& perception_;
};

}  // namespace game::sim
