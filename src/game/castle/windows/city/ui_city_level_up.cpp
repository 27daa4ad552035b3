/*
 * Plays the ceremony for a new city level, from the first fade to the badge flying off. SetLevel
 * gathers the changes and rewards and starts Opening, which brings the parts in on a fixed
 * timetable and allows closing at its end, while ShowEffects runs beside it on its own clock.
 * Closing clears the scene and starts FlyBadge, which hides the window once the flight is over.
 * OnHide then reports the celebrated level and tells those who wait for the end. `cur_level_`
 * marks a ceremony as begun.
 */
#include "game/castle/windows/city/ui_city_level_up.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tweens.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/windows/city/city_level_up_bottm_item.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/guide/guide_events.h"
#include "game/guide/visuals/ui_guide_arrow.h"
#include "game/sim/castle_state.h"
#include "game/sim/elements/character.h"
#include "game/ui/effects/ui_resource_fly.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/input/gestures.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/widgets/graphics/sorting.h"
#include "game/ui/widgets/ui_city_level_up_animate_scroll_view.h"

namespace game {
namespace {

// Horizontal places of the previews, by their number: the row at index n - 1 serves n of them, so
// two stand at -218 and 49. The cells left out are zero and are not read.
constexpr std::array<std::array<float, 3>, 3> kBottomPos{{{-78}, {-218, 49}, {-345, -78, 188}}};
constexpr size_t kMostPreviews = 3;
// Marks an empty place among the level rewards and the preview ids.
constexpr int32_t kNoItem = -1;
constexpr float kRewardIconSize = 46;
// Seconds from the start of Opening until the close button answers.
constexpr float kClosableAfter = 2;
constexpr float kLevelRise = 204, kLevelFontFrom = 192, kLevelFontTo = 64;
// Used when the player's bar cannot give a target; it is in the space of the badge's parent, as is
// the badge's own position.
constexpr Vec2 kFlyTargetWithoutBar{142, 8};
constexpr int kFlyParticles = 30;
constexpr float kFlySpeed = 10;
// Where the city's heart is, whose neighbours cheer a new level.
constexpr UVector3 kCityCentre{27.65f, -1.3f, 121.7f};
// Both ends are excluded where these are compared, so types 401 to 406 match.
constexpr int32_t kEquipmentFirst = 400, kEquipmentEnd = 407;

void SetAlpha(Graphic& graphic, float alpha) {
  Color color = graphic.GetColor();
  color.a = alpha;
  graphic.SetColor(color);
}

// Takes null, as an image may lack a graphic, and starts from invisible whatever the alpha was
// before.
void FadeIn(Ref<Graphic> graphic, float seconds) {
  if (!graphic) return;
  SetAlpha(*graphic, 0);
  TweenAlpha(*graphic, 1, seconds);
}

// Grows and shrinks again, to mark a number.
void Bump(Node& node, float to, float up, float down) {
  Sequence(node).Append(TweenScale(node, Vec3(to), up)).Append(TweenScale(node, Vec3(1), down));
}

}  // namespace

REGISTER_WINDOW(UICityLevelUp);

void UICityLevelUp::InitModel() {
  template_->GetNode().SetActive(false);
  list_ctrl_.Init(scroll_view_, template_->GetNode(), *this,
                  [this](bool show, Ref<Node> root, const LevelUpData& data) { OnItemClick(show, root, data); });
  OnClick(close_btn_, [this] { CloseWindow(); });
  scroll_view_->OnValueChanged.Connect(*this, [this](Vec2) { OnValueChanged(); });
  OnClick(left_, [this] { scroll_view_->MoveItemToEnd(scroll_view_->StartIndex()); });
  // The handler is told of the press in its several states and moves the row only on release.
  OnMousePressClick(*this, right_, [this](ClickState state) {
    if (state == ClickState::EClickUp) scroll_view_->MoveItemToStart(scroll_view_->EndIndex());
  });
  // Hidden until OnValueChanged finds that there is somewhere to scroll.
  ActiveSelfObject(left_, false);
  ActiveSelfObject(right_, false);
  AudioMgr::S().PlaySound(SoundID::S_CityLevup);
  for (const Control<Node>& node : item_nodes_) items_.push_back(node->GetOrAdd<CityLevelUpBottmItem>());
}

void UICityLevelUp::OnUpdateLanaguage() {
  UUIAutoGenWindow::OnUpdateLanaguage();
  SetWord(reward_title_, "UI_citylevelup_str2");
  SetWord(headline_, "UI_citylevelup_str3");
  SetWord(close_hint_, "UI_citylevelup_str4");
}

// The order matters: the changes are generated before the row is measured and the new buildings
// are picked out of them, and the rewards are laid out before Opening gathers their graphics to
// fade.
void UICityLevelUp::SetLevel(int32_t last_level, int32_t cur_level) {
  if (cur_level_ != 0) return;  // a second report of the same rise finds the ceremony on
  last_level_ = last_level;
  cur_level_ = cur_level;
  level_up_data_list_ = InstituteLevelUpChangeDataGenerator::GenerateChangeData(last_level, cur_level);
  level_->SetText(std::to_string(cur_level));
  SetRewards(cur_level);
  ArrangeList();
  StartCoroutine(*this, Opening(Ref(this)));
  RecognizeNewBuildings();
  guide::FireGuideEvent(guide::TGuideEventType::ShowCityLevelUp, {PlayerDataManager::S().RoleLevel()});
  // Neither is shown until ShowPreview picks one of them near the end of Opening.
  ActiveSelfObject(bottom_new_, false);
  ActiveSelfObject(bottom_image_, false);
}

void UICityLevelUp::SetRewards(int32_t cur_level) {
  const Ptr<const row::CityLevel> level = PlayerDataManager::S().GetCityLevelConfig(cur_level);
  // The slots' own images are switched off; the reward's picture is added as a child by
  // SetRewardSlot.
  gold_icon_->SetEnabled(false);
  diamond_icon_->SetEnabled(false);
  SetRewardSlot(level.get(), 0, *gold_icon_, *gold_num_, *gold_reward_);
  SetRewardSlot(level.get(), 1, *diamond_icon_, *diamond_num_, *diamond_reward_);
}

// A slot shows the level's reward of that place, unless the level has none there.
void UICityLevelUp::SetRewardSlot(const row::CityLevel* level, size_t index, Image& icon, Text& number, Node& slot) {
  // The length is tested before the entry is read, so a short list means an empty slot.
  const bool has = level && level->LevelUPRewardItem.size() > index && level->LevelUPRewardItem[index] != kNoItem;
  const Ptr<const row::Item> item = has ? FindRow<row::Item>(level->LevelUPRewardItem[index]) : nullptr;
  icon.GetNode().SetActive(has);
  number.GetNode().SetActive(has);
  slot.SetActive(has);
  if (!has) return;
  // A reward whose item row is missing still shows its number, only without a picture.
  if (item) {
    const Ref<Node> image = ToCreateImageObj(ResourcesManager::S().LoadIcon(*item), icon.GetNode());
    image->Get<UiRect>()->SetSize(Vec2(kRewardIconSize));
    // Kept so that Opening can hide this picture and fade it in with the others.
    reward_graphics_.push_back(image->Get<Graphic>());
  }
  // A number list shorter than the item list gives 0.
  const int32_t count = index < level->LevelUPRewardItemNumber.size() ? level->LevelUPRewardItemNumber[index] : 0;
  number.SetText(std::to_string(count));
}

void UICityLevelUp::ArrangeList() {
  const size_t n = level_up_data_list_.size();
  // Gaps lie only between cards. The test also keeps n - 1 from wrapping round at zero, as `n` is
  // unsigned.
  const float spacing = n > 1 ? static_cast<float>(n - 1) * scroll_view_->horizontalSpacing : 0;
  // Three cards 100 wide, with gaps of 10 and margins of 5 and 5, come to 300 + 20 + 10 = 330.
  const float width =
      static_cast<float>(n) * template_->Width() + spacing + scroll_view_->margin.x + scroll_view_->margin.y;
  // A row that the view clamps at this width is centred and has no arrows, and OnValueChanged
  // leaves it alone from then on.
  if (scroll_view_->CheckIsClamp(width)) {
    ActiveSelfObject(left_, false);
    ActiveSelfObject(right_, false);
    scroll_view_->SetClamp();
    scroll_view_->SetAlign(EScrollAlign::Middle);
  } else {
    scroll_view_->SetAlign(EScrollAlign::Left);
  }
}

// New buildings, or more of one, that the player may see are marked as new on the castle screen.
void UICityLevelUp::RecognizeNewBuildings() {
  std::vector<int32_t> ids;
  for (const LevelUpData& data : level_up_data_list_) {
    if (!data.buildingData || !(data.IsNewGet() || data.IsNewNum())) continue;
    if (ConfigMgrHelp::MatchCondition(data.buildingData->ShowCondition)) ids.push_back(data.buildingData->ID);
  }
  // The store learns of the buildings before the castle screen, if it is open, is asked to show
  // its marks.
  PlayerDataManager::S().RecognizerBuilding(ids);
  if (const Ref<UICastle> castle = UUIManager::S().GetUIWindow<UICastle>()) {
    castle->ShowRedCountTips();
    castle->ShowNewBuildingTip();
  }
}

// The numbers beside the waits are seconds since the start. They add up only while nothing else is
// awaited in between, so tweens and effects are started without waiting for them.
Coroutine UICityLevelUp::Opening(Ref<UICityLevelUp> window) {
  UICityLevelUp& w = *window;
  w.close_btn_->SetInteractable(false);
  ActiveSelfObject(w.close_hint_, false);
  // Some of these may be null, which is why each is tested before use.
  std::vector<Ref<Graphic>> rewards{w.reward_title_, w.gold_num_, w.diamond_num_, w.gold_icon_, w.diamond_icon_};
  rewards.insert(rewards.end(), w.reward_graphics_.begin(), w.reward_graphics_.end());
  for (const Ref<Graphic>& graphic : rewards) {
    if (graphic) SetAlpha(*graphic, 0);
  }
  SetAlpha(*w.level_, 0);
  SetAlpha(*w.headline_, 0);
  // The ribbon comes with its words, so that it never stands empty.
  const Ref<Graphic> ribbon = w.ribbon_->Get<Image>();
  if (ribbon) SetAlpha(*ribbon, 0);
  // Not awaited, so its own waits do not shift the times below.
  StartCoroutine(w, ShowEffects(window));

  co_await Seconds(0.8f);
  for (const Ref<Graphic>& graphic : rewards) FadeIn(graphic, 0.2f);
  co_await Seconds(0.2f);  // 1.0
  ActiveSelfObject(w.close_hint_, true);
  Bump(w.gold_num_->GetNode(), 2, 0.1f, 0.2f);
  co_await Seconds(0.1f);  // 1.1
  Bump(w.diamond_num_->GetNode(), 2, 0.1f, 0.2f);
  // The number starts large, then shrinks over 0.3 seconds while it rises in the first 0.1.
  w.level_->SetFontSize(kLevelFontFrom);
  TweenAlpha(*w.level_, 1, 0.3f);
  TweenAnchoredPosition(w.level_->Rect(), Axis::kY, kLevelRise, 0.1f);
  TweenProgress(*w.level_, 0.3f, [level = Ref<Text>(w.level_)](float progress) {
    // Linear from 192 down to 64 and cut to whole sizes: halfway through it is 128.
    level->SetFontSize(std::trunc(kLevelFontFrom + (kLevelFontTo - kLevelFontFrom) * progress));
  }).SetEase(Ease::kLinear);
  // The cards may finish arriving after the window has gone, hence the test. The call then sets
  // the arrows for the finished row.
  w.list_ctrl_.SetItems(w.level_up_data_list_, [window] {
    if (window) window->OnValueChanged();
  });
  co_await Seconds(0.6f);  // 1.7
  TweenAlpha(*w.headline_, 1, 0.3f);
  FadeIn(ribbon, 0.3f);
  Node& headline = w.headline_->GetNode();
  // Takes 0.7 seconds in all, so it is still running when closing becomes possible at 2.0.
  Sequence(headline)
      .Append(TweenScale(headline, Vec3(2), 0.3f))
      .AppendInterval(0.3f)
      .Append(TweenScale(headline, Vec3(1), 0.1f));
  // The 1.7 is the sum of the waits above, 0.8 + 0.2 + 0.1 + 0.6. Change one of them and this
  // number must follow, or the button opens at another time.
  co_await Seconds(kClosableAfter - 1.7f);  // 2.0
  w.ShowPreview();
  ActiveSelfObject(w.badge_back_, false);
  w.close_btn_->SetInteractable(true);
}

Coroutine UICityLevelUp::ShowEffects(Ref<UICityLevelUp> window) {
  co_await NextFrame();
  // With a canvas order of 10, the mask gets 8 and both effects 9.
  const int order = window->GetRootCanvas()->SortingOrder();
  // Behind the badge and its number, and over the dimmed scene.
  window->mask_bg_->GetNode().GetOrAdd<SetUIOrder>()->SetOrder(order - 2);
  window->effect_ =
      ResourcesManager::S().LoadUIEffect("UIEffect_ShengJi_TongYong", window->effect_root_, Vec3(0), order - 1);
  window->effect_1_ =
      ResourcesManager::S().LoadUIEffect("UIEffect_ShengJi_TongYong_1", window->effect_root_1_, Vec3(0), order - 1);
  // Both are loaded ahead and kept off, so that switching on their roots is all that remains when
  // their time comes.
  ActiveSelfObject(window->effect_root_, false);
  ActiveSelfObject(window->effect_root_1_, false);
  // Takes off a frame at 30 frames a second for the one already waited, so the first effect
  // appears at about 0.6 seconds and the second at about 1.2.
  co_await Seconds(0.6f - 1 / 30.f);
  ActiveSelfObject(window->effect_root_, true);
  co_await Seconds(0.6f);
  ActiveSelfObject(window->effect_root_1_, true);
}

// The arrows show while the row can still move their way.
void UICityLevelUp::OnValueChanged() {
  if (scroll_view_->IsClamp()) return;
  ActiveSelfObject(right_, scroll_view_->ContentWidth() < scroll_view_->ContentEndPos().x);
  // The small tolerance keeps the left arrow from showing for a tiny offset: -0.05 still counts as
  // the start.
  ActiveSelfObject(left_, scroll_view_->ContentStartPos().x < -0.1f);
}

// A release hides the tip. A change that DescribeChange has no words for opens none.
void UICityLevelUp::OnItemClick(bool show, Ref<Node> root, const LevelUpData& data) {
  last_show_ = show;
  if (!show) return UUISimpleItemInfo::Hide();
  UUISimpleItemInfo::Builder builder = UUISimpleItemInfo::Builder().SetParent(Root()).SetPosition(Root()->Position());
  if (DescribeChange(data, builder)) builder.Build();
}

// Fills the builder from the first kind that fits, a building before an item. False means that the
// builder was left as it was and should not be built.
bool UICityLevelUp::DescribeChange(const LevelUpData& data, UUISimpleItemInfo::Builder& builder) {
  if (data.buildingData) {
    builder.SetTitle(UAppliaction::S().Item(data.buildingData->Name))
        .SetDesc(UAppliaction::S().Item(data.buildingData->Desc));
  } else if (data.itemData && data.itemData->Type == proto::IT_PRODUCT) {
    builder.SetItemId(data.itemData->ID);
  } else if (data.itemData && data.itemData->Type > kEquipmentFirst && data.itemData->Type < kEquipmentEnd) {
    const Ptr<const row::RecipeItem> recipe = FindRow<row::RecipeItem>(data.itemData->ID);
    // The title comes from the item and the text from its recipe; without a recipe the text is
    // empty.
    builder.SetTitle(UAppliaction::S().Item(data.itemData->Name))
        .SetDesc(recipe ? UAppliaction::S().Item(recipe->RecipeDesc) : "");
  } else {
    return false;
  }
  return true;
}

// Collects up to three ids from the levels after the current one, nearest first. From level 5,
// with {12, -1} at 6 and {0, 15, 18, 20} at 7, it returns 12, 15 and 18.
std::vector<int32_t> UICityLevelUp::GetOpenIDs(int32_t cur_level) {
  std::vector<int32_t> ids;
  const int32_t race = UAppliaction::S().MyRaceType;
  for (int32_t level = cur_level + 1; ids.size() < kMostPreviews; ++level) {
    const auto row =
        FindRow<row::CityLevel>([&](const row::CityLevel& each) { return each.Level == level && each.Race == race; });
    // Ends the search at the first level without a row for this race; otherwise it would never end
    // when fewer than three ids are left.
    if (!row) break;
    for (const int32_t id : row->FunctionPreviewID) {
      // The count is tested here too, as a single level may hold more ids than there is room for.
      if (id != 0 && id != kNoItem && ids.size() < kMostPreviews) ids.push_back(id);
    }
  }
  return ids;
}

void UICityLevelUp::ShowPreview() {
  const std::vector<int32_t> ids = GetOpenIDs(cur_level_);
  ActiveSelfObject(bottom_new_, !ids.empty());
  ActiveSelfObject(bottom_image_, ids.empty());
  if (ids.empty()) return;
  // Within bounds, because the empty case has returned above and GetOpenIDs gives at most three.
  const auto& positions = kBottomPos[ids.size() - 1];
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]) continue;
    items_[i]->GetNode().SetActive(i < ids.size());
    if (i >= ids.size()) continue;
    items_[i]->SetData(ids[i], cur_level_);
    if (const Ref<UiRect> rect = items_[i]->GetNode().Get<UiRect>()) rect->SetAnchoredPosition({positions[i], 0});
  }
}

