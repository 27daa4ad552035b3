/*
 * Draws the tribe window from the tribes that PlayerTribeManager holds. ShowInit fills the list,
 * settles which row is chosen and hands it to OnTribeSelected, which stores that tribe in Data and
 * has ShowInfo draw its words, bar, rewards, level rows and figure. SelectedTribeID and lastSel
 * carry the choice from one rebuild to the next, so a refresh through OnUpdateUIData comes back to
 * the same tribe. Taps on rows and icons read the fields that the last drawing left in them. The
 * figure is kept between redraws and destroyed when the window hides.
 */
#include "game/commission/windows/orders/ui_tribe.h"

#include "engine/tween/node_tweens.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/ui_commission_main.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_tribe_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"
#include "game/ui/windows/uui_simple_tips.h"

namespace game {
namespace {

constexpr Vec3 kFigurePosition{6, -145, -100};
constexpr float kFigureScale = 180;
constexpr Vec2 kTipOffset{0, 64};
constexpr float kGlowTurnSeconds = 6;
constexpr std::string_view kTabOnColour = "FFD36E", kTabOffColour = "FFF4DC";
// The sprites of the reward state, the level rows' backs and their states.
constexpr int kNothingDue = 0, kDue = 1;
// These values, like the reward and state ones beside them, are passed to SetSpriteByIndex, so
// they must follow the order of the sprites set on the controls.
constexpr int kOtherLevel = 0, kCurrentLevel = 1;
constexpr int kStatePassed = 0, kStateDue = 1, kStateAhead = 2;

}  // namespace

REGISTER_WINDOW(UITribe);

// Only remembers the id and redraws nothing: the choice takes effect at the next ShowInit. An id
// that is not in the list then leaves the choice to lastSel.
void UITribe::OpenTribeByID(int32_t tribe_id) { SelectedTribeID = tribe_id; }

void UITribe::InitModel() {
  OnClick(close_, SoundID::EClickCancel, [this] { HideWindow(); });
  info_tab_->changed.Connect(*this, [this](bool on) {
    info_caption_->SetColor(HexToColor(on ? kTabOnColour : kTabOffColour));
    AudioMgr::S().PlaySound(SoundID::EToggleChangeClick);
  });
  SetWord(FindChild<Text>("tx_friendtitle"), "UI_Tribe_Friend");
  SetWord(FindChild<Text>("tx_nextlvltitle"), "UI_Tribe_Next");
  const auto caption = [](const Control<Button>& button) {
    return game::FindChild<Text>(Ref<Node>(&button->GetNode()), "Text");
  };
  SetWord(caption(shop_), "UI_Tribe_FriendStore");
  SetWord(caption(orders_), "UI_Tribe_UpFriend");
  SetWord(caption(claim_), "UI_Tribe_Reward_OneKey");
  SetWord(info_caption_, "UI_Tribe");
  OnClick(shop_, [] { UUITipDrawer::S().ShowNotifyWord("UI_Castle_Tips_NotOpen"); });
  OnClick(orders_, [this] {
    // Data stays empty until a first tribe has been chosen, so before that the button does
    // nothing.
    if (!Data) return;
    // The commission list is hidden only if it exists and is visible. It and this window go before
    // the order board opens.
    if (const auto list = UUIManager::S().GetUIWindow<UICommissionMain>(); list && list->IsVisable()) {
      list->HideWindow();
    }
    HideWindow();
    CommissionManager::S().OpenOrderCommission();
  });
  OnClick(claim_, [this] {
    // Asks HaveReward again at the tap, so that the request does not depend on how the button was
    // last drawn.
    if (!Data || !Data->HaveReward()) return;
    PlayerTribeManager::S().ReceiveTribeFriendReward(Data->Info.tribe_id());
    AudioMgr::S().PlaySound(SoundID::UITRIBE_Reward);
  });
  // With no tribes yet, ShowInit stops after the empty list and draws no details. OnUpdateUIData
  // runs it again when the window is told of new data.
  if (PlayerTribeManager::S().Tribes().empty()) PlayerTribeManager::S().QueryUnlockTribeService();
}

void UITribe::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::HC);
  info_tab_->SetOn(true);
  ShowInit();
  OpenUIPanelAnim(panel_);
}

void UITribe::OnHide() {
  DestroyFigure();
  UUIAutoGenWindow::OnHide();
}

