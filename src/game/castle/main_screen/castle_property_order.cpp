/*
 * Queues reward packages and opens one popup for each, in order of arrival. OnUpdate takes the
 * next package while `show_` is false; the popup's callback leads through OnPopupDone to Release,
 * which frees the way a frame later. A level-up package waits in a separate slot until one of two
 * methods takes it.
 */
#include "game/castle/main_screen/castle_property_order.h"

#include "engine/scene/coroutine.h"
#include "game/ui/windows/uui_resources_get.h"

namespace game {

void CastlePropertyOrder::AddRewardPackage(const proto::RoleDrop& drop, bool is_level_up) {
  if (is_level_up) {
    // A newer level-up package replaces one that was not yet taken.
    level_role_drop_data_ = RoleDropData{true, drop};
    return;
  }
  if (!wait_list_) wait_list_.emplace();
  wait_list_->push_back(RoleDropData{false, drop});
}

void CastlePropertyOrder::OnUpdate() {
  if (!wait_list_) return;
  if (!wait_list_->empty() && !show_) {
    show_rd_ = std::move(wait_list_->front());
    wait_list_->erase(wait_list_->begin());
  }
  if (show_ || !show_rd_) return;
  show_ = true;
  const proto::RoleDrop& drop = show_rd_->roleDrop;
  UUIResourcesGet::Builder()
      .SetRewardItemList(drop.items())
      .SetRewardPropertyList(drop.properties())
      .SetLevelUp(show_rd_->bIsLevelUp)
      .SetFreeGoods(drop.free_goods())
      .SetCallback([order = Ref(this)] {
        // The popup may outlive this object, hence the check.
        if (order) order->OnPopupDone();
      })
      .Build(true);
}

void CastlePropertyOrder::ShowLevelUpRoleDrop() {
  // Empties the slot, so a second call does nothing.
  const std::optional<RoleDropData> package = std::exchange(level_role_drop_data_, std::nullopt);
  if (!package) return;
  show_ = true;
  UUIResourcesGet::Builder()
      .SetRewardItemList(package->roleDrop.items())
      .SetRewardPropertyList(package->roleDrop.properties())
      .SetLevelUp(true)
      .SetCallback([order = Ref(this)] {
        if (order) order->OnPopupDone();
      })
      .Build(false);
}

std::optional<proto::RoleDrop> CastlePropertyOrder::GetLevelUpRoleDropData() {
  std::optional<RoleDropData> package = std::exchange(level_role_drop_data_, std::nullopt);
  if (!package) return std::nullopt;
  return std::move(package->roleDrop);
}

void CastlePropertyOrder::OnPopupDone() { StartCoroutine(*this, Release(Ref(this))); }

Coroutine CastlePropertyOrder::Release(Ref<CastlePropertyOrder> order) {
  co_await NextFrame();
  if (!order) co_return;
  order->show_ = false;
  // Must be cleared along with `show_`, or OnUpdate would show the same package again.
  order->show_rd_.reset();
}

}  // namespace game