void UICityLevelUp::CloseWindow() {
  // Disabled at once, so that a second tap does not start a second Closing and with it a second
  // flight.
  close_btn_->SetInteractable(false);
  StartCoroutine(*this, Closing(Ref(this)));
}

Coroutine UICityLevelUp::Closing(Ref<UICityLevelUp> window) {
  UICityLevelUp& w = *window;
  for (const AnyNode node : {AnyNode(w.close_hint_), AnyNode(w.bottom_new_), AnyNode(w.bottom_image_)}) {
    ActiveSelfObject(node, false);
  }
  AudioMgr::S().PlaySound(SoundID::S_CityLevelup_Guan);
  // Disconnected before the row is hidden, so that a late scroll change cannot switch the arrows
  // on again.
  w.scroll_view_->OnValueChanged.Disconnect(w);
  for (const AnyNode node : {AnyNode(w.left_), AnyNode(w.right_), AnyNode(w.boy_), AnyNode(w.girl_), AnyNode(w.ribbon_),
                             AnyNode(w.reward_title_), AnyNode(w.leaf_l_), AnyNode(w.leaf_r_), AnyNode(w.desc_bg_),
                             AnyNode(w.scroll_view_), AnyNode(w.level_), AnyNode(w.gold_icon_)}) {
    ActiveSelfObject(node, false);
  }
  w.gold_num_->SetEnabled(false);
  co_await NextFrame();
  // The effects shrink away through their children; one that was not loaded is passed over.
  for (const Ref<Node>& effect : {w.effect_, w.effect_1_}) {
    if (!effect) continue;
    for (const Ref<Node>& child : effect->Children()) TweenScale(*child, Vec3(0), 0.2f);
  }
  // Runs beside the rest of this coroutine and outlasts it. FlyBadge is the one that hides the
  // window, so the window is still up when Closing ends.
  StartCoroutine(w, FlyBadge(window));
  TweenAlpha(*w.mask_bg_, 0, 0.2f);
  co_await Seconds(0.2f);
  ActiveSelfObject(w.mask_bg_, false);
  ActiveSelfObject(w.close_btn_, false);
  if (isLevelUp() && UAppliaction::Get<CastleGate>()) w.MakeNearbyAdventurersReact();
}

