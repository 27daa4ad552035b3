/*
 * Plays gains as icons that pop up in turn, fly to their counters in the top bar and end in a
 * splash there. A Builder checks and gathers the gains, and Build hands copies to the window,
 * which starts on them or queues them behind a running display. From there coroutines lead:
 * RunDisplay starts a ShowGain per icon, each reports its landing so that the bar refreshes, and
 * the last to finish calls EndDisplay. That starts the next queued display or hides the window.
 */
#include "game/ui/windows/uui_resources_get.h"

#include "engine/scene/time.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/consts.h"
#include "game/ui/effects/ui_resource_fly.h"
#include "game/ui/ui_utils.h"

namespace game {
namespace {

// Shorter than pop and flight together, so gains overlap: the first lands at 0.05 + 1 = 1.05 s,
// when the second (0.5 s) and the third (1 s) are already on show.
constexpr float kGainInterval = 0.5f;
constexpr float kPopScale = 2, kLandedScale = 0.6f;
constexpr float kPopSeconds = 0.05f, kFlightSeconds = 1;
constexpr int kFlightSteps = 30, kFadeStep = 28;
constexpr float kFlightPace = 300;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSplashSeconds = 1.5f;
constexpr std::string_view kSplashEffect = "UIEffect_HuoDe_TongYong";

using Builder = UUIResourcesGet::Builder;

// Null also when the bar exists but is hidden, so one check tells callers whether there are
// counters to aim at or refresh.
Ref<UIPlayerInfo> VisibleTopBar() {
  const Ref<UIPlayerInfo> bar = UUIManager::S().GetUIWindow<UIPlayerInfo>();
  return bar && bar->IsUIPlayerInfoVisible() ? bar : nullptr;
}

// Experience shows nowhere while the city is in its first days.
bool IsTraineeExperience(int32_t item_id) {
  const Ref<UIPlayerInfo> bar = UUIManager::S().GetUIWindow<UIPlayerInfo>();
  return item_id == Constants()->ItemID_CityExp && bar && bar->IsIntership();
}

struct AssetViewIds {
  int last = 0;
};

// Ids come from one global count, not from the position in a list, so icons of successive displays
// differ too. finished_ counts the icons by these ids.
int NextViewId() { return ++Global<AssetViewIds>().last; }

}  // namespace

REGISTER_WINDOW(UUIResourcesGet);

Builder::Builder() : landing_(MakeShared<Landing>()) {}

Builder& Builder::SetRewardItemList(const google::protobuf::RepeatedPtrField<proto::Item>& items) {
  std::vector<ChangeData> changes;
  for (const proto::Item& item : items) {
    if (item.diff() <= 0) {
      Debuger::LogWaringFormat("non-positive diff {0}", item.type());
      continue;
    }
    // The city's experience comes as an item, whose count is the total that the top bar fills towards.
    changes.push_back(
        {.itemId = item.type(), .diff = item.diff(), .curValue = item.num(), .eChangeType = EChangeType::eItem});
  }
  // If every entry was refused, the list is empty and SetItemList leaves what was set earlier as
  // it is.
  return SetItemList(changes);
}

Builder& Builder::SetRewardPropertyList(const google::protobuf::RepeatedPtrField<proto::RoleProperty>& properties) {
  std::vector<ChangeData> changes;
  for (const proto::RoleProperty& property : properties) {
    if (!IsProperty(property.type())) {
      Debuger::LogErrorFormat("non-property {0} passed in", static_cast<int>(property.type()));
    } else if (property.diff() < 1) {
      Debuger::LogWaringFormat("negative property {0} to show", static_cast<int>(property.type()));
    } else {
      changes.push_back({.ePropertyType = property.type(),
                         .diff = property.diff(),
                         .curValue = property.value(),
                         .eChangeType = EChangeType::eProperty});
    }
  }
  return SetPropertyList(changes);
}

// Replaces the items to show; an empty input changes nothing. An accepted change goes to two
// places: item_diff_list_ decides what flies, and dicId2Change keeps the whole change for the
// refresh on landing.
Builder& Builder::SetItemList(const std::vector<ChangeData>& changes) {
  if (changes.empty()) return *this;
  item_diff_list_.clear();
  for (const ChangeData& change : changes) {
    if (change.eChangeType != EChangeType::eItem) continue;
    if (change.diff <= 0) {
      Debuger::LogErrorFormat("non-positive diff {0}", change.itemId);
      continue;
    }
    // The landing record is shared with the properties, so this also refuses an id that came in as
    // a property. With EXP already set there, an item of ItemID_CityExp is logged and dropped, and
    // the experience flies once.
    if (!landing_->dicId2Change.try_emplace(change.itemId, change).second) {
      Debuger::LogErrorFormat("duplicate item {0}", change.itemId);
      continue;
    }
    if (!item_diff_list_.try_emplace(change.itemId, change.diff).second) {
      Debuger::LogErrorFormat("duplicate item {0}", change.itemId);
    }
  }
  return *this;
}

Builder& Builder::SetPropertyList(const std::vector<ChangeData>& changes) {
  if (changes.empty()) return *this;
  property_diff_list_.clear();
  for (const ChangeData& change : changes) {
    if (change.eChangeType != EChangeType::eProperty) continue;
    const int type = static_cast<int>(change.ePropertyType);
    // Gold, diamond and reputation are refused because PropertyType2ItemId has no id for them;
    // they fly when given as items.
    if (!IsProperty(change.ePropertyType)) {
      Debuger::LogErrorFormat("non-property {0} passed in", type);
      continue;
    }
    if (change.diff < 1) {
      Debuger::LogWaringFormat("negative property {0} to show", type);
      continue;
    }
    // An icon is drawn from an item row, so a property needs an item id to be shown. EXP and
    // Prosperity have one; other types give -1 and are skipped.
    const int32_t item_id = PropertyType2ItemId(change.ePropertyType);
    if (item_id == -1) {
      Debuger::LogWaringFormat("property item id not valid {0}", type);
      continue;
    }
    if (!landing_->dicId2Change.try_emplace(item_id, change).second) {
      Debuger::LogErrorFormat("property change duplicate {0}", type);
      continue;
    }
    if (!property_diff_list_.try_emplace(change.ePropertyType, change.diff).second) {
      Debuger::LogErrorFormat("property change duplicate {0}", type);
    }
  }
  return *this;
}

Builder& Builder::SetFreeGoods(const google::protobuf::RepeatedPtrField<proto::FreeGoodsInfo>& free_goods) {
  // Free goods reach the store by a push of their own, and nothing of them flies.
  for (const proto::FreeGoodsInfo& goods : free_goods) {
    free_goods_.push_back(
        {.diff = goods.nums(), .eChangeType = EChangeType::eBuildLevel, .BuildLevelID = goods.config_id()});
  }
  return *this;
}

Builder& Builder::SetLevelUp(bool level_up) {
  landing_->bLevelUp = level_up;
  return *this;
}

Builder& Builder::SetCallback(std::function<void()> callback) {
  on_callback_ = std::move(callback);
  return *this;
}

void Builder::Build(bool use_async) {
  // Lets the first landing of an item count as first again if the same builder is built twice.
  landing_->animatedItemSet.clear();
  if (property_diff_list_.empty() && item_diff_list_.empty()) {
    if (on_callback_) on_callback_();
    return;
  }
  const auto on_item_end = [landing = landing_](int32_t item_id) { OnItemAnimEnd(*landing, item_id); };
  // Lists and callbacks are copied in, since with use_async the window may come up after the
  // builder is gone.
  auto play = [items = item_diff_list_, properties = property_diff_list_, on_item_end,
               on_end = on_callback_](UUIResourcesGet& window) {
    // SetGainResources would drop the icons of the running display, so the new gains are queued
    // whole and EndDisplay takes them up later.
    if (window.begun_) return window.waiting_.push_back({items, properties, on_item_end, on_end});
    window.SetGainResources(items, properties);
    window.Play(on_item_end, on_end);
  };
  if (use_async)
    return UUIManager::S().ShowWindowsAsync<UUIResourcesGet>(std::move(play), {.WType = WindowType::Notify});
  const Ref<UUIResourcesGet> window = UUIManager::S().TryToCreateWindow<UUIResourcesGet>();
  // The caller may be waiting for the callback before it goes on, so it runs even though no window
  // came.
  if (!window) {
    if (on_callback_) on_callback_();
    return;
  }
  play(*window);
  window->ShowAsNotify();
}

int32_t Builder::PropertyType2ItemId(proto::PropertyType type) {
  if (type == proto::EXP) return Constants()->ItemID_CityExp;
  if (type == proto::Prosperity) return Constants()->ItemID_Prosperity;
  return -1;
}

// Runs when a gain lands. The insert tells whether this id lands for the first time in this build,
// and the refresh calls get that as a flag. With no recorded change or no visible bar, nothing is
// refreshed. Experience is the one case that passes on the recorded amounts; the others just name
// the counter.
void Builder::OnItemAnimEnd(Landing& landing, int32_t item_id) {
  const bool first = landing.animatedItemSet.insert(item_id).second;
  const auto change = landing.dicId2Change.find(item_id);
  const Ref<UIPlayerInfo> bar = VisibleTopBar();
  if (change == landing.dicId2Change.end() || !bar) return;
  const auto& constants = *Constants();
  if (item_id == constants.ItemID_CityExp) {
    bar->UpdateExp(change->second.diff, change->second.curValue, /*animate=*/true);
  } else if (item_id == Consts::ID_COIN() || item_id == Consts::ID_DIAMOND()) {
    // One call serves both currencies: a coin passes true, false, true on its first landing and
    // false, false, true after that.
    bar->RefreshProperties(item_id == Consts::ID_COIN() && first, item_id == Consts::ID_DIAMOND() && first, true);
  } else if (item_id == constants.ItemID_Reputation) {
    bar->RefreshReputation(first, true);
  } else if (item_id == constants.ItemID_Prosperity) {
    bar->RefreshProsperity(first, true);
  } else {
    bar->RefreshWarehouse(first, true);
  }
}

bool UUIResourcesGet::IsProperty(proto::PropertyType type) {
  return type != proto::Gold && type != proto::Diamond && type != proto::Reputation;
}

// The result indexes kSounds and the places in GetDefaultScreenPoint, so both arrays must keep the
// order of ESplashType. An id without a counter of its own falls through to Warehouse.
UUIResourcesGet::ESplashType UUIResourcesGet::GetItemType(int32_t item_id) {
  const auto& constants = *Constants();
  if (item_id == constants.ItemID_CityExp) return ESplashType::Exp;
  if (item_id == constants.ItemID_Prosperity) return ESplashType::Prosperity;
  if (item_id == Consts::ID_COIN()) return ESplashType::Coin;
  if (item_id == Consts::ID_DIAMOND()) return ESplashType::Diamond;
  if (item_id == constants.ItemID_Reputation) return ESplashType::Reputation;
  return ESplashType::Warehouse;
}

void UUIResourcesGet::PlayItemSound(int32_t item_id) {
  static constexpr std::string_view kSounds[] = {SoundID::EResourceGet_Jingyan,  SoundID::EResourceGet_XingXing,
                                                 SoundID::EResourceGet_JiangBei, SoundID::ResourceGet_NormalItem,
                                                 SoundID::EResourceGet_JinBi,    SoundID::EResourceGet_ZuanShi};
  AudioMgr::S().PlaySound(kSounds[static_cast<int>(GetItemType(item_id))]);
}

Vec2 UUIResourcesGet::GetDefaultScreenPoint(int32_t item_id) const {
  const Control<UiRect>* places[] = {&exp_place_,   &prosperous_place_, &reputation_place_,
                                     &store_place_, &coin_place_,       &diamond_place_};
  return (*places[static_cast<int>(GetItemType(item_id))])->LocalToScreen(Vec2(0));
}

void UUIResourcesGet::InitModel() {
  IgnoreLayer = true;
  item_->SetActive(false);
}

// The places follow the top bar, wherever the screen's shape has put its counters.
void UUIResourcesGet::PlaceHoldersOverTheTopBar() {
  const Ref<UIPlayerInfo> bar = VisibleTopBar();
  // Without a visible bar the holders stay where they are, so gains still have somewhere to fly.
  if (!bar) return;
  const auto& constants = *Constants();
  // The store stands for many items, so its point is asked for with 0 instead of an item's id.
  const std::pair<const Control<UiRect>*, int32_t> places[] = {
      {&exp_place_, constants.ItemID_CityExp},           {&prosperous_place_, constants.ItemID_Prosperity},
      {&reputation_place_, constants.ItemID_Reputation}, {&coin_place_, Consts::ID_COIN()},
      {&diamond_place_, Consts::ID_DIAMOND()},           {&store_place_, 0}};
  for (const auto& [place, item_id] : places) (*place)->MoveToScreenPoint(bar->GetImgScreenPoint(item_id));
}

// Builds one hidden icon per gain into item_views_. An exception ends the building but not the
// display: the icons made so far stay in the list, unsorted, and are still shown.
void UUIResourcesGet::SetGainResources(const ItemGains& items, const PropertyGains& properties) {
  item_views_.clear();
  try {
    for (const auto& [item_id, count] : items) item_views_.push_back(CreateItem(item_id, count));
    for (const auto& [type, count] : properties) {
      const int32_t item_id = GetPropertyItemId(type);
      if (item_id == -1) {
        Debuger::LogWaringFormat("unhandled property type {0}", static_cast<int>(type));
        continue;
      }
      item_views_.push_back(CreateItem(item_id, count));
    }
    // Higher rank goes first, then higher id. Ranks 2, 5, 5 with ids 10, 7, 9 come out as ids 9,
    // 7, 10. An icon without an item row sorts as rank 0 and id 0.
    std::ranges::stable_sort(item_views_, [](const AssetView& a, const AssetView& b) {
      const int rank_a = a.itemData ? a.itemData->Rank : 0, rank_b = b.itemData ? b.itemData->Rank : 0;
      if (rank_a != rank_b) return rank_a > rank_b;
      return (a.itemData ? a.itemData->ID : 0) > (b.itemData ? b.itemData->ID : 0);
    });
  } catch (const std::exception& error) {
    Debuger::LogErrorFormat("unhandled exception {0}", error.what());
  }
}

// Clones the template that InitModel has hidden and leaves the copy hidden until ShowGain turns it
// on. An id without a row still gets a view, but itemData is null, so readers must check it.
UUIResourcesGet::AssetView UUIResourcesGet::CreateItem(int32_t item_id, int32_t count) {
  AssetView view{item_->Clone(node_->GetNode()), FindRow<row::Item>(item_id), count, NextViewId()};
  view.node->SetLocalPosition(Vec3(0));
  view.node->SetLocalScale(Vec3(1));
  if (view.itemData) {
    const Ref<Image> icon = game::FindChild<Image>(view.node, "IconResources");
    icon->SetSprite(ResourcesManager::S().LoadIcon(*view.itemData));
  }
  const Ref<Text> text = game::FindChild<Text>(view.node, "Text");
  SetText(text, fmt::format("+{0}", count));
  text->GetNode().SetActive(count > 0);
  view.node->SetActive(false);
  return view;
}

// SetGainResources must run first, since the icons come from item_views_. The two lists stay empty
// here because StartDisplay does not read them.
void UUIResourcesGet::Play(ItemAction on_item_end, UIAction on_end) {
  if (begun_) return Debuger::LogError("resourcesget already begin");
  StartDisplay({{}, {}, std::move(on_item_end), std::move(on_end)});
}

void UUIResourcesGet::StartDisplay(Display display) {
  begun_ = true;
  resource_get_callback_ = std::move(display.on_end);
  on_item_end_ = std::move(display.on_item_end);
  // Both sets belong to a single display: leftovers in splash_ would suppress splashes, and
  // leftovers in finished_ would upset the count that ends the display.
  splash_.clear();
  finished_.clear();
  PlaceHoldersOverTheTopBar();
  StartCoroutine(*this, RunDisplay());
}

Coroutine UUIResourcesGet::RunDisplay() {
  // With no icons no ShowGain would run, and nothing else would end the display.
  if (item_views_.empty()) co_return EndDisplay();
  // A copy, because the last gain can finish during the final wait below, and EndDisplay then
  // clears item_views_.
  const std::vector<AssetView> views = item_views_;
  for (const AssetView& view : views) {
    StartCoroutine(*this, ShowGain(view));
    co_await Seconds(kGainInterval);
  }
}

// Takes the view by value so that the coroutine keeps its own copy across the waits, when the list
// in RunDisplay may be gone. Experience in the first days skips sound and flight but still reports
// its landing and counts as finished; otherwise the display would never end.
Coroutine UUIResourcesGet::ShowGain(AssetView view) {
  const int32_t item_id = view.itemData ? view.itemData->ID : 0;
  if (!IsTraineeExperience(item_id)) {
    PlayItemSound(item_id);
    Node& node = *view.node;
    node.SetActive(true);
    node.SetLocalScale(Vec3(kPopScale));
    node.SetLocalPosition(Vec3(ItemPos_Count1_Index1, 0));
    co_await Seconds(kPopSeconds);
    const Vec2 screen = GetDefaultScreenPoint(item_id);
    // If the point cannot be converted, the target is the starting point and the distance is 0.
    const Vec2 end = node_->ScreenToLocal(screen).value_or(ItemPos_Count1_Index1);
    const float distance = glm::length(end - ItemPos_Count1_Index1);
    const Ref<UIResourceFly> fly = node.GetOrAdd<UIResourceFly>();
    bool faded = false;
    // The flag lets the fade start once, however often step 28 is reported. The last argument
    // grows with the way to go: 600 units give 600 / 300 = 2.
    fly->Init(
        [node = view.node, faded](int index, float) mutable {
          if (index != kFadeStep || faded) return;
          faded = true;
          UIUtils::DoFade(node, 0, kFadeSeconds);
        },
        kFlightSteps, distance / kFlightPace);
    fly->PlayFlyCurve(Vec3(ItemPos_Count1_Index1, 0), Vec3(end, 0));
    TweenScale(node, Vec3(kLandedScale), kFlightSeconds);
    co_await Seconds(kFlightSeconds);
  }
  // Reported before the splash, so the counter refreshes as the icon arrives and not 1.5 s later.
  if (on_item_end_) on_item_end_(item_id);
  co_await Splash(item_id);
  finished_.insert(view.id);
  // Gains need not finish in the order they started, since some wait for a splash and some do not.
  // Counting the finished ids finds the last one in any order.
  if (finished_.size() == item_views_.size()) EndDisplay();
}

// The first gain of a type in a display shows the splash and waits it out; later ones of that type
// return at once. Of three warehouse items, one waits 1.5 s and the other two add nothing.
Coroutine UUIResourcesGet::Splash(int32_t item_id) {
  if (!splash_.insert(GetItemType(item_id)).second) co_return;
  co_await NextFrame();
  if (IsTraineeExperience(item_id)) co_return;
  // With the bar hidden the effect is left out, but the wait below still runs.
  if (VisibleTopBar()) {
    const Vec2 screen = GetDefaultScreenPoint(item_id);
    const Vec2 local = Rect()->ScreenToLocal(screen).value_or(Vec2(0));
    const Ref<Node> effect =
        ResourcesManager::S().LoadUIEffect(kSplashEffect, Root(), Vec3(local, 0), GetRootCanvas()->SortingOrder());
    if (effect) {
      effect->SetLocalScale(Vec3(1));
      effect->Destroy(kSplashSeconds);
    }
  }
  co_await Seconds(kSplashSeconds);
}

// A display that others wait behind hands over to the next; the last one hides the window.
void UUIResourcesGet::EndDisplay() {
  for (const AssetView& view : item_views_) {
    if (view.node) view.node->Destroy();
  }
  item_views_.clear();
  if (waiting_.empty()) {
    // Hiding comes first, so the callback can open something else without this window in front. If
    // OnHide has already run the callback, the next call finds none.
    HideWindow();
    return CallResourceGetCallback();
  }
  // Must come before StartDisplay, which overwrites resource_get_callback_.
  CallResourceGetCallback();
  Display next = std::move(waiting_.front());
  waiting_.pop_front();
  // Reads the lists while next still holds them; the line after moves it away.
  SetGainResources(next.items, next.properties);
  StartDisplay(std::move(next));
}

// Empties the slot before calling, so a callback runs once at most although both EndDisplay and
// OnHide come here.
void UUIResourcesGet::CallResourceGetCallback() {
  if (const UIAction callback = std::exchange(resource_get_callback_, {})) callback();
}

// Hiding midway still answers the callers: first the one whose gains are showing, then the waiting
// ones in order of arrival. The queue is emptied before the walk, so a callback that queues more
// gains does not change the list being walked.
void UUIResourcesGet::OnHide() {
  UUIAutoGenWindow::OnHide();
  CallResourceGetCallback();
  // Those that waited would otherwise never hear that the window has gone.
  for (Display& display : std::exchange(waiting_, {})) {
    if (display.on_end) display.on_end();
  }
}

}  // namespace game
