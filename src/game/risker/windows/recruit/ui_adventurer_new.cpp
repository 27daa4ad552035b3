/*
 * Shows one adventurer's figure, header, details and equipment, and steps through a group of them
 * with arrows. Callers enter through SetEntrySource for shop offers, GetNewRisker for summoned
 * ones, or SetRiskerInfo for a single one. These record the source in two flags, and all of them
 * end in SetRiskerData, which redraws every part from riskerData. The flags decide what
 * ChangeNextRisker steps through and whether SetHeader shows the recruit button. Recruit hides
 * this window and hands the offer's index to the recruit window.
 */
#include "game/risker/windows/recruit/ui_adventurer_new.h"

#include <algorithm>

#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/layout/layout.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/windows/warehouse/uui_warehouse_item_tip.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/models/equip_data.h"
#include "game/data/models/item_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/risker/windows/roster/ui_adventurer_list.h"
#include "game/risker/windows/work/ui_assign_risker_impl.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UIAdventurer_New);

namespace {

constexpr Vec3 kFigurePosition{0, -118, -200};
constexpr float kFigureScale = 150;

}  // namespace

void UIAdventurer_New::InitModel() {
  OnClick(back_, SoundID::EClick, [this] { HideWindow(); });
  OnClick(close_, SoundID::EClick, [this] {
    HideWindow();
    // Close also dismisses the adventurer list, while back hides just this window.
    UUIManager::S().TryToHideWindow<UIAdventurerList>();
  });
  OnClick(left_, SoundID::EClick, [this] { ChangeNextRisker(false); });
  OnClick(right_, SoundID::EClick, [this] { ChangeNextRisker(true); });
  OnClick(recruit_, SoundID::ERecruitRisker, [this] { Recruit(); });
  details_ = MakeOwned<AdventurerDetailsPanel>();
  details_->Init(info_,
                 {{"ToggleInfo", "TxetInformation", "PanelInfo"}, {"ToggleDetail", "DetailToggleText", "PanelDetails"}},
                 Root());
  BindTip(occupation_->GetNode().Get<Button>(), true);
  BindTip(right_occupation_->GetNode().Get<Button>(), true);
  BindTip(quality_->GetNode().Get<Button>(), false);
}

// The handler reads riskerData at the tap, not when it is bound, so one binding in InitModel
// serves each adventurer shown later. Without data, or for an adventurer without a profession, the
// tap opens nothing.
void UIAdventurer_New::BindTip(Ref<Button> button, bool profession) {
  OnClick(button, SoundID::EClick, [this, button, profession] {
    if (!riskerData) return;
    UAppliaction& texts = UAppliaction::S();
    auto builder = UUISimpleItemInfo::Builder().SetParent(Root()).SetPosition(button->GetNode(), Vec2(0));
    if (!profession) {
      builder.SetDesc(texts.Item("UI_Risker_Tips_Quality"));
    } else if (const auto job = riskerData->Profession()) {
      builder.SetTitle(texts.Item(job->ProfessionName)).SetDesc(texts.Item(job->ProfessionDesc));
    } else {
      return;
    }
    builder.Build();
  });
}

void UIAdventurer_New::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::HC);
  details_->HideNeed();
}

void UIAdventurer_New::OnHide() {
  UUIAutoGenWindow::OnHide();
  entry_from_shop_ = false;
  UUIManager::S().TryToHideWindow<UUIWarehouseItemTip>();
}

void UIAdventurer_New::SetEntrySource(const std::vector<proto::RiskerInShop>& offers, int32_t index, bool from_shop) {
  riskerDataForShop = offers;
  ShowArrow(offers.size() >= 2);
  // The list and the flags are set before SetShopRiskerByIndex, because SetHeader reads them on
  // the way to decide on the recruit button and the price.
  entry_from_shop_ = from_shop;
  entry_from_summon_ = false;
  back_->GetNode().SetActive(false);
  SetShopRiskerByIndex(index);
  SetEnableScroll();
}

void UIAdventurer_New::GetNewRisker(bool ten, const std::vector<int64_t>& ids, int64_t shown) {
  entry_from_summon_ = true;
  entry_from_shop_ = false;
  // The arrows need a group: a ten-summon with ids 5 and 8 keeps both, while a single summon, or a
  // ten with fewer than two ids, keeps only the one shown.
  riskerDataForSummon = ten && ids.size() >= 2 ? ids : std::vector<int64_t>{shown};
  ShowArrow(riskerDataForSummon.size() >= 2);
  SetRiskerInfo(shown);
  equip_root_->SetActive(true);
  close_->GetNode().SetActive(false);
  // SetRiskerInfo has already measured the content, but equip_root_ was switched on after that and
  // can change its height, so it is measured again.
  SetEnableScroll();
}

