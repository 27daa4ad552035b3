#pragma once

#include <string>

#include "game/core/prelude.h"

namespace game::sim {

// A moment of game time, in seconds.
struct GTime {
  float Time = 0;
  float DeltaTime = 0;

  std::string ToString() const;
};

// The base of the interfaces that the scene implements. The scene may destroy its side at any moment, so they are held
// as `Ref<I...>`. An implementation is an Object, and passes that object's life on:
//
//   const Life& GetLife() const override { return Object::GetLife(); }
class ISceneBound {
 public:
  virtual const Life& GetLife() const = 0;

 protected:
  virtual ~ISceneBound() = default;
};

class ITimeSimulater : public virtual ISceneBound {
 public:
  virtual GTime Now() const = 0;
};

}  // namespace game::sim
