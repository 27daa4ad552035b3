/*
 * Runs one cutscene at a time, from loading to cleaning up. PlayCutscene with a name ends the
 * current one, instantiates the template, stores it as current, lets PrepareData build the actors
 * and only then starts the time line. Both the Finished signal and a failed preparation lead to
 * EndCurrent, which clears the state and runs the caller's callback. The other controls are passed
 * on to the current cutscene and do nothing when there is none.
 */
#include "game/story/cutscene_mgr.h"

#include <charconv>
#include <utility>

#include "engine/render/graphics.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/story/cutscene/cutscene.h"
#include "game/story/cutscene/dynamic_data.h"

namespace game {

namespace {

constexpr std::string_view kAvatarLayer = "Avatar";
constexpr std::string_view kSingleAvatarLayer = "SingleAvatar";

void SwitchCastleCamera(bool away) {
  if (!UAppliaction::Get<CastleGate>()) return;
  if (const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor()) camera->CameraActive(away);
}

int32_t ParseKeyNumber(std::string_view key, size_t colon) {
  if (colon == std::string_view::npos) throw std::invalid_argument(fmt::format("the key {0} has no number", key));
  const std::string_view text = key.substr(colon + 1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text after the colon must be a number that fits: "Group:12" gives 12, while
  // "Group:", "Group:12a" and an overflowing number throw. PrepareData catches this and leaves out
  // just that actor.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(fmt::format("the key {0} has no number", key));
  }
  return value;
}

Ref<Node> BuildAvatar(const Shared<RiskerInfoData>& risker) {
  if (!risker) throw std::invalid_argument("the adventurer is missing");
  const Ref<AvatarScene> avatar = AvatarManager::S().GAvatarScene(risker, {}, Vec3(0), Quat(), Vec3(1), kAvatarLayer);
  if (!avatar) return {};
  // Actors named by DynamicKeys appear without their weapon, unlike the lead from
  // SetDynamicRisker.
  avatar->WeaponVisible(false);
  return &avatar->GetNode();
}

// The n-th adventurer other than the lead, counted from 1, in the store's order.
Shared<RiskerInfoData> OtherRisker(int32_t n) {
  const PlayerDataManager& store = PlayerDataManager::S();
  const Shared<RiskerInfoData> lead = store.PlayerLeaderInfo;
  int32_t seen = 0;
  for (const auto& [id, risker] : store.PlayerRiskersInfo()) {
    // With the ids 5, 7 and 9 in the store and 7 as the lead, n = 2 gives 9. A number below 1 or
    // past the last one gives an empty result.
    if (lead && id == lead->ID()) continue;
    if (++seen == n) return risker;
  }
  return {};
}

Ref<Node> BuildActor(std::string_view key) {
  const size_t colon = key.find(':');
  // Without a colon, substr takes the whole key, so "Self" is its own kind.
  const std::string_view kind = key.substr(0, colon);
  if (kind == CutsceneMgr::PlayerSelfKey) return BuildAvatar(PlayerDataManager::S().PlayerLeaderInfo);
  if (kind == CutsceneMgr::PartnerKey) return BuildAvatar(PlayerDataManager::S().PlayerPartnerInfo);
  if (kind == CutsceneMgr::GroupKey) {
    const int32_t looks = ParseKeyNumber(key, colon);
    float height = 0;
    return AvatarManager::S().GModelByLooksGroup(looks, {}, height, kAvatarLayer);
  }
  if (kind == CutsceneMgr::RiskerKey) {
    const Shared<RiskerInfoData> other = OtherRisker(ParseKeyNumber(key, colon));
    return other ? BuildAvatar(other) : Ref<Node>();
  }
  // An unknown kind gives no actor and no error. "Player" is one of these:
  // ActorTrackGroup::GetActor finds that actor by itself.
  return {};
}

}  // namespace

// The cutscene that plays ends first. One that its callback starts is ended too: the latest request wins.
void CutsceneMgr::PlayCutscene(std::string_view name, std::function<void()> finished) {
  // Stopping runs the old callback, which may start another cutscene and set curCutscene_ again,
  // so one stop may not be enough. After 8 ends the new request is given up, and its callback
  // still runs.
  for (int ends = 0; curCutscene_ && ends < kMostEndsBeforePlay; ++ends) StopCutscene();
  if (curCutscene_) {
    Debuger::LogWaringFormat("Cutscene {0} is not played: the cutscenes before it keep starting others", name);
    if (finished) finished();
    return;
  }
  const Ref<Node> instance = LoadCutscene(name);
  const Ref<Cutscene> cutscene = instance ? instance->GetInTree<Cutscene>() : Ref<Cutscene>();
  if (!cutscene) {
    Debuger::LogWaringFormat("Cutscene {0} cannot be played: it has no template with a time line", name);
    if (instance) instance->Destroy();
    if (finished) finished();
    return;
  }
  StartCoroutine(*this, LateHideCamera());
  // EndCurrent clears this flag again; it does not write the shadow distance itself.
  CastleCameraControllor::StopUpdateDhadowDistance() = true;
  Global<Graphics>().quality.shadow_distance = kCutsceneShadowDistance;
  // These members must be set before PrepareData, which reads curCutscene_, and before a failure
  // can reach EndCurrent, which cleans up and calls back through them.
  curCutscene_ = cutscene;
  curInstance_ = instance;
  inCutscene_ = true;
  finishCallBack_ = std::move(finished);
  // Connected before Play, so that an end during the first step of the time line is not missed.
  cutscene->Finished.Connect(*this, [this](Cutscene& sender) { CutsceneFinished(sender); });
  try {
    PrepareData();
  } catch (const std::exception& fault) {
    Debuger::LogErrorFormat("Cutscene {0} cannot be played: {1}", name, fault.what());
    // A failed preparation ends like a played cutscene: the instance is destroyed and the callback
    // runs.
    return EndCurrent();
  }
  cutscene->Play();
}

void CutsceneMgr::PlayCutscene() {
  if (curCutscene_ && curCutscene_->State() == CutsceneState::Paused) curCutscene_->Resume();
}

void CutsceneMgr::StopCutscene() {
  // Nothing is cleared here; the clean-up comes through the Finished signal.
  if (curCutscene_) curCutscene_->Stop();
}

void CutsceneMgr::PauseCutscene() {
  if (curCutscene_) curCutscene_->Pause();
}

void CutsceneMgr::SkipCutscene() {
  if (curCutscene_) curCutscene_->Skip();
}

void CutsceneMgr::SetRunningTime(float time) {
  if (curCutscene_) curCutscene_->SetRunningTime(time);
}

void CutsceneMgr::SetRunningTimeEnd(float time) {
  if (curCutscene_) curCutscene_->JumpToEnd(time);
}

// The lead with its weapon, on the plain avatar layer.
void CutsceneMgr::SetDynamicRisker(const Shared<RiskerInfoData>&) {
  const Shared<RiskerInfoData> lead = PlayerDataManager::S().GetLeadInfo();
  if (!lead) return Debuger::LogWaring("CutsceneMgr: there is no lead adventurer to put into the cutscene");
  const Ref<AvatarScene> avatar = AvatarManager::S().GAvatarScene(lead, {}, Vec3(0), Quat(), Vec3(1), kAvatarLayer);
  // The actor stays until the next ClearData, so one added while an earlier cutscene still runs is
  // destroyed when that one ends.
  if (avatar) DynamicData::AddDynamicTran(std::string(DynamicRiskerKey), &avatar->GetNode());
}

Ref<Node> CutsceneMgr::LoadCutscene(std::string_view name) {
  std::string path(CutscenePath);
  // Replaces the three characters of the placeholder: the name "abc" gives "Cutscene/abc".
  path.replace(path.find("{0}"), 3, name);
  const Shared<Template> source = ResourcesManager::S().TryLoad<Template>(path);
  return source ? source->Instantiate() : Ref<Node>();
}

void CutsceneMgr::PrepareData() {
  const Ref<DynamicData> data = curCutscene_->GetNode().Get<DynamicData>();
  if (!data) throw std::invalid_argument("its time line carries no DynamicData");
  const std::optional<int> single_layer = LayerNamed(kSingleAvatarLayer);
  for (const std::string& key : data->DynamicKeys) {
    // Each key has its own try, so one actor that cannot be built does not stop the others or the
    // cutscene.
    try {
      const Ref<Node> actor = BuildActor(key);
      if (!actor) continue;
      // BuildActor asks for the plain avatar layer; the whole tree moves to the single avatar
      // layer where the project has one.
      if (single_layer) actor->SetLayerOfTree(*single_layer);
      DynamicData::AddDynamicTran(key, actor);
    } catch (const std::exception& fault) {
      Debuger::LogWaringFormat("Cutscene actor {0} is left out: {1}", key, fault.what());
    }
  }
}

// All that belongs to this cutscene is cleared before the callback, which may start the next one.
void CutsceneMgr::CutsceneFinished(Cutscene& sender) {
  // A signal from a cutscene that is no longer the current one is ignored.
  if (&sender == curCutscene_.get()) EndCurrent();
}

void CutsceneMgr::EndCurrent() {
  // The members are emptied first, so a nested call finds nothing to end twice, and whatever the
  // callback starts is not overwritten afterwards.
  const Ref<Cutscene> ended = std::exchange(curCutscene_, nullptr);
  const Ref<Node> instance = std::exchange(curInstance_, nullptr);
  std::function<void()> callback = std::exchange(finishCallBack_, nullptr);
  if (ended) ended->Finished.Disconnect(*this);
  SwitchCastleCamera(false);
  // GetActor may have moved actors below the instance, so they are cleared while it still exists
  // and avatars can give their parts back.
  DynamicData::ClearData();
  CastleCameraControllor::StopUpdateDhadowDistance() = false;
  if (instance) instance->Destroy();
  if (callback) callback();
  // If the callback has started another cutscene, the flag stays true without a gap.
  if (!curCutscene_) inCutscene_ = false;
}

Coroutine CutsceneMgr::LateHideCamera() {
  // A cutscene that ends within this delay, with none after it, never switches the castle camera
  // away.
  co_await Seconds(kHideCameraDelay);
  if (GetNode().Name() != Firstdengdao && curCutscene_) SwitchCastleCamera(true);
}

}  // namespace game
