#pragma once

#include "game/core/app/framework/framework_entry.h"
#include "game/core/pool/object_pool_base.h"
#include "game/core/text/text_utility.h"

namespace game {

// The framework's pools, each known by its wrapper type and an optional name. Misuse throws a FrameworkException.
class IObjectPoolManager {
 public:
  using Pools = std::vector<Shared<ObjectPoolBase>>;
  using Condition = std::function<bool(const ObjectPoolBase&)>;

  virtual ~IObjectPoolManager() = default;

  // Hands each object to one holder at a time.
  template <class T>
  Shared<IObjectPool<T>> CreateSingleSpawnObjectPool(const ObjectPoolSettings& settings = {}) {
    return Create<T>(settings, false);
  }
  template <class T>
  Shared<IObjectPool<T>> CreateMultiSpawnObjectPool(const ObjectPoolSettings& settings = {}) {
    return Create<T>(settings, true);
  }

  // With `sort`, the lowest priority comes first.
  virtual Pools GetAllObjectPools(bool sort = false) const = 0;
  int Count() const { return static_cast<int>(GetAllObjectPools().size()); }
  Pools GetObjectPools(const Condition& condition) const;

  Shared<ObjectPoolBase> GetObjectPool(const Condition& condition) const;
  Shared<ObjectPoolBase> GetObjectPool(std::string_view full_name) const;
  Shared<ObjectPoolBase> GetObjectPool(const std::type_info& type, std::string_view name = {}) const {
    return GetObjectPool(TextUtility::GetFullName(type, name));
  }
  template <class T>
  Shared<IObjectPool<T>> GetObjectPool(std::string_view name = {}) const {
    return std::static_pointer_cast<IObjectPool<T>>(GetObjectPool(typeid(T), name));
  }

  // Takes whatever `GetObjectPool` takes.
  template <class... T, class... Key>
  bool HasObjectPool(const Key&... key) const {
    if constexpr (sizeof...(T) > 0) {
      return bool(GetObjectPool<T...>(key...));
    } else {
      return bool(GetObjectPool(key...));
    }
  }

  // Shuts it down. False when there is no such pool.
  virtual bool DestroyObjectPool(const std::type_info& type, std::string_view name = {}) = 0;
  bool DestroyObjectPool(const Shared<ObjectPoolBase>& pool);
  template <class T>
  bool DestroyObjectPool(std::string_view name = {}) {
    return DestroyObjectPool(typeid(T), name);
  }

  // In every pool, the lowest priority first.
  void Release();
  void ReleaseAllUnused();

 private:
  virtual void Add(Shared<ObjectPoolBase> pool) = 0;

  template <class T>
  Shared<IObjectPool<T>> Create(const ObjectPoolSettings& settings, bool allow_multi_spawn) {
    const auto pool = MakeShared<ObjectPoolTmp<T>>(settings, allow_multi_spawn);
    Add(pool);
    return pool;
  }
};

// The module behind IObjectPoolManager.
class ObjectPoolManager : public FrameworkModule, public IObjectPoolManager {
 public:
  static constexpr int kPriority = 90;

  int Priority() const override { return kPriority; }
  void Update(float elapsed_seconds, float real_elapsed_seconds) override;
  void Shutdown() override;

  Pools GetAllObjectPools(bool sort = false) const override;
  using IObjectPoolManager::DestroyObjectPool;
  bool DestroyObjectPool(const std::type_info& type, std::string_view name = {}) override;

 private:
  void Add(Shared<ObjectPoolBase> pool) override;

  Pools pools_;
};

}  // namespace game