void UITribe::ShowInit() {
  const std::vector<Shared<TribeInfoData>> tribes = PlayerTribeManager::S().Tribes();
  tribes_.Show(tribes, [this](TribeRow& row, const Shared<TribeInfoData>& tribe) {
    row.window = this;
    row.tribe = tribe;
    // The highlight is cleared here for every row and set by OnTribeSelected below, the one place
    // that decides it.
    row.selected = false;
    row.Draw();
  });
  // Nothing below works on an empty list: the upper bound of the clamp would be -1, below its
  // lower bound.
  if (tribes.empty()) return;
  // The id goes before the row number, so the choice follows its tribe if the list changes order.
  // Without a match the old row number is used, cut to the list: lastSel 5 with three tribes gives
  // row 2.
  const auto chosen = std::ranges::find_if(
      tribes, [this](const Shared<TribeInfoData>& tribe) { return tribe->Info.tribe_id() == SelectedTribeID; });
  if (chosen != tribes.end()) lastSel = static_cast<int>(chosen - tribes.begin());
  lastSel = std::clamp(lastSel, 0, static_cast<int>(tribes.size()) - 1);
  OnTribeSelected(lastSel);
}

void UITribe::OnTribeSelected(int row) {
  const Ref<TribeRow> chosen = tribes_.Item(row);
  if (!chosen || !chosen->tribe) return;
  // The new mark is cleared before the rows are drawn, so the red dot vanishes with this tap. The
  // old value is kept because it decides at the end whether the castle screen must be updated.
  const bool was_new = std::exchange(chosen->tribe->IsNew, false);
  for (TribeRow& each : tribes_) {
    each.selected = each.Index() == row;
    each.Draw();
  }
  lastSel = row;
  Data = chosen->tribe;
  // Storing the id makes a row picked by hand win over an earlier OpenTribeByID at the next
  // rebuild.
  SelectedTribeID = Data->Info.tribe_id();
  ShowInfo(Data);
  if (was_new) UUIManager::S().UpdateUIData<UICastle>();
}

void UITribe::ShowInfo(const Shared<TribeInfoData>& tribe) {
  if (!tribe || !tribe->Config) return;
  const TribeInfoData& shown = *tribe;
  const row::Tribe& config = *shown.Config;
  SetText(level_, std::to_string(shown.Info.current_level()));
  SetWord(name_, config.Name);
  RebuildLayoutNow(name_->GetNode());
  SetWord(talk_, config.Talk);
  SetWord(desc_, config.TribeDesc);

  const int32_t exp = shown.Info.current_friend_exp();
  // Without a reward row for the level, the needed amount is 0, which the bar below must not
  // divide by.
  const int32_t needed = shown.LevelReward ? shown.LevelReward->FriendlyExp : 0;
  const bool has_next = shown.NextLevelReward != nullptr;
  // What was won beyond the mark waits for the reward to be claimed; the mark reads as full, and no more.
  SetText(progress_, has_next ? fmt::format("{}/{}", std::min(exp, needed), needed) : std::to_string(exp));
  // For example, 30 of 120 gives 0.25, and 150 of 120 is cut from 1.25 to 1. A needed amount of 0
  // shows a full bar.
  bar_->SetValue(needed > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(needed), 0.0f, 1.0f) : 1);
  ActiveSelfObject(top_level_, !has_next);
  SetWord(top_level_, "UI_Building_Upgrade_TopLevel");

  ActiveSelfObject(lock_, shown.IsLock);
  // Only the first unlock condition is told. If its row or its tip is missing, the text is
  // emptied, so the condition of a tribe shown earlier does not remain; condition is read only
  // when the tip is not empty, which implies that its row was found.
  if (shown.IsLock && !config.UnlockConditions.empty()) {
    const auto condition = FindRow<row::Condition>(config.UnlockConditions.front());
    const std::string tip = condition ? condition->ConditionTips.Or(0) : std::string();
    SetText(lock_desc_, tip.empty() ? std::string() : UAppliaction::S().FormatWord(tip, condition->ParamA.Or(0)));
  }

  // One answer drives the state sprite, the grey look of the claim button and its dot, so the
  // three cannot disagree.
  const bool due = shown.HaveReward();
  reward_state_->SetSpriteByIndex(due ? kDue : kNothingDue);
  SetGrayState(Ref<Selectable>(claim_), !due);
  ActiveSelfObject(claim_dot_, due);

  // A level without a reward row still passes an empty list to Show, so the icons are handled for
  // this tribe too.
  const std::vector<RewardData> rewards =
      shown.LevelReward ? CreateRewardData(*shown.LevelReward) : std::vector<RewardData>{};
  level_reward_.Show(rewards, [](RewardIcon& icon, const RewardData& reward) { icon.Set(reward); });
  ShowLevels(shown);
  ShowFigure(config);
}

