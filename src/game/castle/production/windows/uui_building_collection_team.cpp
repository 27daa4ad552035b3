// The team panel of the mine's window: adventurers are dragged from the list into the slots and sent off together.
#include <array>

#include "engine/canvas/controls/scroll_view.h"
#include "engine/platform/screen.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/production/windows/earning_feedback.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/production/windows/uui_building_collection.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/professions.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/mineral_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"
#include "game/ui/ui_utils.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"

namespace game {
namespace {

constexpr float kCountUpSeconds = 0.7f;
constexpr float kDepartureSeconds = 1.6f;
constexpr float kGrowSeconds = 0.35f, kCheerSeconds = 2, kTurnSeconds = 0.16f;
// The walk waits for the growth, the cheer and the turn: 0.35 + 2 + 0.16 = 2.51 seconds. With the
// 1.6 seconds of walking, the window gets its minerals back 4.11 seconds after the start.
constexpr float kDepartureDelay = kGrowSeconds + kCheerSeconds + kTurnSeconds;
constexpr float kDepartureGrowth = 1.2f;
// Of the cheer's time: how long the cheer lasts, and then how much longer the words stay.
constexpr float kCheerShare = 0.6f, kWordsShare = 0.3f;
constexpr float kRunSpeed = 5;
// Of the team's width, so that it walks off within the window.
constexpr float kDepartureWay = 0.3f;
constexpr Vec3 kFacingRoad{0, 90, 0};
constexpr float kCopyDepth = -2000;
// A share of the screen's height.
constexpr float kCopyAboveTheFinger = 0.1f;
constexpr float kTipsDepth = -600;
// Where the adventurer's tip stands, from the top of the portrait, in pixels.
constexpr Vec2 kTipsAbove{0, 12};
// A candidate stands low enough in its card that the ribbon of the best choice, on the card's top edge, leaves its
// face free.
constexpr Vec3 kSlotFigure{0, -36, -100}, kListFigure{0, -80, -100}, kFacingUs{0, 180, 0};
constexpr float kSlotScale = 48, kListScale = 48;

bool SuitsProfession(const RiskerInfoData& risker, int32_t required) {
  return IsProfessionWithin(*ExcelToJSONConfigManager::Current(), risker.Info().risker_race(), risker.Info().career(),
                            required);
}

// Nothing is bought here: the action is handed to the confirm window and runs from its button. If
// that window can't be created, the request to buy is dropped without a word.
void ConfirmBuySlot(int32_t diamonds, UIAction buy) {
  const Ref<UUIAssetNotEnoughTip> confirm = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
  if (!confirm) return;
  confirm->SureUseDiamond(diamonds, "UI_Produce_Buy_Slot_Title", "UI_Produce_Buy_Slot")
      .SetBtnSureCallback(std::move(buy), diamonds)
      .ShowAsConfirm(true);
}

}  // namespace

// The slots are emptied before the count falls to zero, as the loop would find no rows afterwards.
// risker_ids_ is left alone; GoToDetailPanel clears it when it composes a team anew.
void UUIBuildingCollection::ClearRiskerTeam() {
  for (SlotRow& slot : slots_) slot.ClearRisker();
  slots_.SetCount(0);
}

// Built anew for the selected mineral; an idle mine composes a team, a busy one shows the team at work.
void UUIBuildingCollection::GoToDetailPanel() {
  const auto building = Building();
  const auto collect = CollectRow(building);
  // Without a building, its collect row or a selected mineral the panel stays as it was. The code
  // below relies on all three and doesn't check them again.
  if (!building || !collect || !current_) return;
  const row::MineralPoint& point = *current_->Data;
  const proto::BuildingInfo& info = building->Info();
  PlayerDataManager& store = PlayerDataManager::S();
  SetWord(detail_produce_, "UI_COLLECT_PRODUCE_VALUE", ItemLocalName(point.MineralID));
  UITools::SetItemSprite(detail_icon_, point.MineralID);
  SetText(detail_num_, std::to_string(current_->GetProduceNum() + collect->AdditionValue));
  profession_line_->SetActive(point.CarreId != kAnyProfession);
  if (const auto job = FindRow<row::PeopleProfession>(point.CarreId)) {
    UITools::SetRiskerProfession(job_image_, job);
    SetWord(job_name_, job->ProfessionName);
  }
  const auto ability = static_cast<proto::RiskerPropertyType>(point.Ability);
  // A mineral id other than zero means the mine is at work. Its slots are filled from the
  // building's own record and marked as not draggable, so their remove button does nothing, and
  // the return comes before the candidates are touched.
  if (info.mineral_id() != 0) {
    bottom_->SetActive(false);
    start_->GetNode().SetActive(false);
    const std::vector<int64_t> team(info.mineral_risker_ids().begin(), info.mineral_risker_ids().end());
    const int64_t extra = store.GetCollectValue(team, collect, point.ID).workers;
    SetText(detail_extra_, fmt::format(" + {}", extra));
    slots_.SetCount(static_cast<int>(team.size()));
    for (size_t i = 0; i < team.size(); ++i) {
      SlotRow& slot = slots_[static_cast<int>(i)];
      slot.window = Ref(this);
      slot.SetRiskerInfo(team[i], point.MineralID, store.GetRiskerCollectValue(team[i], collect, point.ID), false);
    }
    return;
  }
  SetText(detail_extra_, "");
  bottom_->SetActive(true);
  start_->GetNode().SetActive(true);
  list_clip_ = Vec4(0);
  std::vector<int64_t> keep;
  // The team is read from the slots before they are rebuilt. Empty slots go in as 0 to hold their
  // place: slots with 7, 0 and 9 give {7, 0, 9}, and BuildSlots puts 9 back into the third slot.
  // The slot for sale is left out.
  for (const SlotRow& slot : slots_) {
    if (!slot.is_add && slot.CurRiskerId >= 0) keep.push_back(slot.CurRiskerId);
  }
  // PlaceIn adds every kept adventurer again, so the old ids have to go first. Otherwise each
  // would be in the team twice, and would be counted and sent twice.
  risker_ids_.clear();

  RiskerList list = store.AllLifeRisker();
  // Unsuited adventurers are dropped before sorting, so they get no card, and RowOf finds nothing
  // for them later.
  std::erase_if(list, [&](const auto& risker) { return !SuitsProfession(*risker, point.CarreId); });
  std::ranges::stable_sort(
      list, [&](const auto& a, const auto& b) { return SortRiskerInfoMethodByStatus(*a, *b, point.Ability) < 0; });
  const Shared<RiskerInfoData> recommended = GetRecommandRisker(list, point.Ability);
  // When nobody free is good at the ability, an empty entry goes to the front and becomes the card
  // that offers recruiting. A list of five then fills six cards.
  if (!recommended) list.insert(list.begin(), nullptr);
  riskers_.SetCount(static_cast<int>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) {
    RiskerRow& row = riskers_[static_cast<int>(i)];
    row.window = Ref(this);
    // This runs for the empty entry too, before it is skipped, because it also clears the
    // adventurer that the card may still hold from an earlier list.
    row.SetInfoVisible(bool(list[i]));
    if (!list[i]) continue;
    row.SetRiskerInfo(list[i], point.MineralID, store.GetRiskerCollectValue(list[i]->ID(), collect, point.ID), ability);
    row.SetRecommandIcon(list[i] == recommended);
  }
  // The cards have to be ready before the slots: PlaceIn looks up the adventurer's card to mark it
  // as chosen, and SetRiskerInfo on a card takes that mark away.
  BuildSlots(*collect, keep);
}

// The team's slots, those already filled as they were, and the slot to buy while more can be bought.
void UUIBuildingCollection::BuildSlots(const row::BuildingCollect& collect, const std::vector<int64_t>& keep) {
  const auto building = Building();
  const int32_t bought = building->Info().open_line();
  const auto prices = FindRow<row::ProductSlotsCost>(
      [&](const row::ProductSlotsCost& each) { return each.SlotCostID == collect.SlotCostID; });
  const bool can_buy = prices && bought < prices->WholeNum;
  // With 2 slots from the start, 1 bought and a WholeNum of 3, one more can be bought, so the
  // count is 2 + 1 + 1 = 4 and index 3 is the slot for sale. Once 3 are bought, or without a price
  // row, that extra slot is gone.
  const int count = collect.OriginAssignSlot + bought + (can_buy ? 1 : 0);
  slots_.SetCount(count);
  for (int i = 0; i < count; ++i) {
    SlotRow& slot = slots_[i];
    slot.window = Ref(this);
    slot.ClearRisker();
    if (i < static_cast<int>(keep.size()) && keep[i] != 0) {
      PlaceIn(slot, PlayerDataManager::S().GetRiskerInfoById(keep[i]));
    } else if (can_buy && i == count - 1) {
      proto::C2S_QueryOpenProductionLineCost request;
      request.set_building_id(building_id_);
      // The price comes from the server, so the slot turns into one for sale only with the answer.
      // The index is captured instead of the slot and checked again, since the window may be
      // closed or the slots rebuilt with a smaller count by then.
      Call(request, [window = Ref(this), i](const proto::S2C_QueryOpenProductionLineCost& reply) {
        if (IsOk(reply.code()) && window && i < window->slots_.Count())
          window->slots_[i].SetPurchase(reply.item_count());
      });
    }
  }
  ShowTeamBonus();
}

// The upgrade check comes before the question, so the player isn't asked to confirm a purchase
// that would be refused. The request leaves only from the confirm window's callback.
void UUIBuildingCollection::AddSolt(int32_t cost) {
  if (RefusedWhileUpgrading()) return;
  ConfirmBuySlot(cost, [window = Ref(this)] {
    if (window) window->ReqBuyAssignLine();
  });
}

void UUIBuildingCollection::ReqBuyAssignLine() {
  proto::C2S_AddProductionLine request;
  request.set_building_id(building_id_);
  Call(request, [window = Ref(this)](const proto::S2C_AddProductionLine& reply) {
    if (!IsOk(reply.code())) return;
    UUITipDrawer::S().ShowNotifyWord("UI_COLLECT_GET_NEW_ASSIGN");
    // Building the panel again is what makes the new slot appear, as BuildSlots reads the number
    // of bought lines from the building. The team chosen so far survives through the ids gathered
    // from the slots.
    if (window) window->GoToDetailPanel();
  });
}

// Those good at the mineral's ability first, the free before the busy, then the more able.
int UUIBuildingCollection::SortRiskerInfoMethodByStatus(const RiskerInfoData& a, const RiskerInfoData& b,
                                                        int32_t ability) {
  // The smaller tuple comes first, so the ability's value is negated. A free specialist with 40
  // gives (0, 0, -40) and stands before a busy specialist with 90, (0, 1, -90), who still stands
  // before a free adventurer with 99 and another talent, (1, 0, -99).
  const auto rank = [&](const RiskerInfoData& risker) {
    const auto type = static_cast<proto::RiskerPropertyType>(ability);
    return std::tuple(risker.GoodProperty() == ability ? 0 : 1, risker.CanTakeWork() ? 0 : 1, -risker.Item(type));
  };
  const auto left = rank(a), right = rank(b);
  return left < right ? -1 : (right < left ? 1 : 0);
}

// Only a free adventurer whose good property is the mineral's ability qualifies, so the result can
// be null even when the list is not empty. On equal values the earlier one stays, because only a
// greater value replaces it.
Shared<RiskerInfoData> UUIBuildingCollection::GetRecommandRisker(const RiskerList& list, int32_t ability) {
  Shared<RiskerInfoData> best;
  const auto type = static_cast<proto::RiskerPropertyType>(ability);
  for (const auto& risker : list) {
    if (!risker || !risker->CanTakeWork() || risker->GoodProperty() != ability) continue;
    if (!best || risker->Item(type) > best->Item(type)) best = risker;
  }
  return best;
}

void UUIBuildingCollection::InitLastCollectPlayers() {
  int placed = 0;
  for (const int64_t id : PlayerDataManager::S().GetCollectPlayersAndBuildingID(building_id_)) {
    const auto risker = PlayerDataManager::S().GetRiskerInfoById(id);
    // Members of the last team who are unknown, busy or without a card in the present list are
    // passed over. The check reads the cards, so GoToDetailPanel has to have filled the list
    // before this runs.
    if (!risker || !risker->CanTakeWork() || !RowOf(id)) continue;
    InitOneCollectPlayers(id);
    ++placed;
  }
  last_team_->SetActive(placed > 0);
  ShowTeamBonus();
}

// Takes the first slot that is empty and not for sale. When there is none, the adventurer is
// simply not placed.
void UUIBuildingCollection::InitOneCollectPlayers(int64_t id) {
  for (SlotRow& slot : slots_) {
    if (slot.CurRiskerId != 0 || slot.is_add) continue;
    PlaceIn(slot, PlayerDataManager::S().GetRiskerInfoById(id));
    return;
  }
}

UUIBuildingCollection::RiskerRow* UUIBuildingCollection::RowOf(int64_t risker_id) {
  for (RiskerRow& row : riskers_) {
    // The recruiting card holds no adventurer, so the pointer is tested before its id is read.
    // Callers have to expect null for an id without a card.
    if (row.RiskerData && row.RiskerData->ID() == risker_id) return &row;
  }
  return nullptr;
}

// Keeps three things in step: the id in risker_ids_, the mark on the card and the contents of the
// slot. It neither looks for duplicates nor removes whoever stood in the slot; DragCharacterEnd
// does both before calling it.
void UUIBuildingCollection::PlaceIn(SlotRow& slot, const Shared<RiskerInfoData>& risker) {
  if (!risker || !current_) return;
  risker_ids_.push_back(risker->ID());
  if (RiskerRow* row = RowOf(risker->ID())) row->DragOK(true);
  const int64_t value =
      PlayerDataManager::S().GetRiskerCollectValue(risker->ID(), CollectRow(Building()), current_->Data->ID);
  slot.SetRiskerInfo(risker->ID(), current_->Data->MineralID, value, true);
}

// A drop on a slot takes its place; anywhere else it takes the first empty slot.
void UUIBuildingCollection::DragCharacterEnd(const Shared<RiskerInfoData>& risker, const PointerEvent& event) {
  if (!current_ || !risker) return;
  const int32_t required = current_->Data->CarreId;
  if (!SuitsProfession(*risker, required)) {
    const auto job = FindRow<row::PeopleProfession>(required);
    UUITipDrawer::S().ShowNotify(UAppliaction::S().FormatWord(
        "UI_COLLECT_Profession_ERROR", job ? UAppliaction::S().Item(job->ProfessionName) : std::string()));
    return;
  }
  // An adventurer already in the team can't be placed a second time; such a drop changes nothing.
  if (std::ranges::find(risker_ids_, risker->ID()) != risker_ids_.end()) return;
  SlotRow* target = nullptr;
  for (SlotRow& slot : slots_) {
    if (slot.PosInRiskerArea(event)) target = &slot;
  }
  if (target) {
    // The one being replaced leaves the team and gets a usable card back before PlaceIn writes
    // over the slot's id. After that the slot no longer tells who stood there.
    if (const int64_t replaced = target->CurRiskerId; replaced != 0) {
      std::erase(risker_ids_, replaced);
      if (RiskerRow* row = RowOf(replaced)) row->DragOK(false);
    }
    last_team_->SetActive(false);
  } else {
    for (SlotRow& slot : slots_) {
      if (slot.CurRiskerId == 0 && !slot.is_add) {
        target = &slot;
        break;
      }
    }
  }
  // With a full team and a drop outside the slots there is no target, so the adventurer stays in
  // the list and neither sound nor count starts.
  if (!target) return;
  PlaceIn(*target, risker);
  PlayShowAni();
  ShowTeamBonus();
}

// The id is taken by value, which matters because the caller passes the slot's own CurRiskerId and
// that slot is cleared in the loop. An id outside the team changes nothing.
void UUIBuildingCollection::OnRemoveRisker(int64_t id) {
  if (std::ranges::find(risker_ids_, id) == risker_ids_.end()) return;
  std::erase(risker_ids_, id);
  if (RiskerRow* row = RowOf(id)) row->DragOK(false);
  for (SlotRow& slot : slots_) {
    if (slot.CurRiskerId == id) slot.ClearRisker();
  }
  PlayShowAni();
  ShowTeamBonus();
}

void UUIBuildingCollection::ShowTeamBonus() {
  if (!current_) return;
  const int64_t extra =
      PlayerDataManager::S().GetCollectValue(risker_ids_, CollectRow(Building()), current_->Data->ID).workers;
  // A count still running from the previous change would go on writing its old numbers over the
  // new ones, so it is stopped even when the new bonus is zero and the text is just emptied.
  count_up_.Kill();
  if (extra == 0) return SetText(detail_extra_, "");
  count_up_ = TweenNumber(*this, int64_t{0}, extra, kCountUpSeconds,
                          [this](int64_t shown) { SetText(detail_extra_, fmt::format("+{}", shown)); });
}

// Who the adventurer is, how able at the mineral's work, and what they are doing now.
void UUIBuildingCollection::ShowRiskerListTips(const Shared<RiskerInfoData>& risker, Vec3 position, bool show) {
  // The same call hides the tip: OnDrag passes no adventurer and false, and the function returns
  // before anything is read from them.
  tips_->GetNode().SetActive(show && risker && current_);
  if (!show || !risker || !current_) return;
  const auto ability = static_cast<proto::RiskerPropertyType>(current_->Data->Ability);
  SetText(tips_name_, risker->Name);
  SetText(tips_assign_name_, ConfigMgrHelp::GetRiskerPropertyName(ability));
  SetText(tips_assign_info_, std::to_string(risker->Item(ability)));
  UITools::SetRiskerProperty(tips_assign_icon_, ability);
  SetWord(tips_state_title_, "UI_ASSIGN_ZHUANGTAI");
  SetText(tips_state_, UAppliaction::S().Item(risker->GetRiskerStateName()));
  tips_state_icon_->GetNode().SetActive(!risker->IsFree());
  tips_state_icon_->LoadSprite(risker->IsCommission() ? "🗺️" : "🔨");
  // Beside the card, where the hint above the cards would be covered.
  Box2 card{Vec2(position), Vec2(position)};
  for (const RiskerRow& row : riskers_) {
    if (row.RiskerData == risker) card = row.Rect()->ScreenBox();
  }
  UIUtils::PlaceCardTip(*tips_, card, Vec2(position) + kTipsAbove, std::array{drag_hint_->ScreenBox()});
  SetLocalPosZ(tips_->GetNode(), kTipsDepth);
}

// The cheer of setting off, while the window is still there to hear it.
Coroutine UUIBuildingCollection::PlayGoSound(Ref<UUIBuildingCollection> window, float delay) {
  co_await Seconds(delay);
  if (window && window->IsVisable()) AudioMgr::S().PlaySound(SoundID::S_Commission_RiskerGo);
}

// Returns true when the action must stop, after telling the player why. Any status other than
// DEFAULT refuses; a building that can't be found does not, so callers can't take false as proof
// that there is one.
bool UUIBuildingCollection::RefusedWhileUpgrading() const {
  const Shared<BuildingInfoData> mine = Building();
  if (!mine || mine->GetBuildingStatus() == proto::DEFAULT) return false;
  UUITipDrawer::S().ShowNotifyWord("UI_BuildingFunction_Upgrading");
  return true;
}

void UUIBuildingCollection::StartCollect() {
  if (risker_ids_.empty()) {
    return UUITipDrawer::S().ShowNotifyWord("UI_COLLECT_NORISKER_TIPS");
  }
  if (!current_) return;
  if (RefusedWhileUpgrading()) return;
  proto::C2S_AssignProductionMineral request;
  request.set_building_id(building_id_);
  request.set_mineral_id(current_->Data->ID);
  for (const int64_t id : risker_ids_) request.add_risker_ids(id);
  // The answer needs the team as it was sent, while risker_ids_ can change in the meantime and is
  // cleared when the departure ends. The copy is stored as the building's last team even if the
  // window has been closed; only the animation needs the window.
  const std::vector<int64_t> team = risker_ids_;
  // A second tap before the answer, also one after a lost connection came back, sends no second team.
  CallOnce(building_id_, request,
           [window = Ref(this), building_id = building_id_, team](const proto::S2C_AssignProductionMineral& reply) {
             if (!IsOk(reply.code())) return;
             PlayerDataManager::S().SetCollectPlayersAndBuildingID(building_id, team);
             if (window) window->playStartAni();
           });
}

// The row is chosen by how many slots are still free. With 2 slots from the start, 1 bought and 2
// adventurers placed, 2 + 1 - 2 = 1, so the row with RemainSolt 1 is taken. If no row matches, the
// second search accepts any row.
Ptr<const row::CollectShow> UUIBuildingCollection::GetShowData() const {
  const auto building = Building();
  const auto collect = CollectRow(building);
  const int64_t free_slots =
      collect ? collect->OriginAssignSlot + building->Info().open_line() - std::ssize(risker_ids_) : 0;
  if (const auto matching =
          FindRow<row::CollectShow>([&](const row::CollectShow& show) { return show.RemainSolt == free_slots; })) {
    return matching;
  }
  return FindRow<row::CollectShow>([](const row::CollectShow&) { return true; });
}

void UUIBuildingCollection::PlayShowAni() {
  AudioMgr::S().PlaySound(SoundID::CollectionDragRisker);
  const auto show = GetShowData();
  if (!show) return;
  for (SlotRow& slot : slots_) {
    if (!slot._character) continue;
    // The animation is drawn anew for each figure, so members of the team can react differently to
    // the same change. Slots without a figure are skipped.
    std::string anim = ConfigMgrHelp::GetShowAnim(show->AssignCollectAnimation, show->AssignCollectAnimationWeight);
    if (!anim.empty()) StartCoroutine(*this, DoTrigger(slot._character, std::move(anim)));
  }
}

// A figure made in this frame has no animator running yet.
Coroutine UUIBuildingCollection::DoTrigger(Ref<AvatarUI> figure, std::string name) {
  co_await NextFrame();
  if (figure) figure->SetTrigger(name);
}

void UUIBuildingCollection::PlayShowAnim(SlotRow& slot, float delay, const row::CollectShow& show) {
  if (!slot._character) return;
  const std::string anim = ConfigMgrHelp::GetShowAnim(show.StartCollectAnimation, show.StartCollectAnimationWeight);
  if (!anim.empty()) slot._character->SetTrigger(anim);
  const int32_t talk_id = ConfigMgrHelp::GetShowTalkId(show.BehaviorTalkID, show.BehaviorTalkWeight);
  const auto risker = PlayerDataManager::S().GetRiskerInfoById(slot.CurRiskerId);
  // The talk id has to be above zero and its text not empty before the bubble opens; otherwise the
  // figure cheers without words.
  const std::string words = talk_id > 0 ? ConfigMgrHelp::GetBehaviorTalkStr(talk_id, risker) : std::string();
  if (!words.empty()) {
    SetText(slot.talk_text, words);
    slot.talk->SetActive(true);
  }
  StartCoroutine(*this, DoDelayAnim(slot._character, Ref<Node>(slot.talk), delay));
}

// The cheer ends before the team turns to the road, and the words a little after.
Coroutine UUIBuildingCollection::DoDelayAnim(Ref<AvatarUI> figure, Ref<Node> talk, float delay) {
  // For a cheer of 2 seconds the figure goes idle after 1.2 and the words vanish 0.6 later, at
  // 1.8, just before the turn. Both references are tested after the waits because the slot may
  // have been refilled and its figure destroyed.
  co_await Seconds(delay * kCheerShare);
  if (figure) figure->SetTrigger("Ani_Idle");
  co_await Seconds(delay * kWordsShare);
  if (talk) talk->SetActive(false);
}

// The team walks off to the right, and the window goes back to the minerals.
void UUIBuildingCollection::playStartAni() {
  // The way back and the close button stay locked until the walk's OnComplete frees them, so the
  // player can't leave the panel by them in the middle of the departure.
  back_->SetInteractable(false);
  close_->SetInteractable(false);
  bottom_->SetActive(false);
  start_->GetNode().SetActive(false);
  // Each gatherer grows a little, then turns to the road, and the team walks off.
  const auto show = GetShowData();
  for (int i = 0; i < slots_.Count(); ++i) {
    SlotRow& slot = slots_[i];
    // Empty slots and the one for sale have nobody to walk off, so they are hidden and don't
    // travel along with the team.
    if (!slot._character) {
      slot.Root()->SetActive(false);
      continue;
    }
    Node& figure = slot._character->GetNode();
    slot._character->SetTrigger("Ani_Idle");
    // The growth is relative to the present scale: a figure made at 48 ends at 57.6. The callback
    // runs later, so it keeps the index and checks it against the count again.
    TweenScale(figure, figure.LocalScale() * kDepartureGrowth, kGrowSeconds).OnComplete([this, i, show] {
      if (show && i < slots_.Count()) PlayShowAnim(slots_[i], kCheerSeconds, *show);
    });
    // The turn starts after 0.35 + 2 = 2.35 seconds and takes 0.16, so it ends just as the team
    // begins to move at 2.51.
    TweenLocalRotation(figure, kFacingRoad, kTurnSeconds).SetDelay(kGrowSeconds + kCheerSeconds);
  }
  StartCoroutine(*this, PlayGoSound(Ref(this), kGrowSeconds));
  // The whole team panel moves, not the single figures: a width of 600 carries it 180 to the
  // right. The figures get their running speed only in OnStart, or they would run on the spot
  // during the delay.
  TweenAnchoredPosition(*team_, Axis::kX, team_->AnchoredPosition().x + team_->Width() * kDepartureWay,
                        kDepartureSeconds)
      .SetDelay(kDepartureDelay)
      .OnStart([this] {
        for (SlotRow& slot : slots_) {
          if (slot._character) slot._character->SetFloat("Speed", kRunSpeed);
        }
        if (IsVisable()) AudioMgr::S().PlaySound(SoundID::S_Commission_RiskerRun);
      })
      .OnComplete([this, home = team_->AnchoredPosition()] {
        risker_ids_.clear();
        team_->SetAnchoredPosition(home);
        back_->SetInteractable(true);
        close_->SetInteractable(true);
        ShowBasePanel();
      });
}

// The handlers are bound once, but a slot changes its role later, so each click asks for the
// present state: removing needs a draggable adventurer, buying needs a slot for sale.
void UUIBuildingCollection::SlotRow::OnCreate() {
  OnClick(remove, [this] {
    if (window && can_drag && CurRiskerId != 0) window->OnRemoveRisker(CurRiskerId);
  });
  OnClick(buy, [this] {
    if (window && is_add) window->AddSolt(add_cost);
  });
}

void UUIBuildingCollection::SlotRow::SetPurchase(int32_t cost) {
  // This flag keeps the slot out of drops, out of the search for an empty slot and out of the kept
  // team. SetRiskerInfo takes it back.
  is_add = true;
  add_cost = cost;
  area->SetActive(false);
  capacity->SetActive(false);
  buy->GetNode().SetActive(true);
  SetText(cost_text, std::to_string(cost));
}

void UUIBuildingCollection::SlotRow::SetRiskerInfo(int64_t id, int32_t item_id, int64_t value, bool draggable) {
  // The old figure is destroyed before the slot is filled, so a slot never holds two. For id 0 the
  // function stops at the empty look, and _character stays null, which the animations test for.
  if (_character) _character->GetNode().Destroy();
  _character = nullptr;
  CurRiskerId = id;
  can_drag = draggable;
  is_add = false;
  area->SetActive(true);
  buy->GetNode().SetActive(false);
  const bool has_risker = id != 0;
  selected->SetActive(has_risker);
  capacity->SetActive(has_risker);
  empty->SetActive(!has_risker);
  if (!has_risker) return;
  const auto risker = PlayerDataManager::S().GetRiskerInfoById(id);
  SetText(figure, risker ? risker->Name : std::string());
  if (risker) {
    _character =
        AvatarManager::S().GAvatarUI(risker, figure_parent, kSlotFigure, FromEuler(kFacingUs), Vec3(kSlotScale), "UI");
  }
  UITools::SetItemSprite(property_icon, item_id);
  SetText(property_num, std::to_string(value));
}

bool UUIBuildingCollection::SlotRow::PosInRiskerArea(const PointerEvent& event) const {
  if (is_add) return false;
  // The pointer usually rests on some child, such as a picture, so the search climbs through the
  // parents until it meets the slot's area or its selected part. The slot for sale accepts no drop
  // at all.
  for (Ref<Node> node = event.over; node; node = node->Parent()) {
    if (node == area.get() || node == selected.get()) return true;
  }
  return false;
}

void UUIBuildingCollection::RiskerRow::OnCreate() {
  OnMouseDrag(*this, pic, [this](DragState state, PointerEvent& event) { OnDrag(state, event); });
  OnMouseSingleClick(*this, pic, [this] {
    const Ref<UiRect> rect = pic->Get<UiRect>();
    if (!window || !RiskerData || !rect) return;
    Vec2 top = rect->LocalToScreen(Vec2(0, rect->Height() / 2));
    // Over the ribbon of the best choice too, which stands on the card's top edge, higher than the portrait.
    if (const Ref<UiRect> ribbon = recommended->Get<UiRect>(); ribbon && recommended->IsActive()) {
      top.y = std::max(top.y, ribbon->ScreenBox().max.y);
    }
    window->ShowRiskerListTips(RiskerData, Vec3(top, 0), true);
  });
  OnClick(recruit, [] { OnCloseRecruitRiskerUI(); });
}

void UUIBuildingCollection::RiskerRow::SetRiskerInfo(const Shared<RiskerInfoData>& risker, int32_t item_id,
                                                     int64_t value, proto::RiskerPropertyType property) {
  // Has to be worked out before RiskerData is overwritten. A card that shows the same adventurer
  // again keeps its figure; only the texts, the icons and the grey of a busy one are renewed.
  const bool is_other = !RiskerData || RiskerData != risker || !_character;
  RiskerData = risker;
  SetText(figure, risker->Name);
  if (is_other) {
    if (_character) _character->GetNode().Destroy();
    _character =
        AvatarManager::S().GAvatarUI(risker, figure_parent, kListFigure, FromEuler(kFacingUs), Vec3(kListScale), "UI");
  }
  UITools::SetRiskerProfession(profession, risker->Profession());
  if (risker->Profession()) SetWord(profession_name, risker->Profession()->ProfessionName);
  SetText(level, std::to_string(risker->Level()));
  UITools::SetRiskerProperty(produce_icon, property);
  SetText(produce, fmt::format("{} {}", ConfigMgrHelp::GetRiskerPropertyName(property), risker->Item(property)));
  UITools::SetItemSprite(gain_icon, item_id);
  SetText(gain, fmt::format("+{}", value));
  CanDrag = risker->CanTakeWork();
  working->SetActive(!risker->CanTakeWork());
  gain_row->SetActive(risker->CanTakeWork());
  if (_character) _character->GrayAvatar(!risker->CanTakeWork());
  chosen->SetActive(false);
}

// Without an adventurer the card shows the recruiting part together with the ribbon. The emptied
// RiskerData is what makes RowOf and the tip's click pass over it.
void UUIBuildingCollection::RiskerRow::SetInfoVisible(bool visible) {
  info->SetActive(visible);
  no_risker->SetActive(!visible);
  recommended->SetActive(!visible);
  if (!visible) RiskerData = nullptr;
}

void UUIBuildingCollection::RiskerRow::SetRecommandIcon(bool on) { recommended->SetActive(on); }

void UUIBuildingCollection::RiskerRow::DragOK(bool placed) {
  // Leaving the team doesn't by itself make the card draggable again: the adventurer must also be
  // free to work.
  CanDrag = !placed && RiskerData && RiskerData->CanTakeWork();
  chosen->SetActive(placed);
}

// Sideways it scrolls the list, where the list can move that way; otherwise it carries a copy of the portrait to a
// slot, a little above the finger so that the finger does not hide it, and the list holds still meanwhile.
void UUIBuildingCollection::RiskerRow::OnDrag(DragState state, PointerEvent& event) {
  if (!window) return;
  window->ShowRiskerListTips(nullptr, Vec3(0), false);
  const Ref<ScrollView> list = pic->GetInParents<ScrollView>();
  if (state == DragState::Start) {
    const Vec2 moved = event.position - event.press_position;
    // A move of (30, 8) scrolls if the list has room that way; (8, 30), or the same sideways move
    // at the end of the list, picks the portrait up. Returning without a copy makes the rest of
    // this drag do nothing.
    const bool scrolls = std::abs(moved.y) < std::abs(moved.x) && list && list->HasRoomToScroll(kAxisX, moved.x);
    if (!CanDrag || scrolls) return;
    copy = pic->Clone(window->Root());
    copy->SetPosition(pic->Position());
    SetLocalPosZ(copy, kCopyDepth);
    // The copy hangs under the pointer. If it took hits, the drop would find the copy instead of
    // the slot below, and PosInRiskerArea would never match.
    for (const Ref<Graphic>& graphic : copy->GetAllInTree<Graphic>()) graphic->SetTakesHits(false);
    SetShader(copy, AvatarUI::kWholeScreen);
    pic->SetActive(false);
    if (list) list->SetEnabled(false);
    AudioMgr::S().PlaySound(SoundID::CollectionDragRisker);
    return;
  }
  if (!copy) return;
  if (state == DragState::DragMoving) {
    const Vec2 screen = Screen::Size();
    // The position is held within the screen before the lift is added. On a screen 1000 high a
    // finger at 400 carries the copy at 500, and a finger at the top edge carries it at 1100.
    const Vec2 held = glm::clamp(event.position / screen, Vec2(0), Vec2(1)) + Vec2(0, kCopyAboveTheFinger);
    if (const Ref<UiRect> rect = copy->Get<UiRect>()) rect->MoveToScreenPoint(held * screen);
    return;
  }
  // The list, the copy and the portrait are put right before the drop is judged, because
  // DragCharacterEnd may refuse it and return early. If it succeeds, DragOK marks the card
  // afterwards.
  if (list) list->SetEnabled(true);
  copy->Destroy();
  copy = nullptr;
  pic->SetActive(true);
  window->DragCharacterEnd(RiskerData, event);
}

}  // namespace game