void UIAdventurer_New::SetRiskerInfo(const proto::RiskerInfo& info) {
  // Data handed over directly belongs to no group, so both flags drop and the arrows go.
  entry_from_shop_ = entry_from_summon_ = false;
  ShowArrow(false);
  SetRiskerData(MakeShared<RiskerInfoData>(info));
}

// Keeps the source flags, unlike the overload above, so ChangeNextRisker can step through summoned
// ids with it. An id the player's data does not know leaves the window as it was.
void UIAdventurer_New::SetRiskerInfo(int64_t risker_id) {
  if (const Shared<RiskerInfoData> risker = PlayerDataManager::S().GetRiskerInfoById(risker_id)) SetRiskerData(risker);
}

void UIAdventurer_New::ShowArrow(bool show) {
  left_->GetNode().SetActive(show);
  right_->GetNode().SetActive(show);
}

// The offer is found by its own index, which need not be its place in the list.
void UIAdventurer_New::SetShopRiskerByIndex(int32_t index) {
  const auto offer = std::ranges::find(riskerDataForShop, index, &proto::RiskerInShop::index);
  if (offer == riskerDataForShop.end()) return;
  const Shared<RiskerInfoData> risker = MakeShared<RiskerInfoData>(offer->risker_info());
  // The equipment comes in a field of its own beside the adventurer's info and has to be added
  // before SetRiskerData lays out the list.
  risker->AddEquipList(offer->people_equipment_bodys().equipment_infos());
  SetRiskerData(risker);
}

// The pointer leads into riskerDataForShop and holds only until that list is replaced; null when
// no offer has this adventurer.
const proto::RiskerInShop* UIAdventurer_New::OfferOf(int64_t risker_id) const {
  const auto offer = std::ranges::find_if(riskerDataForShop, [risker_id](const proto::RiskerInShop& each) {
    return each.risker_info().risker_id() == risker_id;
  });
  return offer == riskerDataForShop.end() ? nullptr : &*offer;
}

void UIAdventurer_New::ChangeNextRisker(bool next) {
  if (!riskerData) return;
  std::vector<int64_t> ids;
  if (entry_from_shop_) {
    for (const proto::RiskerInShop& offer : riskerDataForShop) ids.push_back(offer.risker_info().risker_id());
  } else if (entry_from_summon_) {
    ids = riskerDataForSummon;
  }
  ShowArrow(ids.size() > 1);
  if (ids.size() < 2) return;
  const auto found = std::ranges::find(ids, riskerData->ID());
  const int size = static_cast<int>(ids.size());
  // An adventurer not in the group counts as the first, so next leads to the second.
  const int at = found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
  // Wraps at both ends. Among three, next from 2 gives 3 % 3 = 0, and back from 0 gives (0 - 1 +
  // 3) % 3 = 2; without adding size the remainder would be -1.
  const int to = next ? (at + 1) % size : (at - 1 + size) % size;
  const int64_t id = ids[static_cast<size_t>(to)];
  // Summoned adventurers are looked up by id in the player's data; a shop offer is built from its
  // own message instead.
  if (!entry_from_shop_) return SetRiskerInfo(id);
  if (const proto::RiskerInShop* offer = OfferOf(id)) SetShopRiskerByIndex(offer->index());
}

void UIAdventurer_New::SetRiskerData(const Shared<RiskerInfoData>& risker) {
  if (!risker) return;
  riskerData = risker;
  // riskerData is stored first because the three setters without an argument read it and do not
  // test for null.
  SetRiskerModel();
  SetHeader();
  details_->SetRiskerData(risker);
  SetEquipList();
  SetEnableScroll();
}

void UIAdventurer_New::SetRiskerModel() {
  // The same adventurer keeps the standing figure, so a refresh does not rebuild it. If the last
  // build gave none, character is null and the build is tried again.
  if (oldRiskerId == riskerData->ID() && character) return;
  if (character) character->GetNode().Destroy();
  character = AvatarManager::S().GAvatarUI(riskerData, figure_, kFigurePosition, FromEuler({4, 180, 0}),
                                           Vec3(kFigureScale), "UI");
  if (character) character->WeaponVisible(true);
  oldRiskerId = riskerData->ID();
}