// Compares each row's own FriendlyLevel with the tribe's level, not its place in the list. Only
// the first kShownLevels rewards are taken, so a tribe beyond them has no current row here.
void UITribe::ShowLevels(const TribeInfoData& tribe) {
  const int32_t level = tribe.Info.current_level(), exp = tribe.Info.current_friend_exp();
  const auto shown = tribe.Rewards | std::views::take(kShownLevels);
  levels_.Show(shown, [&](LevelRow& row, const Ptr<const row::TribeReward>& reward) {
    SetText(row.level, std::to_string(reward->FriendlyLevel));
    const std::vector<RewardData> rewards = CreateRewardData(*reward);
    ActiveSelfObject(row.cell, !rewards.empty());
    ActiveSelfObject(row.top_crown, rewards.empty());  // the top level, which asks for nothing more
    if (!rewards.empty()) {
      // The cell has room for one reward, the first. It is kept in the row because the tap on the
      // icon reads it later.
      row.data = rewards.front();
      ShowRewardIcon(row.icon, row.count, row.data);
    }
    ActiveSelfObject(row.claimed, reward->FriendlyLevel < level);
    ActiveSelfObject(row.arrow, row.Index() > 0);
    row.back->SetSpriteByIndex(reward->FriendlyLevel == level ? kCurrentLevel : kOtherLevel);
    // Only the current level can be due, and only if it asks for at least 1. At level 3 with 120
    // won and 100 asked, row 2 is passed, row 3 is due and row 4 is ahead.
    const bool due = reward->FriendlyLevel == level && reward->FriendlyExp >= 1 && exp >= reward->FriendlyExp;
    row.state->SetSpriteByIndex(reward->FriendlyLevel < level ? kStatePassed : due ? kStateDue : kStateAhead);
    ActiveSelfObject(row.glow, due);
  });
  for (LevelRow& row : levels_) {
    Node& glow = *row.glow;
    // ShowLevels runs on each redraw, so a glow that already turns is left alone; otherwise
    // endless tweens would pile up on one node. A full turn at linear speed lets the loop repeat
    // without a visible jump.
    if (!glow.IsSelfActive() || IsTweening(glow)) continue;
    TweenLocalTurns(glow, Vec3(0, 0, -360), kGlowTurnSeconds).SetEase(Ease::kLinear).SetLoops(Tween::kForever);
  }
}

void UITribe::ShowFigure(const row::Tribe& config) {
  // Redraws and tribes that share a looks group keep the model that stands there, instead of
  // building it again.
  if (figure_ && figure_looks_ == config.AvatarLooksGroup) return;
  DestroyFigure();
  const auto clip = picture_->GetOrAdd<UIMaskClip>();
  figure_ = AvatarManager::S().GUIModelByLooksGroup(config.AvatarLooksGroup, picture_, clip->GetClipRect(), "UI");
  // DestroyFigure has already reset the looks, and figure_ is null, so the next call tries again.
  if (!figure_) return LogError("Tribe {} has no figure of looks group {}", config.ID, config.AvatarLooksGroup);
  figure_looks_ = config.AvatarLooksGroup;
  figure_->SetLocalPosition(kFigurePosition);
  figure_->SetLocalRotation(FromEuler(Vec3(0, 180, 0)));
  figure_->SetLocalScale(Vec3(kFigureScale));
  // Comes last, when the figure is under the picture and has its final place, turn and scale.
  clip->RefreshMaskClip();
}

// Also runs when there is no figure. Clearing the pointer and the looks together makes the next
// ShowFigure build a new one.
void UITribe::DestroyFigure() {
  if (figure_) figure_->Destroy();
  figure_ = nullptr;
  figure_looks_ = 0;
}

