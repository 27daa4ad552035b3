#pragma once

#include <memory>
#include <string>

#include "game/core/text/date_time.h"

namespace game {

// Wraps any object for the framework's pools, and knows how to release it.
class ObjectBase {
 public:
  using AnyTarget = std::shared_ptr<void>;

  // Throws a FrameworkException without a target.
  ObjectBase(std::string name, AnyTarget target, bool locked = false, int priority = 0);
  ObjectBase(std::string name, AnyTarget target, int priority)
      : ObjectBase(std::move(name), std::move(target), false, priority) {}
  explicit ObjectBase(AnyTarget target) : ObjectBase({}, std::move(target)) {}
  virtual ~ObjectBase() = default;

  virtual bool CustomCanReleaseFlag() const { return true; }
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  virtual void Release(bool is_shutdown) = 0;

  const std::string Name;
  const AnyTarget Target;
  bool Locked;
  // The lowest is released first.
  int Priority;
  DateTime LastUseTime;
};

// What can be seen of a pooled object from outside.
struct ObjectInfo {
  std::string Name;
  bool Locked;
  bool CustomCanReleaseFlag;
  int Priority;
  DateTime LastUseTime;
  int SpawnCount;

  bool IsInUse() const { return SpawnCount > 0; }
};

}  // namespace game