void UIAdventurer_New::SetHeader() {
  const RiskerInfoData& risker = *riskerData;
  SetWord(occupation_text_, "UI_Risker_Job_" + std::to_string(static_cast<int>(risker.Info().risker_job())));
  if (const auto profession = risker.Profession()) {
    UITools::SetRiskerProfession(occupation_, profession);
    UITools::SetRiskerProfession(right_occupation_, profession);
    SetWord(profession_name_, profession->ProfessionName);
  } else {
    SetText(profession_name_, "");
  }
  // The sound plays only when the same adventurer comes back at a higher level, say 4 and then 5.
  // The first showing and a step to another adventurer stay silent.
  if (oldriskerData && oldriskerData->ID() == risker.ID() && oldriskerData->Level() < risker.Level()) {
    AudioMgr::S().PlaySound(SoundID::ERiskerLevelup);
  }
  // A separate object made from the info, not the shared riskerData, which would be compared with
  // itself at the next refresh and never show a rise.
  oldriskerData = MakeShared<RiskerInfoData>(risker.Info());
  SetText(power_, std::to_string(risker.Power()));
  SetText(level_, std::to_string(risker.Level()));
  SetText(name_, risker.Name);
  ShowQuality(quality_, risker, /*big=*/true);
  // The list of offers outlives the visit from the shop, so the flag is tested as well; otherwise
  // an old offer with the same id could bring the recruit button back.
  const proto::RiskerInShop* offer = entry_from_shop_ ? OfferOf(risker.ID()) : nullptr;
  recruit_->GetNode().SetActive(offer != nullptr);
  new_tips_->SetActive(offer != nullptr);
  occupation_->GetNode().Parent()->SetActive(true);
  if (offer && !offer->prices().empty()) {
    SetText(money_, std::to_string(offer->prices(0).num()));
    UITools::SetItemIcon(money_icon_, offer->prices(0).type(), 0.5f);
  }
}

void UIAdventurer_New::SetEquipList() {
  const std::vector<Shared<EquipData>>& worn = riskerData->Equip();
  std::vector<Shared<EquipData>> pieces;
  // Empty slots and pieces without EquipInfo are dropped here, since SetItemData reads that info
  // unchecked. The numbers run over what is left: slots of null, A, B give A 0 and B 1.
  for (const Shared<EquipData>& piece : worn) {
    if (piece && piece->EquipInfo) pieces.push_back(piece);
  }
  int32_t index = 0;
  equips_.Show(pieces, [&index](EquipRow& row, const Shared<EquipData>& piece) { row.SetItemData(piece, index++); });
}

void UIAdventurer_New::SetEnableScroll() {
  const Ref<Node> holder = equip_root_ ? Ref<Node>(equip_root_.get()) : Ref<Node>(info_.get());
  const Ref<ScrollView> scroll = holder ? holder->GetInParents<ScrollView>() : nullptr;
  if (!scroll || !scroll->Content()) return;
  // The height is only right after a layout pass, and rows may just have changed, so the pass is
  // forced before the comparison. Content no taller than the threshold stays fixed.
  RebuildLayoutNow(scroll->Content()->GetNode());
  scroll->vertical = scroll->Content()->Height() > ScrollRectScrollThreshold;
}

void UIAdventurer_New::Recruit() {
  if (!riskerData) return;
  const proto::RiskerInShop* offer = OfferOf(riskerData->ID());
  if (!offer) return;
  // Copied out before the window hides, so that nothing after this relies on the pointer into the
  // offers.
  const int32_t index = offer->index();
  HideWindow();
  if (const Ref<UIRecruitRisker> shop = UUIManager::S().GetUIWindow<UIRecruitRisker>()) {
    shop->RecruitOneRiskerFromAdventurer(index);
  }
}

void UIAdventurer_New::EquipRow::OnCreate() {
  OnClick(button, [this] {
    // Read at the tap, so the row answers for the piece SetItemData stored last.
    if (!equipData || !equipData->EquipInfo) return;
    const Ref<UUIWarehouseItemTip> tip = UUIManager::S().TryToCreateWindow<UUIWarehouseItemTip>();
    if (!tip) return;
    tip->SetItem(MakeShared<ItemData>(itemData), WarehouseTipType::EExternal);
    tip->ShowAsDialog(/*auto_close=*/true);
    if (const Ref<UiRect> rect = picture->GetNode().Get<UiRect>()) tip->StandClearOf(rect->ScreenBox());
  });
}

void UIAdventurer_New::EquipRow::SetItemData(const Shared<EquipData>& piece, int32_t index) {
  equipData = piece;
  indexNum = index;
  const proto::EquipmentInfo& info = *piece->EquipInfo;
  // Started afresh so nothing of the former piece stays. The tip takes an item, not a piece of
  // equipment, so the piece is wrapped as one item with its own id, its config id as type and the
  // full info inside.
  itemData = proto::Item();
  itemData.set_id(info.equipment_id());
  itemData.set_type(info.config_id());
  itemData.set_num(1);
  *itemData.mutable_equipment_info() = info;
  empty->SetActive(false);
  UITools::SetItemQuality2(quality, info.config_id());
  UITools::SetItemIcon(picture, info.config_id());
}

}  // namespace game
