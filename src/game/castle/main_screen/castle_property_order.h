#pragma once

#include <optional>
#include <vector>

#include "engine/scene/coroutine.h"
#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

// Shows the reward packages that the server pushes one after another, never two at a time. A package that comes with a
// level-up of the city is kept apart, for a showing of its own.
class CastlePropertyOrder : public XSingleton<CastlePropertyOrder> {
 public:
  struct RoleDropData {
    bool bIsLevelUp = false;
    proto::RoleDrop roleDrop;
  };

  void AddRewardPackage(const proto::RoleDrop& drop, bool is_level_up);
  // Shows the kept level-up package at once; the queue waits for it.
  void ShowLevelUpRoleDrop();
  // Takes the kept level-up package.
  std::optional<proto::RoleDrop> GetLevelUpRoleDropData();

  void OnUpdate() override;

 private:
  void OnPopupDone();
  static Coroutine Release(Ref<CastlePropertyOrder> order);

  bool show_ = false;
  std::optional<RoleDropData> show_rd_;
  std::optional<std::vector<RoleDropData>> wait_list_;
  std::optional<RoleDropData> level_role_drop_data_;
};

}  // namespace game
