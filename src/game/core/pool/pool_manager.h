#pragma once

#include <unordered_map>

#include "game/core/pool/object_pool.h"
#include "game/core/singleton.h"
#include "game/core/text/text_hash.h"

namespace game {

// Copies of templates that are used again and again, by the template's path. They are made under the manager's node, so
// they survive scene loads unless somebody moves them.
class PoolManager : public XSingleton<PoolManager> {
 public:
  // None, with an error logged, when the template is missing. The count matters only for a path's first use.
  Ref<Node> Spawn(std::string_view path, int warm_up_count = 1) { return Spawn(path, Vec3(0), Quat(), warm_up_count); }
  Ref<Node> Spawn(std::string_view path, Vec3 position, Quat rotation, int warm_up_count = 1);
  // Hides it far away at zero scale; it stays active, under the parent that it has.
  void Unspawn(Ref<Node> instance, const std::function<void()>& callback = {});

  // Throws if the path has a pool already.
  void WarmUpPool(std::string_view path, int count);
  void ReleaseAllUnused();

  void OnCreated() override { GetNode().KeepAcrossScenes(); }

 private:
  using NodePool = ObjectPool<Ref<Node>>;
  struct Loan {
    Ref<Node> instance;
    Ptr<NodePool> pool;
  };

  Ref<Node> InstantiateObjectAction(const std::string& path);
  // The loan of a live instance, if it is on loan.
  Loan* FindLoan(const Ref<Node>& instance);
  // Forgets the loans whose instances were destroyed, once they may have come to as many as the rest.
  void ForgetDestroyedLoans();

  TextMap<NodePool> prefab_pools_;
  // By the instance's address. A loan whose instance was destroyed stays until it is forgotten or its address is lent
  // again, so a lookup checks that the instance lives.
  std::unordered_map<const Node*, Loan> loans_;
  size_t loans_after_forgetting_ = 0;
};

}  // namespace game
