// The store opens the commission list, and asks for the latest commissions as it does.
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/orders/ui_order_commission.h"
#include "game/commission/windows/ui_commission_main.h"
#include "game/core/app/u_appliaction.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

void CommissionManager::OpenCommission() {
  const Ref<UICommissionMain> list = UUIManager::S().TryToCreateWindow<UICommissionMain>();
  list->ShowAsNavigationWindow();
  QueryForList(list);
}

void CommissionManager::OpenCommission(int32_t config_id, proto::CommissionType type) {
  const auto commission = GetCommission(config_id, type);
  if (!commission) return LogError("Commission :{} no found by configID", config_id);
  const Ref<UICommissionMain> list = UUIManager::S().TryToCreateWindow<UICommissionMain>();
  commission->Page() == 1 ? list->OpenTribe(commission->TribeID()) : list->OpenCity(commission->TribeID());
  list->ShowAsNavigationWindow();
  QueryForList(list);
}

void CommissionManager::OpenOrderCommission() {
  const Ref<UIOrderCommission> board = UUIManager::S().TryToCreateWindow<UIOrderCommission>();
  board->ShowAsNavigationWindow();
  QueryForList(board);
}

// The notice tells of the list, so it goes when the list does.
void CommissionManager::QueryForList(Ref<UUIWindow> list) {
  QueryCommissions(proto::GET_NONE, [list] {
    if (list && S().Commissions().empty()) UUITipDrawer::S().ShowNotifyWord("UI_COMMISSION_Tips_NoCommission", list);
  });
}

}  // namespace game
