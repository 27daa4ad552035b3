// The tag over a tapped point of the exploration map.
#include <algorithm>

#include "engine/canvas/layout/layout.h"
#include "engine/canvas/ui.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/tips/screen_tips.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/explore_views.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/ui/ext/colors.h"
#include "game/ui/ext/texts.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

// The frame is this much wider than the name, for the icon and the arrows.
constexpr float kFrameSlack = 85;
constexpr float kRewardDelay = 1.8f, kSuccessPopScale = 3, kSuccessPopSeconds = 0.5f;

// The key holds the player's ID, so accounts that share a device keep separate records.
std::string LastCelebratedKey() { return fmt::format("{}comTag", PlayerDataManager::S().PlayerID()); }

Ref<UIExploreMode> ExploreWindow() { return UUIManager::S().GetUIWindow<UIExploreMode>(); }

}  // namespace

REGISTER_TIP(CommissionTag, "CommissionTag");

// Both icons stay hidden until SetNameAndID picks one of them.
void CommissionTag::OnCreate() {
  ShowTags(false, false);
  success_tag_->GetNode().SetLocalScale(Vec3(1));
  icon_->GetNode().SetActive(false);
  icon_boss_->GetNode().SetActive(false);
}

// An object tapped again keeps its updater. Clearing the flag calls off a removal that was asked
// for but not yet carried out by OnUpdate.
Ref<CommissionTag::TipUpdater> CommissionTag::AttachUpdater(Node& object) {
  const Ref<TipUpdater> updater = object.GetOrAdd<TipUpdater>();
  updater->toRemoveSelf = false;
  return updater;
}

// A true answer also records the point, so asking twice gives true and then false. Just the last
// point is remembered: successes at 4, 7 and 4 again are all celebrated, while 4 twice running is
// celebrated once.
bool CommissionTag::CanPlaySuccessAnim(int32_t point_id) {
  const std::string key = LastCelebratedKey();
  if (Preferences::Has(key) && Preferences::GetInt(key) == point_id) return false;
  Preferences::SetInt(key, point_id);
  return true;
}

void CommissionTag::SetNameAndID(std::string_view name_key, int32_t point_id, int32_t map_id, bool is_boss) {
  SetWord(name_, name_key);
  // The row is laid out at once, since the name's width has just changed. The frame then follows
  // the new text: a name 120 wide gives a frame of 205.
  if (const Ref<Node> row = name_->GetNode().Parent()) RebuildLayoutNow(*row);
  tag_root_->SetWidth(name_->PreferredWidth() + kFrameSlack);
  pointId = point_id;
  mapId = map_id;
  icon_boss_->GetNode().SetActive(is_boss);
  icon_->GetNode().SetActive(!is_boss);
}

// The box around the frame, the arrows and, while one of the state tags shows, the states. A
// hidden tag gives an empty box.
Box2 CommissionTag::ScreenBox() const {
  if (!tag_root_->GetNode().IsActive()) return {};
  Box2 seen = tag_root_->ScreenBox();
  const bool has_state = effect_tag_->GetNode().IsActive() || success_tag_->GetNode().IsActive();
  for (const UiRect* part : {&left_->Rect(), &right_->Rect(), has_state ? &*states_ : nullptr}) {
    if (!part || !part->GetNode().IsActive()) continue;
    const Box2 box = part->ScreenBox();
    seen = {glm::min(seen.min, box.min), glm::max(seen.max, box.max)};
  }
  return seen;
}

// The list is treated as a ring: in 4, 7, 9 the neighbours of 4 are 9 and 7. A lone point is its
// own neighbour on both sides, and a point not in the list has none.
std::optional<std::pair<int32_t, int32_t>> CommissionTag::Neighbours(std::span<const int32_t> points,
                                                                     int32_t point_id) {
  const auto here = std::ranges::find(points, point_id);
  if (here == points.end()) return std::nullopt;
  const size_t at = here - points.begin();
  return std::pair(points[at == 0 ? points.size() - 1 : at - 1], points[at + 1 == points.size() ? 0 : at + 1]);
}

// The arrows go round the points of the open map, in its order.
void CommissionTag::UpdateData() {
  std::optional<std::pair<int32_t, int32_t>> neighbours;
  // With no window open, or with this point missing from it, both arrows turn grey and stop taking
  // taps.
  if (const Ref<UIExploreMode> window = ExploreWindow()) {
    std::vector<int32_t> points;
    for (const Ref<ExplorePointView>& view : window->pointViewList) {
      if (view) points.push_back(view->pointId);
    }
    neighbours = Neighbours(points, pointId);
  }
  SetSwitch(left_, neighbours ? std::optional(neighbours->first) : std::nullopt);
  SetSwitch(right_, neighbours ? std::optional(neighbours->second) : std::nullopt);
}

