#include "game/config/rules/system_open_manager.h"

#include "engine/physics/collider.h"
#include "engine/scene/templates/template.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/tips/click_unlock_tips.h"
#include "game/castle/windows/city/ui_city_level_up.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/ui/base/feature_locks.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_func_unlock.h"

namespace game {
namespace {

using guide::TGuideEventType;

// How many frames an unlock gives the level-up ceremony to appear.
constexpr int kDelayFrame = 5;
constexpr int32_t kOpensSilently = -1;

bool OpensWithWindow(const row::Open& feature) { return feature.ShowTye == 1 || feature.ShowTye == 2; }

bool OpensByCityLevel(const row::Open& feature) {
  const auto condition = FindRow<row::Condition>(feature.OpenConditions.Or(0));
  return condition && condition->ConditionTypes.Or(0) == proto::CT_LEVEL;
}

void TellTutorial(TGuideEventType type, const guide::GuideParams& params = {}) {
  UAppliaction::S().Runner().FireEvent(type, params);
}

}  // namespace

void SystemOpenManager::OnCreated() {
  GetNode().KeepAcrossScenes();
  Clear();
}

void SystemOpenManager::Clear() {
  open_list_.clear();
  open_name_to_id_.clear();
  new_list_.clear();
  open_list_init_ = false;
  celebrated_level_ = 0;
  awaits_ceremony_ = nullptr;
  waits_ = MakeOwned<Object>();
}

void SystemOpenManager::QueryInitList() {
  Call(proto::C2S_QueryUnlockFun(), kMasked, [](const proto::S2C_QueryUnlockFun& reply) {
    const auto& ids = reply.open_config_id();
    if (IsOk(reply.code())) S().InitSystemOpenList(std::vector(ids.begin(), ids.end()));
  });
}

void SystemOpenManager::InitSystemOpenList(std::span<const int32_t> open_ids) {
  open_list_init_ ? TakeInNewFeatures(open_ids) : BuildOpenList(open_ids);
  if (IsSystemOpenByName("VidOzDiary")) TellTutorial(TGuideEventType::OpenVidozBook);
}

void SystemOpenManager::BuildOpenList(std::span<const int32_t> open_ids) {
  for (const auto feature : AllRows<row::Open>()) {
    if (feature->Race != UAppliaction::S().MyRaceType) continue;
    open_list_[feature->ID] = std::ranges::count(open_ids, feature->ID) > 0;
    const auto [named, is_new] = open_name_to_id_.emplace(feature->SysName, feature->ID);
    if (!is_new) Debuger::LogErrorFormat("Open have same SysName, ID: {0} & {1}", feature->ID, named->second);
  }
  open_list_init_ = true;
  celebrated_level_ = PlayerDataManager::S().RoleLevel();
  ShowHarpUnlockTips();
  UUIManager::S().CheckShowCondition();
}

void SystemOpenManager::TakeInNewFeatures(std::span<const int32_t> open_ids) {
  for (const int32_t id : open_ids) {
    if (IsSystemOpenByID(id)) continue;
    const auto feature = FindRow<row::Open>(id);
    if (feature->ShowTye == kOpensSilently) {
      RecoverUI(*feature, true);
      open_list_[id] = true;
    } else {
      new_list_.insert(id);
      TellTutorial(TGuideEventType::OpenFunc, {id});
    }
  }
  CheckSystemOpen();
  if (IsSystemOpenByName("UnlockBlock")) PlayerDataManager::S().RefreshRegion();
}

void SystemOpenManager::GMSystemOpen() {
  for (const auto feature : AllRows<row::Open>()) {
    if (!open_list_.contains(feature->ID)) continue;
    RecoverUI(*feature, true);
    open_list_[feature->ID] = true;
  }
}

bool SystemOpenManager::IsSystemOpenByID(int32_t id) const {
  const auto found = open_list_.find(id);
  return found == open_list_.end() || found->second;
}

bool SystemOpenManager::IsSystemOpenByName(std::string_view name, bool show_tips) const {
  const auto found = open_name_to_id_.find(name);
  if (found == open_name_to_id_.end() || IsSystemOpenByID(found->second)) return true;
  if (show_tips) {
    std::string tips;
    ConfigMgrHelp::TryGetCondition(FindRow<row::Open>(found->second)->OpenConditions.Or(0), tips);
    if (!tips.empty()) UUITipDrawer::S().ShowNotify(tips);
  }
  return false;
}

bool SystemOpenManager::CheckSystemOpen() {
  if (awaits_ceremony_) return false;
  for (const auto feature : AllRows<row::Open>()) {
    if (new_list_.erase(feature->ID) == 0 || IsSystemOpenByID(feature->ID)) continue;
    open_list_[feature->ID] = true;
    Present(*feature);
    return true;
  }
  return false;
}

void SystemOpenManager::Present(const row::Open& feature) {
  if (!OpensWithWindow(feature)) return RecoverUI(feature, true);
  if (OpensByCityLevel(feature) && ComesWithLevelUp(feature)) awaits_ceremony_ = &feature;
  StartCoroutine(*waits_, OpensByCityLevel(feature) ? CheckSystemOpenWithDelayWithLvUp(&feature)
                                                    : CheckSystemOpenWithDelay(&feature));
}

void SystemOpenManager::CheckOpenDelay() { StartCoroutine(*waits_, CheckQuestOpenDelay()); }

Coroutine SystemOpenManager::CheckQuestOpenDelay() {
  co_await NextFrame();
  CheckSystemOpen();
}

Coroutine SystemOpenManager::CheckSystemOpenWithDelay(Ptr<const row::Open> feature) {
  for (int frame = 0; frame < kDelayFrame; ++frame) {
    if (RegisterUICityLevelUpOnHideEvent(feature)) co_return;
    co_await NextFrame();
  }
  ShowUnlockWindow(feature);
}

// A feature of a city level comes with that level's ceremony and waits for it to close. One whose level the city has
// not reached came another way, as one that no level opens does when a quest or the server opens it, and one that
// waited for another feature's unlock window to close comes after the ceremony; either would wait for a ceremony
// that never comes, and its button would stay locked: it is shown as any other.
Coroutine SystemOpenManager::CheckSystemOpenWithDelayWithLvUp(Ptr<const row::Open> feature) {
  if (!ComesWithLevelUp(*feature)) {
    co_await CheckSystemOpenWithDelay(feature);
    co_return;
  }
  while (!RegisterUICityLevelUpOnHideEvent(feature)) co_await NextFrame();
}

// The city has reached the feature's level, so the server opened it with that level, whose ceremony is on its way
// even when later role drops of the same rise (its rewards) no longer raise the level; once that ceremony has closed,
// nothing is on its way.
bool SystemOpenManager::ComesWithLevelUp(const row::Open& feature) const {
  const auto condition = FindRow<row::Condition>(feature.OpenConditions.Or(0));
  const int32_t level = condition ? condition->ParamA.Or(0) : 0;
  return condition && PlayerDataManager::S().RoleLevel() >= level && celebrated_level_ < level;
}

bool SystemOpenManager::RegisterUICityLevelUpOnHideEvent(Ptr<const row::Open> feature) {
  const Ref<UICityLevelUp> ceremony = UUIManager::S().GetUIWindow<UICityLevelUp>();
  if (ceremony) ceremony->OnHideEvent.Connect(*waits_, [this, feature] { ShowUnlockWindow(feature); });
  return bool(ceremony);
}

void SystemOpenManager::ShowUnlockWindow(Ptr<const row::Open> feature) {
  constexpr int32_t kTownHall = 1;
  if (feature == awaits_ceremony_) awaits_ceremony_ = nullptr;
  if (!feature) return;
  if (feature->SysName == "AssociationUpgrade") {
    const auto hall = PlayerDataManager::S().GetBuildingByConfigId(kTownHall);
    if (hall) UIBuildingView::ShowNavigation(hall->ID());
  }
  const Ref<UUIFuncUnlock> window = UUIManager::S().TryToCreateWindow<UUIFuncUnlock>();
  if (!window) {
    RecoverUI(*feature, false);
    return OnUnlockWindowClosed();
  }
  window->SetUnlockInfo(feature);
  window->ShowAsNotify(true);
}

void SystemOpenManager::OnUnlockWindowClosed() { CheckOpenDelay(); }

void SystemOpenManager::RecoverUI(const row::Open& feature, bool send_events) {
  LiftFeatureLock(feature);
  if (!send_events) return;
  TellTutorial(TGuideEventType::SystemOpenRecoverUI, {feature.ID});
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) {
    gate->FireEvent(CastleGateEvent::SystemOpenRecoverUI, {feature.SysName});
  }
}

