// What the castle's elements do in a tick.
#pragma once

#include "game/sim/kernel/g_controllor.h"

namespace game::sim {

// For buildings, regions and points, which do nothing on their own.
class EmptyControllor : public GControllor {
 public:
  using GControllor::GControllor;
  const GAction& GetAction(GTime time, GObject& current) override;
};

// Runs a character's behaviour tree.
class RiskerAITreeControllor : public GControllor {
 public:
  using GControllor::GControllor;
  const GAction& GetAction(GTime time, GObject& current) override;
};

class MagicReleaserControllor : public GControllor {
 public:
  using GControllor::GControllor;
  const GAction& GetAction(GTime time, GObject& current) override;
};

class MissileControllor : public GControllor {
 public:
  using GControllor::GControllor;
  const GAction& GetAction(GTime time, GObject& current) override;
};

}  // namespace game::sim
