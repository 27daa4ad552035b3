#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <typeinfo>
#include <vector>

#include "game/core/pool/object_base.h"
#include "game/core/prelude.h"

namespace game {

// Times are in seconds.
struct ObjectPoolSettings {
  static constexpr int DefaultCapacity = std::numeric_limits<int>::max();
  static constexpr float DefaultExpireTime = std::numeric_limits<float>::max();
  static constexpr int DefaultPriority = 0;

  std::string name;
  int capacity = DefaultCapacity;
  float expire_time = DefaultExpireTime;
  int priority = DefaultPriority;
  // The expire time, if it is left out.
  std::optional<float> auto_release_interval;
};

using PooledObjects = std::vector<Shared<ObjectBase>>;

// Chooses among the free objects. Those last used at or before `expiry` have expired.
using ObjectPoolReleaseFilterCallback =
    std::function<PooledObjects(PooledObjects candidates, int count, DateTime expiry)>;

// A pool of wrapped objects with a capacity and an expire time. An object is free, and so can be released, while nobody
// holds it, it is not locked, and it does not object itself. Misuse throws a FrameworkException.
class ObjectPoolBase {
 public:
  const std::string& Name() const { return name_; }
  std::string FullName() const;
  const std::type_info& ObjectType() const { return object_type_; }
  int Count() const { return static_cast<int>(records_.size()); }
  int CanReleaseCount() const { return static_cast<int>(FreeObjects().size()); }
  bool AllowMultiSpawn() const { return allow_multi_spawn_; }
  std::vector<ObjectInfo> GetAllObjectInfos() const;

  int Capacity() const { return capacity_; }
  void SetCapacity(int capacity);
  float ExpireTime() const { return expire_time_; }
  void SetExpireTime(float seconds);

  bool CanSpawn(std::string_view name = {}) const;
  // Each takes a wrapper or the address of its target.
  void Unspawn(const void* target);
  void SetLocked(const void* target, bool locked);
  void SetPriority(const void* target, int priority);
  void Unspawn(const Shared<ObjectBase>& object) { Unspawn(TargetOf(object)); }
  void SetLocked(const Shared<ObjectBase>& object, bool locked) { SetLocked(TargetOf(object), locked); }
  void SetPriority(const Shared<ObjectBase>& object, int priority) { SetPriority(TargetOf(object), priority); }

  // Releases what is over capacity.
  void Release(const ObjectPoolReleaseFilterCallback& filter = DefaultReleaseObjectFilterCallback) {
    Release(Count() - capacity_, filter);
  }
  void Release(int count, const ObjectPoolReleaseFilterCallback& filter = DefaultReleaseObjectFilterCallback);
  void ReleaseAllUnused();
  void Update(float elapsed_seconds, float real_elapsed_seconds);
  void Shutdown();

  // All that have expired; then, up to `count` in all, the lowest priority and the longest unused.
  static PooledObjects DefaultReleaseObjectFilterCallback(PooledObjects candidates, int count, DateTime expiry);

  float AutoReleaseInterval;
  int Priority;

 protected:
  ObjectPoolBase(const std::type_info& object_type, const ObjectPoolSettings& settings, bool allow_multi_spawn);

  void Register(Shared<ObjectBase> object, bool spawned);
  Shared<ObjectBase> Spawn(std::string_view name);

 private:
  struct Record {
    Shared<ObjectBase> object;
    int spawn_count = 0;
  };

  static const void* TargetOf(const Shared<ObjectBase>& object);
  std::vector<Record>::iterator FindRecord(const void* target);
  Record& RecordOf(const void* target);
  bool IsAvailable(const Record& record, std::string_view name) const;
  PooledObjects FreeObjects() const;
  void ReleaseObject(const Shared<ObjectBase>& object);

  const std::type_info& object_type_;
  std::string name_;
  bool allow_multi_spawn_;
  int capacity_ = ObjectPoolSettings::DefaultCapacity;
  float expire_time_ = ObjectPoolSettings::DefaultExpireTime;
  float auto_release_time_ = 0;
  std::vector<Record> records_;
};

// The pool of the wrappers of type T.
template <std::derived_from<ObjectBase> T>
class ObjectPoolTmp : public ObjectPoolBase {
 public:
  ObjectPoolTmp(const ObjectPoolSettings& settings, bool allow_multi_spawn)
      : ObjectPoolBase(typeid(T), settings, allow_multi_spawn) {}

  void Register(Shared<T> object, bool spawned) { ObjectPoolBase::Register(std::move(object), spawned); }
  // The first available object of exactly that name, or none.
  Shared<T> Spawn(std::string_view name = {}) { return ObjectPoolBase::Spawn(name).template As<T>(); }
};

template <class T>
using IObjectPool = ObjectPoolTmp<T>;

}  // namespace game
