/*
 * Drives a block's effects, progress tip and hiding from its data. SetInfo takes each new state,
 * resets the effects and, while the block is being unlocked, attaches a CastleReginProcess that
 * draws the tip until the end time. OnTap answers with a wobble or, once that time is up, runs the
 * finish sequence: first effect, Stretch, second effect. Both paths share
 * is_playing_unlock_finish_effect_, so a block that becomes unlocked in the middle of the sequence
 * is hidden only after the flag falls.
 */
#include "game/castle/views/castle_region_view.h"

#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/buildings/roads/bezier_curve.h"
#include "game/castle/views/castle_region_inspector.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/core/ext/conversions.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/regin_info_data.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

constexpr int kFramesBeforeWobble = 2;
// Nearer than this to a block, the camera shows no tip for it.
constexpr float kNearestBlockTip = 8;

// Parts with "FieldFogPlane" in their name go to the fog layer, the rest to the dynamic one, which
// also takes the fog if no layer has its name. The callback returns false so that the search goes
// on through the whole tree.
void SetBlockLayers(Node& block) {
  const int fog_layer = LayerNamed(CastleRegionInspector::kFogLayer).value_or(kDynamicLayer);
  block.AnyInTree(Search::kAll, [&](Node& part) {
    part.SetLayer(part.Name().find("FieldFogPlane") == std::string::npos ? kDynamicLayer : fog_layer);
    return false;
  });
}

}  // namespace

void CastleRegionView::OnCreated() {
  SetBlockLayers(GetNode());
  MeasureColliders();
  const Ref<CastleRegionInspector> model = RegionInspector();
  if (!model) return;
  model->ShowCanUnlockEffect(false);
  model->ShowUnlockCanComplete(false);
  model->ShowUnlockFinish(false);
  model->ShowClickBorder(false);
}

// The node itself is asked only while `inspector` is still empty. Callers must be ready for null.
Ref<CastleRegionInspector> CastleRegionView::RegionInspector() const {
  return inspector ? inspector.As<CastleRegionInspector>() : GetNode().Get<CastleRegionInspector>();
}

// Averages the centres of the boxes' top faces, in local space: two boxes with tops at heights 2
// and 4 give 3. The sum is added to `local_top_`, so this must run once only. Without boxes the
// top stays at the node's origin.
void CastleRegionView::MeasureColliders() {
  const std::vector<Ref<BoxCollider>> boxes = GetNode().GetAll<BoxCollider>();
  for (const Ref<BoxCollider>& box : boxes) {
    local_top_ += (box->center + kUp * (box->size.y / 2)) / static_cast<float>(boxes.size());
  }
}

Vec3 CastleRegionView::WorldTop() const { return GetNode().PointToWorld(local_top_); }

void CastleRegionView::SetInfo(Shared<ReginInfoData> info_data) {
  DataInfo = std::move(info_data);
  if (!DataInfo) return;
  last_state_ = DataInfo->blockInfo.block_status();
  const Ref<CastleRegionInspector> model = RegionInspector();
  if (!model) return;

  // A timer left from an earlier call would light the completion effect for a state that has
  // passed.
  unlock_complete_worker_.Stop();
  model->ShowStage(last_state_ == proto::BS_UNLOCKING && DataInfo->HasWorker());
  model->ShowCanUnlockEffect(last_state_ == proto::BS_CAN_UNLOCK);
  model->ShowUnlockCanComplete(false);
  model->ShowClickBorder(false);
  if (!is_playing_unlock_finish_effect_) model->ShowUnlockFinish(false);

  if (last_state_ != proto::BS_UNLOCKED) GetNode().SetActive(true);
  if (last_state_ == proto::BS_UNLOCKING) ShowUnlocking(*model);
  // A block that is already inactive needs no hiding, so the coroutine starts only for one still
  // on show.
  if (last_state_ == proto::BS_UNLOCKED && GetNode().IsActive()) StartCoroutine(*this, HideAfterFinishEffect());
}

void CastleRegionView::ShowUnlocking(CastleRegionInspector& model) {
  CastleReginProcess::ShowProcess(GetNode());
  // An end time already past gives a negative difference, which is clamped to 0 so that the effect
  // comes without a wait.
  const float remaining = TimerManager::S().DiffTime(DataInfo->blockInfo.end_time()).TotalSeconds();
  unlock_complete_worker_ =
      RunAfter(*this, std::max(remaining, 0.f), [model = Ref(model)] { model->ShowUnlockCanComplete(true); });
}

Coroutine CastleRegionView::HideAfterFinishEffect() {
  co_await Until([this] { return !is_playing_unlock_finish_effect_; });
  GetNode().SetActive(false);
}

// Before the first SetInfo with data `last_state_` is empty and equals no status, so the call does
// nothing.
void CastleRegionView::ChangeUnlockGbShow(bool show) {
  const Ref<CastleRegionInspector> model = RegionInspector();
  if (model && last_state_ == proto::BS_CAN_UNLOCK) model->ShowCanUnlockEffect(show);
}

