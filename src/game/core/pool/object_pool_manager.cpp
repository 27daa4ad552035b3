/*
 * Keeps the framework's pools in one list, in the order they were added, and runs lookups,
 * updates, releases and shutdown over it. The queries and loops work on the copy that
 * GetAllObjectPools returns, so a pool that is created or destroyed during a callback does not
 * upset the iteration. Add refuses a full name that is already held, which lets DestroyObjectPool
 * find its pool by type and name alone.
 */
#include "game/core/pool/object_pool_manager.h"

#include <algorithm>

namespace game {

REGISTER_FRAMEWORK_MODULE(ObjectPoolManager);

IObjectPoolManager::Pools IObjectPoolManager::GetObjectPools(const Condition& condition) const {
  if (!condition) throw FrameworkException("Condition is invalid.");
  Pools pools = GetAllObjectPools();
  // Only the copy is thinned out; the manager's own list stays whole.
  std::erase_if(pools, [&](const auto& pool) { return !condition(*pool); });
  return pools;
}

Shared<ObjectPoolBase> IObjectPoolManager::GetObjectPool(const Condition& condition) const {
  const Pools pools = GetObjectPools(condition);
  return pools.empty() ? nullptr : pools.front();
}

Shared<ObjectPoolBase> IObjectPoolManager::GetObjectPool(std::string_view full_name) const {
  if (full_name.empty()) throw FrameworkException("Full name is invalid.");
  return GetObjectPool([&](const ObjectPoolBase& pool) { return pool.FullName() == full_name; });
}

bool IObjectPoolManager::DestroyObjectPool(const Shared<ObjectPoolBase>& pool) {
  if (!pool) throw FrameworkException("Object pool is invalid.");
  return DestroyObjectPool(pool->ObjectType(), pool->Name());
}

void IObjectPoolManager::Release() {
  for (const auto& pool : GetAllObjectPools(true)) pool->Release();
}

void IObjectPoolManager::ReleaseAllUnused() {
  for (const auto& pool : GetAllObjectPools(true)) pool->ReleaseAllUnused();
}

void ObjectPoolManager::Update(float elapsed_seconds, float real_elapsed_seconds) {
  for (const auto& pool : GetAllObjectPools()) pool->Update(elapsed_seconds, real_elapsed_seconds);
}

void ObjectPoolManager::Shutdown() {
  for (const auto& pool : GetAllObjectPools()) pool->Shutdown();
  pools_.clear();
}

IObjectPoolManager::Pools ObjectPoolManager::GetAllObjectPools(bool sort) const {
  Pools pools = pools_;
  // Stable, so pools of equal priority stay in the order they were added.
  if (sort) std::ranges::stable_sort(pools, {}, &ObjectPoolBase::Priority);
  return pools;
}

bool ObjectPoolManager::DestroyObjectPool(const std::type_info& type, std::string_view name) {
  const Shared<ObjectPoolBase> pool = GetObjectPool(type, name);
  if (!pool) return false;
  // The local pointer keeps the pool alive through its shutdown and its removal from the list.
  pool->Shutdown();
  std::erase(pools_, pool);
  return true;
}

void ObjectPoolManager::Add(Shared<ObjectPoolBase> pool) {
  if (HasObjectPool(pool->FullName())) {
    throw FrameworkException(TextUtility::Format("Already exist object pool '{0}'.", pool->FullName()));
  }
  pools_.push_back(std::move(pool));
}

}  // namespace game
