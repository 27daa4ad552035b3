/*
 * Lends node copies out of one pool per template path and takes them back. Spawn makes the path's
 * pool on first use, places the copy and records a loan under its address. Unspawn finds the pool
 * again through that loan, so callers hand back only the node. A loan points into prefab_pools_,
 * from which nothing here removes an entry.
 */
#include "game/core/pool/pool_manager.h"

#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"

namespace game {
namespace {

constexpr Vec3 kPoolHidingPlace{10000, 0, 0};

}  // namespace

Ref<Node> PoolManager::Spawn(std::string_view path, Vec3 position, Quat rotation, int warm_up_count) {
  if (!prefab_pools_.contains(path)) WarmUpPool(path, warm_up_count);
  NodePool& pool = prefab_pools_.find(path)->second;
  const Ref<Node> instance = pool.Spawn();
  if (!instance) {
    Debuger::LogErrorFormat("Not exist object {0}", path);
    return {};
  }
  instance->SetPosition(position);
  instance->SetRotation(rotation);
  instance->SetLocalScale(Vec3(1));
  ForgetDestroyedLoans();
  loans_.insert_or_assign(instance.get(), Loan{instance, &pool});
  return instance;
}

void PoolManager::Unspawn(Ref<Node> instance, const std::function<void()>& callback) {
  if (!instance) return;  // it went with its scene
  const Loan* loan = FindLoan(instance);
  if (!loan) {
    Debuger::LogWaring("No pool contains the object: " + instance->Name());
    return;
  }
  // The pool pointer is copied first, since erasing destroys the loan. The loan ends before the
  // callback can run, so a copy that is spawned again in there gets a fresh loan, which the check
  // below can see.
  const Ptr<NodePool> pool = loan->pool;
  loans_.erase(instance.get());
  pool->Unspawn(instance, callback);

  // The callback may have destroyed it, or spawned it again.
  if (!instance || FindLoan(instance)) return;
  instance->SetPosition(kPoolHidingPlace);
  instance->SetLocalScale(Vec3(0));
}

PoolManager::Loan* PoolManager::FindLoan(const Ref<Node>& instance) {
  const auto loan = loans_.find(instance.get());
  return loan != loans_.end() && loan->second.instance == instance ? &loan->second : nullptr;
}

void PoolManager::ForgetDestroyedLoans() {
  constexpr size_t kFewLoans = 64;
  // A sweep that leaves 100 loans puts off the next until there are 200, and below 64 none runs,
  // so its cost is spread over many spawns.
  if (loans_.size() < std::max(2 * loans_after_forgetting_, kFewLoans)) return;
  std::erase_if(loans_, [](const auto& entry) { return !entry.second.instance; });
  loans_after_forgetting_ = loans_.size();
}

void PoolManager::WarmUpPool(std::string_view path, int count) {
  if (prefab_pools_.contains(path))
    throw std::logic_error(fmt::format("Pool for prefab {} has already been created", path));
  // Owns its copy of the path, because the pool may call it after the caller's view is gone.
  const auto factory = [this, path = std::string(path)] { return InstantiateObjectAction(path); };
  prefab_pools_.emplace(path, NodePool(factory, count));
}

void PoolManager::ReleaseAllUnused() {
  for (auto& [path, pool] : prefab_pools_) pool.ReleaseAllUnused();
}

Ref<Node> PoolManager::InstantiateObjectAction(const std::string& path) {
  if (const auto source = ResourcesManager::S().Load<Template>(path)) return source->Instantiate(GetNode());
  Debuger::LogError("<color=#ff0000ff> not find Model ID :" + path + "</color>");
  return {};
}

}  // namespace game