// The harp by the castle, from the foot of its plinth to the top of its frame.
constexpr Vec3 kHarpSignSize{1.3f, 2.2f, 0.8f};

void SystemOpenManager::ShowHarpUnlockTips() {
  const int32_t recruiting = Constants()->PEOPLERECRUIT_OPEN;
  if (harp_unlock_tips_ || !PlayerDataManager::S().CheckVidozUnlockFinish() || IsSystemOpenByID(recruiting)) return;
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  const auto place =
      gate && gate->spawnData ? gate->spawnData->GetElementByTypeAndParam(SpawnType::eUnlockHarp) : nullptr;
  if (!place) return Debuger::LogError("Harp's SpawnData is null");
  const auto harp = ResourcesManager::S().Load<Template>("Models/Harp/zhaohuanzhiqin_yw");
  if (!harp) return;
  harp_unlock_tips_ = harp->Instantiate(place->position, place->rotation);
  harp_unlock_tips_->SetLocalScale(Vec3(1));
  harp_unlock_tips_->GetOrAdd<ClickUnlockTips>()->SetClickID(recruiting);
  // The model has no collider of its own: the box of its plinth and frame takes the tap.
  const Ref<BoxCollider> box = harp_unlock_tips_->GetOrAdd<BoxCollider>();
  box->size = kHarpSignSize;
  box->center = Vec3(0, kHarpSignSize.y / 2, 0);
  harp_unlock_tips_->SetLayerOfTree(kDynamicLayer);
  TellTutorial(TGuideEventType::ShowHarpUnlockTips);
}

}  // namespace game