// The type and parameter columns run side by side, and i counts in them, not in the result, so a
// skipped entry does not shift the rest. Types 0, -1, 5 with first parameters 101, 0, 12 give item
// 101 and building level 12. Types without a branch here keep only their type, with ids and count
// at 0.
std::vector<UITribe::RewardData> UITribe::CreateRewardData(const row::TribeReward& level) {
  std::vector<RewardData> rewards;
  for (size_t i = 0; i < level.RewardType.size(); ++i) {
    if (level.RewardType[i] < 0) continue;
    const auto type = static_cast<RewardType>(level.RewardType[i]);
    RewardData reward{.Type = type};
    const int32_t a = level.RewardParamA.Or(i);
    if (type == RewardType::Item) {
      reward.ItemID = a;
      reward.ItemCount = level.RewardParamB.Or(i);
    } else if (type == RewardType::BluePrint) {
      reward.ItemID = a;
    } else if (type == RewardType::BuildLevelID) {
      reward.BuildLevelID = a;
    }
    rewards.push_back(reward);
  }
  return rewards;
}

void UITribe::ShowRewardIcon(Ref<Image> icon, Ref<Text> count, const RewardData& reward) {
  if (reward.Type == RewardType::BuildLevelID) {
    const auto level = FindRow<row::BuildingLevel>(reward.BuildLevelID);
    // A building level leads to its building, whose icon is shown. If either row is missing, the
    // sprite is set to null.
    const auto building = level ? FindRow<row::BuildingData>(level->BuidlingID) : nullptr;
    icon->SetSprite(building ? ResourcesManager::S().LoadBuildIcon(*building) : nullptr);
    return SetText(count, "");
  }
  UITools::SetItemIcon(icon, reward.ItemID);
  // A count of 0, as a blueprint has, is left blank.
  SetText(count, reward.ItemCount > 0 ? std::to_string(reward.ItemCount) : std::string());
}

void UITribe::ShowTip(const RewardData& reward, Ref<Node> anchor) {
  Ref<UUISimpleTips> tip;
  if (reward.Type == RewardType::BuildLevelID) {
    const auto level = FindRow<row::BuildingLevel>(reward.BuildLevelID);
    const auto building = level ? FindRow<row::BuildingData>(level->BuidlingID) : nullptr;
    if (!building) return;
    UAppliaction& words = UAppliaction::S();
    // The size is formatted first, then set into a second phrase that goes on its own line under
    // the description.
    const std::string area = words.FormatWord("UI_BUILDING_AREA", building->SizeX, building->SizeY);
    tip = UUISimpleTips::CreateTitleDescTips(
        words.Item(building->Name), words.Item(building->Desc) + "\n" + words.FormatWord("UI_Color_Blue", area));
  } else {
    const auto item = FindRow<row::Item>(reward.ItemID);
    // Rewards whose item id has no row, whatever their type, get no tip.
    if (!item) return;
    tip = UUISimpleTips::CreateTitleDescTips(item->Name, item->Desc);
  }
  if (tip) tip->SetPosition(anchor, kTipOffset);
}

void UITribe::TribeRow::OnCreate() {
  // Connected once per row. The window and the index are read at the tap, because ShowInit sets
  // the window only after the row is created.
  OnClick(button, SoundID::EClick, [this] {
    if (window) window->OnTribeSelected(Index());
  });
}

void UITribe::TribeRow::Draw() {
  if (!tribe) return;
  if (tribe->Config) {
    SetWord(name, tribe->Config->Name);
    icon->SetSprite(ResourcesManager::S().LoadTribeIcon(*tribe->Config));
  }
  ActiveSelfObject(lock, tribe->IsLock);
  ActiveSelfObject(red_dot, tribe->IsNew);
  ActiveSelfObject(selection, selected);
}

void UITribe::RewardIcon::OnCreate() {
  // Reads data at the tap, so Set can change the reward without connecting again.
  OnClick(icon->GetNode().Get<Button>(), [this] { ShowTip(data, Ref<Node>(&icon->GetNode())); });
}

void UITribe::RewardIcon::Set(const RewardData& reward) {
  data = reward;
  ShowRewardIcon(icon, count, reward);
}

void UITribe::LevelRow::OnCreate() {
  OnClick(icon->GetNode().Get<Button>(), [this] { ShowTip(data, Ref<Node>(&icon->GetNode())); });
}

}  // namespace game
