/*
 * Turns presses on two head tips into the next step for a building or for the city. SetData keeps
 * the building's record and picks the look by its level; when a press is released, level 0 leads
 * to the repair offer and other levels to the upgrade window. The star needs no record and opens
 * the promotion window straight from its handler.
 */
#include "game/castle/tips/building_head_tips.h"

#include "game/castle/gates/castle_gate.h"
#include "game/castle/windows/city/ui_association_leveup.h"
#include "game/castle/windows/ui_building_up_grade_new.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/ui/input/gestures.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

REGISTER_TIP(UUILevelUp, "UUILevelUp");
REGISTER_TIP(UUITipCityLevelUpStar, "UUICityLevelUpStar");

void UUILevelUp::InitModel() {
  OnMousePressClick(*this, root_, [this](ClickState state) { OnPress(state); });
}

void UUILevelUp::SetData(const Shared<BuildingInfoData>& data) {
  data_ = data;
  // The record is stored before this test, so a press uses the newest one even when the level, and
  // with it the look, stays the same.
  if (!data || data->Level() == level_) return;
  level_ = data->Level();
  ActiveSelfObject(item_icon_, level_ > 0);
  ActiveSelfObject(repair_, level_ == 0);
}

void UUILevelUp::OnPress(ClickState state) {
  AudioMgr::S().PlaySound(SoundID::EClick);
  if (state != ClickState::EClickUp || !data_) return;
  if (data_->Level() == 0) return OfferRepair();
  UIBuildingUpGradeNew::Open(data_);
}

void UUILevelUp::OfferRepair() const {
  PlayerDataManager& store = PlayerDataManager::S();
  const Ptr<const row::BuildingCost> cost = store.GetBuildingCost(data_->Config()->ID, 0);
  // Without a cost row, or with fewer than one such building allowed at this role level, the press
  // ends without an offer.
  if (!cost || ConfigMgrHelp::BuildingCanNumber(data_->Config()->ID, store.RoleLevel()) < 1) return;
  const std::vector<proto::Item> items = ConfigMgrHelp::GetItemList(cost->MaterialIDs, cost->MaterialNums);
  if (items.empty() || data_->Level() != 0) return;
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) gate->OfferRepair(*data_, items);
}

void UUITipCityLevelUpStar::InitModel() {
  OnMousePressClick(*this, item_icon_, [](ClickState state) {
    if (state == ClickState::EClickUp) UIAssociationLeveup::Open();
  });
}

}  // namespace game