Coroutine UICityLevelUp::FlyBadge(Ref<UICityLevelUp> window) {
  Node& badge = window->badge_->GetNode();
  TweenScale(badge, Vec3(0.3f), 0.1f);
  co_await Seconds(0.1f);
  badge.SetActive(false);
  Vec2 target = kFlyTargetWithoutBar;
  const Ref<UIPlayerInfo> bar = UUIManager::S().GetUIWindow<UIPlayerInfo>();
  const Ref<UiRect> parent = badge.Parent() ? badge.Parent()->Get<UiRect>() : nullptr;
  if (bar && bar->IsVisable() && parent) {
    // The icon's screen point is brought into the space of the badge's parent, because the flight
    // starts from the badge's local position. If the conversion fails, the fixed target stays.
    target = parent->ScreenToLocal(bar->GetImgScreenPoint(Constants()->ItemID_CityExp)).value_or(target);
  }
  badge.SetActive(true);
  const Ref<UIResourceFly> fly = badge.GetOrAdd<UIResourceFly>();
  fly->Init({}, kFlyParticles, kFlySpeed);
  co_await fly->PlayFlyCurveCoroutine(badge.LocalPosition(), Vec3(target, 0));
  TweenAlpha(*window->badge_, 0, 0.5f);
  // The window stays a second longer than the badge takes to fade.
  co_await Seconds(1.5f);
  window->HideWindow();
}

void UICityLevelUp::MakeNearbyAdventurersReact() {
  const Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  if (!simulation) return;
  // The constant is in hundredths: 800 would mean a radius of 8.
  const float radius = static_cast<float>(Constants()->ROLELEVELUP_FINISH_NOTIFY_RADIUS) / 100;
  simulation->State.Each<sim::Character>([&](const Shared<sim::Character>& character) {
    // A character exactly at the radius still takes part.
    if (UVector3::Distance(character->Position(), kCityCentre) <= radius) {
      character->FireEvent(sim::RiskerEventType::RoleLevelUp);
    }
    return false;
  });
}

// "Tap anywhere to close" holds also while a lesson's arrow is up.
void UICityLevelUp::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (guide::UIGuideArrow::HoldsTheScreen()) guide::UIGuideArrow::LiftOver(*this, 1);
}

// The level is reported as celebrated before the listeners are called, so they run after that has
// been noted. They are dropped afterwards, so each connection serves for one closing.
void UICityLevelUp::OnHide() {
  UUIAutoGenWindow::OnHide();
  SystemOpenManager::S().OnLevelCelebrated(cur_level_);
  OnHideEvent.Emit();
  OnHideEvent.DisconnectAll();
}

}  // namespace game
