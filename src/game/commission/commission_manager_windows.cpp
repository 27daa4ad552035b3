// The store opens the commission list, and asks for the latest commissions as it does.
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/ui_commission_main.h"
#include "game/commission/windows/ui_order_commission.h"
#include "game/core/app/u_appliaction.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

void CommissionManager::OpenCommission() {
  UUIManager::S().TryToCreateWindow<UICommissionMain>()->ShowAsNavigationWindow();
  QueryForList();
}

void CommissionManager::OpenCommission(int32_t config_id, proto::CommissionType type) {
  const auto commission = GetCommission(config_id, type);
  if (!commission) return LogError("Commission :{} no found by configID", config_id);
  const Ref<UICommissionMain> list = UUIManager::S().TryToCreateWindow<UICommissionMain>();
  commission->Page() == 1 ? list->OpenTribe(commission->TribeID()) : list->OpenCity(commission->TribeID());
  list->ShowAsNavigationWindow();
  QueryForList();
}

void CommissionManager::OpenOrderCommission() {
  UUIManager::S().TryToCreateWindow<UIOrderCommission>()->ShowAsNavigationWindow();
  QueryForList();
}

void CommissionManager::QueryForList() {
  QueryCommissions(proto::GET_NONE, [] {
    if (S().Commissions().empty()) {
      UUITipDrawer::S().ShowNotifyWord("UI_COMMISSION_Tips_NoCommission");
    }
  });
}

}  // namespace game