void CommissionTag::SetSwitch(Ref<Button> arrow, std::optional<int32_t> target) {
  // Setting an arrow again must first drop its old handler, or one tap could also lead to the
  // former target.
  arrow->clicked.DisconnectAll();
  SetGrayState(arrow, !target);
  arrow->SetInteractable(target.has_value());
  if (!target) return;
  // The window is looked up at the tap, as it may have closed since the arrow was set.
  OnClick(arrow, [point = *target] {
    const Ref<UIExploreMode> window = ExploreWindow();
    if (!window) return;
    window->OnExplorePointByPointID(point, false);
    AudioMgr::S().PlaySound(SoundID::S_Slider_Sound);
  });
}

// A success is celebrated when it comes while the tag shows, or when the map opens on that point.
void CommissionTag::UpdateTagState(bool first_target) {
  const auto point = FindRow<row::ExplorePointData>(pointId);
  const auto commission = point ? CommissionManager::S().GetCommission(point->UnlockGameID) : nullptr;
  if (!commission) return;
  const proto::CommissionStatusType status = commission->Info().status();
  // An unchanged status ends here, so neither the tags nor a running celebration is disturbed by
  // repeated calls.
  if (status == lastState) return;
  const bool succeeded = status == proto::CST_SUCCESS_NotReward;
  // CanPlaySuccessAnim comes last because it records the point, which must happen only when the
  // other conditions hold. The old lastState is needed here, so it is overwritten afterwards.
  const bool came_now = lastState == proto::CST_Doing && succeeded && CanPlaySuccessAnim(pointId);
  lastState = status;
  // After came_now the point is already recorded and needs no second asking. A success found on
  // opening but celebrated last time shows its stamp at once, without the animation.
  const bool found_on_opening = !came_now && succeeded && first_target && CanPlaySuccessAnim(pointId);
  ShowTags(status == proto::CST_Doing, succeeded && !found_on_opening);
  if (!came_now && !found_on_opening) return;
  // An earlier run is stopped so that two never work on the same stamp.
  reward_.Stop();
  reward_ = StartCoroutine(*this, PlayReward());
}

void CommissionTag::ShowTags(bool effect, bool success) {
  SetWord(effect_tag_, "ExplorePoint_2_Description");
  SetWord(success_tag_, "ExplorePoint_3_Description");
  effect_tag_->GetNode().SetActive(effect);
  success_tag_->GetNode().SetActive(success);
}

// The map plays its reward first; the success stamp comes down on the tag after it.
Coroutine CommissionTag::PlayReward() {
  const Ref<UIExploreMode> window = ExploreWindow();
  if (!window) {
    co_await NextFrame();
    co_return;
  }
  // UpdateTagState may have just shown the stamp; it has to be out of sight until the reward has
  // played.
  success_tag_->GetNode().SetActive(false);
  window->RewardAnim();
  co_await Seconds(kRewardDelay);
  Node& stamp = success_tag_->GetNode();
  stamp.SetActive(true);
  stamp.SetLocalScale(Vec3(kSuccessPopScale));
  TweenScale(stamp, Vec3(1), kSuccessPopSeconds);
}

// The updater.

void CommissionTag::TipUpdater::SetPointData(std::string_view name_key, int32_t point_id, int32_t map_id, Vec3 point,
                                             bool first_target, bool is_boss) {
  name = name_key;
  pointID = point_id;
  mapId = map_id;
  boss = is_boss;
  // The first draw happens here, and it alone passes first_target on; OnUpdate passes false. The
  // returned ID is handed back with the next draw.
  instanceId = UUITipDrawer::S().DrawCommisionTag(instanceId, point, name, pointID, mapId, false, first_target, boss);
  startTime = static_cast<float>(Time::Real());
}

// Distance counts only once HideDetailDelay has passed since SetPointData. Without a camera the
// tag is never too far.
bool CommissionTag::TipUpdater::IsTooFar() const {
  if (Time::Real() - startTime <= UIExploreMode::HideDetailDelay) return false;
  const Ref<CastleCameraControllor> camera =
      mapId == 0 ? CastleGate::CameraControllor() : OutLandGate::CameraControllor();
  return camera && camera->GetCameraDistance() > UIExploreMode::HideDetailDistance;
}

void CommissionTag::TipUpdater::OnUpdate() {
  if (toRemoveSelf || IsTooFar()) return Destroy();
  const Ref<Camera> camera = Camera::Main();
  // A missing camera or attach point gives -1 for z, which fails the view test below just as a
  // point behind the camera does.
  const Vec3 point = camera && attachPoint ? camera->WorldToViewport(attachPoint->Position()) : Vec3(-1);
  // The rect holds a corner in x and y and a size in z and w: with x 0.1 and z 0.8, points from
  // 0.1 to 0.9 pass.
  const bool in_view =
      point.z > 0 && point.x >= rect.x && point.y >= rect.y && point.x <= rect.x + rect.z && point.y <= rect.y + rect.w;
  if (!in_view) {
    // Nothing is drawn while out of view. The flag waits for the first draw after the point
    // returns, which passes it on and clears it.
    hideDirty = true;
    return;
  }
  instanceId = UUITipDrawer::S().DrawCommisionTag(instanceId, point, name, pointID, mapId, hideDirty, false, boss);
  hideDirty = false;
}

}  // namespace game