void CastleRegionView::OnTap() {
  const Ref<CastleRegionInspector> model = RegionInspector();
  if (!model || !DataInfo) return;
  const proto::BlockStatus status = DataInfo->blockInfo.block_status();
  if (status == proto::BS_None || status == proto::BS_CAN_UNLOCK) {
    RunAfterFrames(*this, kFramesBeforeWobble, [this] { Wobble(); });
    // A block still being unlocked with time left matches neither branch, so tapping it has no
    // effect here.
    model->PlayClickEffect();
  } else if (IsConstructFinished() && !is_playing_unlock_finish_effect_) {
    // Set before the effect starts, so that a second tap cannot start it again.
    is_playing_unlock_finish_effect_ = true;
    model->PlayUnlockFinishEffect([view = Ref(this)] { view->Stretch(); });
  }
}

void CastleRegionView::Wobble() {
  const Ref<Node> parts = GetNode().Find(CastleRegionInspector::kModelGroup);
  if (!parts) return;
  TweenScale(*parts, {1.1f, 0.9f, 1.1f}, 0.1f).SetEase(Ease::kOutBack);
  TweenScale(*parts, {0.9f, 1.1f, 0.9f}, 0.12f).SetEase(Ease::kOutSine).SetDelay(0.1f);
  TweenScale(*parts, Vec3(1), 0.15f).SetEase(Ease::kInQuad).SetDelay(0.22f);
}

void CastleRegionView::Stretch() {
  const Ref<Node> parts = GetNode().Find(CastleRegionInspector::kModelGroup);
  // With no parts there is no tween to clear the flag later, so it is cleared here; otherwise
  // HideAfterFinishEffect would wait forever.
  is_playing_unlock_finish_effect_ = bool(parts);
  if (!parts) return;
  TweenScale(*parts, {0.7f, 1.4f, 0.7f}, 0.4f).OnComplete([view = Ref(this)] {
    // From here the block may be hidden, which the second effect is made to outlast.
    view->is_playing_unlock_finish_effect_ = false;
    view->RegionInspector()->PlayUnlockFinishEffect2();
  });
}

Ptr<const proto::BlockInfo> CastleRegionView::GetReginInfo() const { return DataInfo ? &DataInfo->blockInfo : nullptr; }

int64_t CastleRegionView::BuildID() const { return DataInfo ? DataInfo->blockInfo.id() : 0; }

// The start of the entry path, or the block's own position while it has no model or no such path.
UVector3 CastleRegionView::Entrance() const {
  const Ref<BezierCurve> way_in = inspector ? inspector->GetPath(proto::BPT_GO_INTO) : nullptr;
  return ToUVector3(way_in ? way_in->GetPointAt(0) : GetPosition());
}

// The status stays BS_UNLOCKING after the time has run out, so both the status and the clock are
// checked.
bool CastleRegionView::IsConstructFinished() const {
  const Ptr<const proto::BlockInfo> info = GetReginInfo();
  return info && info->block_status() == proto::BS_UNLOCKING && TimerManager::S().IsTimeOut(info->end_time());
}

// A block carries one process at most: a repeated call reuses it and replaces its callback, even
// with an empty one.
Ref<CastleReginProcess> CastleReginProcess::ShowProcess(Node& block, std::function<void()> on_completed) {
  const Ref<CastleReginProcess> process = block.GetOrAdd<CastleReginProcess>();
  process->OnCompleted = std::move(on_completed);
  return process;
}

void CastleReginProcess::OnUpdate() {
  const Ref<CastleRegionView> view = GetNode().Get<CastleRegionView>();
  if (!view || !view->DataInfo) return Destroy();
  if (TimerManager::S().IsTimeOut(view->DataInfo->blockInfo.end_time())) {
    if (OnCompleted) OnCompleted();
    Destroy();
  }
  DrawTip(*view);
}

void CastleReginProcess::DrawTip(const CastleRegionView& view) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || glm::distance(camera->GetNode().Position(), GetNode().Position()) < kNearestBlockTip) return;
  const Vec3 point = camera->WorldToViewport(view.WorldTop());
  // A point behind the camera can still project into the unit square, so depth is checked as well
  // as the viewport bounds.
  if (point.z <= 0 || !Box2{Vec2(0), Vec2(1)}.Contains(point)) return;

  const proto::BlockInfo& info = view.DataInfo->blockInfo;
  const int32_t unlock_seconds = view.DataInfo->cfgInfo ? view.DataInfo->cfgInfo->UnlockTime : 0;
  // The returned id is handed back on the next call, so that the drawer can tell which tip is
  // meant; it starts at -1.
  tip_id_ = UUITipDrawer::S().DrawProcessState(tip_id_, info.config_id(), info.risker_id(), view.IsSelected,
                                               ProcessViewType::Region, TimerManager::S().DiffTime(info.end_time()),
                                               TimeSpan::FromSeconds(unlock_seconds), info.end_time(), point);
}

}  // namespace game
