/*
 * Ties a building's record to what stands in the castle: its model, balloon, tips, obstacle and
 * place on the grid. SetInfo is the way in for a record: it resets the editing state, stores the
 * record and its rows, reports finished work, and lets ShowState choose the balloon and the
 * widgets. The widgets call back into SetInfo when they are done, so that the choice is made again
 * from the record as it then is. OnUpdate does the same once when the time of running work ends.
 * The rest answers questions about size, height and position, which the tips, the icon and the
 * grid rely on.
 */
#include "game/castle/buildings/castle_building_view.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/templates/template.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/buildings/build_level_up_icon_update.h"
#include "game/castle/buildings/building_inspector.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_reward_process.h"
#include "game/castle/buildings/roads/bezier_curve.h"
#include "game/castle/camera/camera_facing.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/grid/castlel_grid.h"
#include "game/castle/grid/tap_point_drawer.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/production/city_level_up_tips_updater.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/core/time/timer_manager.h"
#include "game/data/consts.h"
#include "game/data/models/building_info_data.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/guide/guide_runer.h"
#include "game/risker/windows/work/ui_assign_risker.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/story_manager.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/behaviours.h"

namespace game {
namespace {

// The rows give these heights in hundredths of a unit: 250 stands for 2.5.
constexpr float kHundredth = 0.01f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kTurnSeconds = 0.1f;
constexpr float kObstacleHeight = 2;
constexpr float kCompletedEffectSeconds = 8;
constexpr float kBalloonGrowSeconds = 3;
constexpr float kLeastBalloonScale = 0.1f;
constexpr float kReadyBalloonHeight = 5;
constexpr float kShineSpeed = 6;
constexpr int32_t kMailBoxBuilding = 998;
constexpr float kRefreshSeconds = 2;
// The coin's half height, and a little air under it.
constexpr float kGoldOverTheTop = 1;
constexpr float kDustSeconds = 3;
constexpr float kRoadSearchRadius = 10;

void FireFinishNotClick(const BuildingInfoData& info) {
  UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::BuildingFinishNotClick, {info.LevelConfig()->ID});
}

}  // namespace

void CastleBuildingView::OnStart() {
  // A model without a renderer to repaint does not listen for the time of day.
  if (!Inspector() || !Inspector()->BuildingRender) return;
  TODManager::S().AddDaySubCallFunction(*this, [this](proto::DaySubType type) { ChangeMat(type); });
}

// The mail box's effects go with the letters waiting in it.
void CastleBuildingView::OnJoinState() {
  CastleSceneView::OnJoinState();
  // Before a record arrives, the row given to SetConfig serves instead.
  const Ptr<const row::BuildingLevel> level = DataInfo ? DataInfo->LevelConfig() : level_;
  if (level && level->BuidlingID == kMailBoxBuilding) StoryManager::BuildingEffectControl();
}

void CastleBuildingView::SetInfo(const Shared<BuildingInfoData>& info) {
  if (!info) return;
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  // A building that is being edited keeps its lifted model and its editing aids when news of it
  // comes in.
  if (!gate || !gate->BuildingEditedNow(info->ID())) Reset(nullptr);
  DataInfo = info;
  // The rows must be in place before the steps below: the notice reads the name from config_, and
  // SetSize asks it whether an obstacle is needed.
  SetConfig(info->Config(), info->LevelConfig());
  if (!isFighting) NoticeCompletion();
  SetSize(size_, 0);
  if (Inspector()) ShowState();
}

void CastleBuildingView::OnUpdate() {
  // ShowState works awaits_end_ out afresh and clears it once the time is up, so the end of the
  // work is handled once and not in every frame.
  if (awaits_end_ && IsConstructFinished()) ShowState();
}

void CastleBuildingView::NoticeCompletion() {
  const proto::BuildingStatus status = DataInfo->GetBuildingStatus();
  // The first record a view gets has no state before it, so a building that was finished long ago
  // is not celebrated when the castle loads.
  if (last_state_ && status == proto::DEFAULT) {
    const bool was_in_work = last_state_ != proto::DEFAULT;
    if (was_in_work) PlayConstructCompleted();
    // Work that ends, such as UP to DEFAULT, gives both effect and notice. A building that goes
    // from level 0 to 1 while staying at DEFAULT gives the notice alone.
    if (was_in_work || (last_level_ == 0 && DataInfo->Level() == 1)) ShowNoticeTip();
  }
  // Stored last, because ShowNoticeTip still needs the state the building came from.
  last_state_ = status;
  last_level_ = DataInfo->Level();
}

void CastleBuildingView::ShowNoticeTip() const {
  const auto screen = UUIManager::S().GetUIWindow<UICastle>();
  if (!screen || last_state_ == proto::PACKAGE) return;
  // A building that comes out of CREATE is announced as created, whatever its level; otherwise
  // level 1 counts as a repair and a higher level as an upgrade.
  const char* key = DataInfo->Level() == 1 ? "UI_CASTLE_NOTICE_BUILDTING_REPAIR" : "UI_CASTLE_NOTICE_BUILDTING_UPDATE";
  if (last_state_ == proto::CREATE) key = "UI_CASTLE_NOTICE_BUILDTING_CREATE";
  UAppliaction& root = UAppliaction::S();
  screen->ShowNoticeTip(root.FormatWord(key, root.Item(config_->Name), DataInfo->Level()));
}

void CastleBuildingView::ShowState() {
  // On a visit the balloon goes and no widgets are chosen.
  if (CruiseMgr::S().InVisiting()) return SetLevelEnable(false, false, 1, 0);

  const proto::BuildingInfo& record = DataInfo->Info();
  const bool in_work = record.status() != proto::DEFAULT;
  const bool timed_out = TimerManager::S().IsTimeOut(record.end_time());
  const bool is_first_house = DataInfo->IsFirstBuildHouseForGuide();
  // The record's times are in milliseconds, the balloon's in seconds. With a start of 10000 and an
  // end of 70000 the duration is 60; with 20 seconds left, 40 are passed on as gone by.
  const float duration = (record.end_time() - record.start_time()) / 1000.f;
  const float left = std::max<float>(0, TimerManager::S().DiffTime(record.end_time()).TotalSeconds());
  SetLevelEnable(in_work, timed_out && !is_first_house, duration, duration - left);
  // Only work that is still running is watched by OnUpdate.
  awaits_end_ = in_work && !timed_out;

  if (!isFighting) {
    const bool is_full = DataInfo->IsWearhouseFull();
    Inspector()->SetSuspend(DataInfo->IsSuspend());
    Inspector()->SetWorking(!is_full && !DataInfo->IsProductNoStart());
    Inspector()->SetFull(is_full);
  }
  ShowTopWidgets(DataInfo, timed_out, is_first_house);
}

// Which of the widgets over it the record calls for: a reward to collect, the countdown of its work, what stops
// its production, what it makes, and whether it can be upgraded.
void CastleBuildingView::ShowTopWidgets(const Shared<BuildingInfoData>& info, bool timed_out, bool is_first_house) {
  Node& node = GetNode();
  const BuildingInfoData& data = *info;
  const proto::BuildingStatus status = data.GetBuildingStatus();
  // Ready means finished work or waiting gold. The guide's first house does not become ready by
  // time, and a shop that sells for something other than coins does not count its gold.
  const bool ready =
      (status != proto::DEFAULT && timed_out && !is_first_house) || (!BuildingSaleNoGold() && data.HaveGold());
  // The widgets may call back after the view has gone, so each callback holds a Ref and tests it
  // first.
  const Ref<CastleBuildingView> self = this;
  const auto on_reward = [self] {
    if (!self) return;
    if (self->DataInfo->GetBuildingStatus() != proto::DEFAULT) AudioMgr::S().PlaySound(SoundID::S_CON_COMPLETED);
    self->SetInfo(self->DataInfo);
  };
  const auto on_progress = [self] {
    if (self) self->OnCompletedWork();
  };
  // Goods that can be collected push the stop reason aside; without them the reason is shown.
  const auto stop_or_product = [&](std::function<void()> oncompleted) {
    if (HasProduct(data)) return CastleBuildingStopReasonProcess::RemoveProcess(node);
    ShowStopReason(std::move(oncompleted));
  };
  // The callback shares ownership of the record, so it can be bound again even if the view has
  // been given another one meanwhile.
  const auto rebind_to = [self](Shared<BuildingInfoData> record) {
    return [self, record] {
      if (self) self->SetInfo(record);
    };
  };

  if (ready) {
    DeleteLevelUpIcon();
    FireFinishNotClick(data);
    CastleBuildingStopReasonProcess::RemoveProcess(node);
    CastleBuildingRewardProcess::ShowProcess(node, on_reward);
    // An upgrade goes on while gold waits, so it has the countdown beside the reward. Once its
    // time is up the reward widget goes again, and the goods or the stop reason decide what is
    // left.
    if (status != proto::UP) return;
    if (!timed_out) {
      CastleBuildingProcess::ShowProcess(node, on_progress);
    } else {
      CastleBuildingRewardProcess::RemoveProcess(node);
      stop_or_product(rebind_to(info));
    }
    return;
  }

  const auto show_produce_list = [&] {
    if (!data.IsMakeEquipBuilding()) return;
    // The list of goods does not call back by itself, so a call here is logged as an error.
    CastleBuildingProduceList::ShowProcess(node, [] { Debuger::LogError("CastleBuildingProduceList====>OnComplete"); });
  };
  if (status != proto::DEFAULT) {
    show_produce_list();
    DeleteLevelUpIcon();
    if (is_first_house || !timed_out) {
      CastleBuildingRewardProcess::RemoveProcess(node);
      CastleBuildingStopReasonProcess::RemoveProcess(node);
      CastleBuildingProcess::ShowProcess(node, on_progress);
    } else {
      CastleBuildingRewardProcess::RemoveProcess(node);
      stop_or_product(rebind_to(info));
      UUIManager::S().TryToHideWindow<UIAssignRisker>();
    }
    return;
  }

  show_produce_list();
  // From here on the building is at rest and has no gold to offer.
  if (data.IsNoWorker() || data.IsStopProduct() || data.IsNoCollect()) {
    CastleBuildingRewardProcess::RemoveProcess(node);
    if (HasProduct(data)) {
      CastleBuildingStopReasonProcess::RemoveProcess(node);
    } else {
      ShowStopReason(rebind_to(DataInfo));
      if (!isFighting) Inspector()->SetWorking(false);
    }
  }
  // Level 0 of the city building gets no star.
  if (data.Info().config_id() == Constants()->CITYID && data.Level() != 0) {
    CityLevelUpTipsUpdater::ShowLevelUpTipStar(node);
  }

  // Houses and collecting buildings need no worker to be offered an upgrade. A warehouse goes by
  // CanBuildingLevelUp alone, and any other building must have a worker first.
  const bool lives_or_gathers = data.HaveFunc(proto::BFT_House) || data.HaveFunc(proto::BFT_Collect);
  if (!lives_or_gathers && data.HaveFunc(proto::BFT_Warehouse)) {
    return data.CanBuildingLevelUp() ? AddLevelUpIcon() : DeleteLevelUpIcon();
  }
  if (!lives_or_gathers && !data.HasWorker()) return DeleteLevelUpIcon();
  // Goods waiting to be collected come before the offer to upgrade.
  if (!HasProduct(data) && data.CanBuildingLevelUp()) return AddLevelUpIcon();
  DeleteLevelUpIcon();
}

void CastleBuildingView::ShowStopReason(std::function<void()> oncompleted) {
  CastleBuildingStopReasonProcess::ShowProcess(GetNode(), std::move(oncompleted));
}

void CastleBuildingView::OnCompletedWork() {
  AudioMgr::S().PlaySound(SoundID::S_CON_COMPLETED);
  SetInfo(DataInfo);
  FireFinishNotClick(*DataInfo);
}

bool CastleBuildingView::HasProduct(const BuildingInfoData& build) const {
  // The kinds are tried in this order, so a shop is judged by its gold alone, even if it also has
  // production lines.
  if (build.HaveFunc(proto::BFT_Sell)) return build.HaveGold();
  // A collection building without a mineral gathers nothing, however long it has stood.
  if (build.HaveFunc(proto::BFT_Collect)) {
    return build.Info().mineral_id() > 0 && TimerManager::S().IsTimeOut(build.Info().gold_full_time());
  }
  // One finished line is enough; a building without lines has nothing.
  return std::ranges::any_of(build.ProductionList(), [](const auto& line) { return EquipCanCollect(line.second); });
}

bool CastleBuildingView::EquipCanCollect(const proto::BuildingProductionInfo& info) {
  // A line whose status still says PRODUCTER counts as soon as its end time has passed, without
  // waiting for PRODUCTER_COMPLETE. An item id of 0 means there is nothing to take.
  const bool makes = info.building_producter_status() == proto::PRODUCTER ||
                     info.building_producter_status() == proto::PRODUCTER_COMPLETE;
  return makes && TimerManager::S().IsTimeOut(info.end_time()) && info.item_id() > 0;
}

bool CastleBuildingView::BuildingSaleNoGold() const {
  const Ptr<const row::BuildingSale> sale = DataInfo ? DataInfo->LevelFuns()->Sale : nullptr;
  // False without a record or a sale row as well, so callers treat such a building like one that
  // deals in coins.
  return sale && sale->ProduceItemID != Consts::ID_COIN();
}

void CastleBuildingView::ShowBuildingTips(bool isShow) {
  if (!isShow) return CastleBuildingRewardProcess::HideProcess(GetNode());
  if (!DataInfo || BuildingSaleNoGold()) return;
  // The status is not looked at, so a building at rest whose end time has passed gets the widget
  // too. If it has nothing to show, the widget calls back at its first update, and SetInfo chooses
  // again.
  if (!TimerManager::S().IsTimeOut(DataInfo->Info().end_time()) && !DataInfo->HaveGold()) return;
  CastleBuildingStopReasonProcess::RemoveProcess(GetNode());
  const Ref<CastleBuildingRewardProcess> reward =
      CastleBuildingRewardProcess::ShowProcess(GetNode(), [self = Ref<CastleBuildingView>(this)] {
        if (self) self->SetInfo(self->DataInfo);
      });
  // A new widget makes its icon only at its first update. An icon here belongs to a widget that
  // was already there, and may have been hidden by HideProcess.
  if (reward->rewardModelItem) reward->rewardModelItem->SetRewardModelActive(true);
}

void CastleBuildingView::OnTriggerEnter(Collider& other) {
  Debuger::LogFormat("{0} entered {1}", other.GetNode().Name(), GetNode().Name());
  const Ref<CastleCameraControllor> camera = other.GetNode().Get<CastleCameraControllor>();
  // The camera can touch several colliders of one building. The count goes from 0 to 1 on the
  // first, which acts, and to 2 on the second, which does not; other objects are not counted.
  if (!camera || camera_inside_++ > 0) return;
  if (camera->Target()) {
    ShowBuilding(false);
  } else {
    camera->GetNode().GetOrAdd<OperationCamera>();
  }
  UAppliaction::S().m_HideBuilding = true;
}

void CastleBuildingView::OnTriggerExit(Collider& other) {
  Debuger::LogFormat("{0} left {1}", other.GetNode().Name(), GetNode().Name());
  const Ref<CastleCameraControllor> camera = other.GetNode().Get<CastleCameraControllor>();
  // Only the exit that brings the count back to 0 acts, and one without an entry before it is
  // ignored, so the count does not fall below 0.
  if (!camera || camera_inside_ == 0 || --camera_inside_ > 0) return;
  // Both effects of the entry are undone, whichever it was, since the camera may have gained or
  // lost its target in between.
  if (const Ref<OperationCamera> backing = camera->GetNode().Get<OperationCamera>()) backing->DestroyNow();
  UAppliaction::S().m_HideBuilding = false;
  ShowBuilding(true);
}

// A building that goes while the camera is inside it leaves the camera be.
void CastleBuildingView::OnDestroyed() {
  if (camera_inside_ == 0) return;
  camera_inside_ = 0;
  if (const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor()) {
    if (const Ref<OperationCamera> backing = camera->GetNode().Get<OperationCamera>()) backing->DestroyNow();
  }
  // When the program closes, the application singleton may be gone before its buildings.
  if (UAppliaction::IsSingletonAvailable()) UAppliaction::S().m_HideBuilding = false;
}

void CastleBuildingView::ShowBuilding(bool show) {
  // Only the renderers are switched. The node and its colliders stay active, so the camera's exit
  // can still be noticed and the model shown again.
  for (const Ref<MeshRenderer>& mesh : Building().GetAllInTree<MeshRenderer>()) mesh->SetEnabled(show);
}

void CastleBuildingView::AddLevelUpIcon() {
  // The offer to upgrade takes the place of the stop reason, even one that ShowTopWidgets has just
  // put up.
  CastleBuildingStopReasonProcess::RemoveProcess(GetNode());
  BuildLevelUpIconUpdate::ShowUILevelUp(GetNode());
}

void CastleBuildingView::DeleteLevelUpIcon() {
  if (const Ref<BuildLevelUpIconUpdate> icon = GetNode().Get<BuildLevelUpIconUpdate>()) icon->DestroyNow();
}

void CastleBuildingView::BuildingShine(bool shine, float speed) { BuildingHightLight::Show(Building(), shine, speed); }

bool CastleBuildingView::SetNearestRoad(const std::vector<Ref<CastleBuildingView>>& views) {
  const Ref<BezierCurve> way_in = inspector ? inspector->GetPath(proto::BPT_GO_INTO) : nullptr;
  // The path needs both its start and the anchor after it, as the second one is the point
  // distances are measured to.
  if (!way_in || way_in->PointCount() < 2) return false;
  const Ref<BezierPoint> start = way_in->GetAnchorPoints()[0];
  const Vec3 end = way_in->GetAnchorPoints()[1]->Position();
  bool found = false;
  float nearest = std::numeric_limits<float>::max();
  for (const Ref<CastleBuildingView>& view : views) {
    if (!view) continue;
    const float distance = glm::distance(view->WorldBottom(), end);
    if (distance > nearest) continue;
    nearest = distance;
    found = true;
  }
  // Without a single view in the list the path stays as it was.
  if (!found) return false;
  // The start of the path moves onto walkable ground within 10 units. If there is none it stays
  // where it is, and the result is still true.
  if (const std::optional<Vec3> ground = Navigation::NearestPoint(start->Position(), kRoadSearchRadius)) {
    start->GetNode().SetPosition(*ground);
  }
  return true;
}

void CastleBuildingView::SetLevelEnable(bool enable, bool completed, float time_to_end, float cur) {
  // The finished look needs work to be under way, so a call that turns the state off cannot show
  // it.
  Inspector()->ShowLevelUpState(enable, enable && completed);
  if (!enable) {
    if (balloon_) std::exchange(balloon_, nullptr)->Destroy();
    return;
  }
  if (!balloon_) balloon_ = Instantiate("Effects/qiqiu", &GetNode());
  if (!balloon_) return;
  balloon_->SetLayerOfTree(GetNode().Layer());
  // A tap on the balloon counts as a tap on the building.
  for (const Ref<Collider>& box : balloon_->GetAllInTree<Collider>()) {
    box->GetNode().GetOrAdd<BuildingViewClick>()->View = this;
  }
  // It rises to the roof while the work goes on, and never hangs lower than that once the work is done: a tall
  // building would hide it.
  const float roof = GroundBounds().Size().y;
  balloon_->SetPosition(WorldBottom() + kUp * (completed ? std::max(kReadyBalloonHeight, roof) : roof));

  // With 20 seconds left the balloon starts at a scale of 0.1, waits 17 seconds and grows during
  // the last 3. With 1.5 left it starts halfway, at 0.55, and grows at once; with none left it has
  // its full size.
  const float left = time_to_end - cur, growing = std::min(left, kBalloonGrowSeconds);
  // This runs each time the state is shown, and a growth still waiting from an earlier call would
  // pull at the same scale.
  KillTweens(*balloon_);
  balloon_->SetLocalScale(Vec3(std::lerp(1.f, kLeastBalloonScale, growing / kBalloonGrowSeconds)));
  if (left > 0) TweenScale(*balloon_, Vec3(1), growing).SetEase(Ease::kLinear).SetDelay(left - growing);
  // When the time is up the balloon sways, for a tap.
  RunAfter(*this, std::max(0.f, left), [balloon = balloon_] {
    if (!balloon) return;
    if (const Ref<Animator> animator = balloon->GetInTree<Animator>()) animator->SetTrigger("Ani_Rall");
    if (const Ref<Node> sway = balloon->Find("QQ_yao")) sway->SetActive(true);
  });
}

void CastleBuildingView::DelayRefresh() { StartCoroutine(*this, RefreshInfo(this)); }

Coroutine CastleBuildingView::RefreshInfo(Ref<CastleBuildingView> view) {
  co_await Seconds(kRefreshSeconds);
  // Binding the same record again reads its times and status anew and chooses the widgets afresh.
  view->SetInfo(view->DataInfo);
}

// The coin stands just over the roof, where the tips stand, whatever the building's height.
Vec3 CastleBuildingView::GoldModelTop() const {
  // The place is in the building's own space, over the middle of its cells: a size of 3 by 2 gives
  // one and a half cells along x and one along z.
  return {size_.X * CastlelGrid::kCellSize * 0.5f, TopHeight() + kGoldOverTheTop,
          size_.Y * CastlelGrid::kCellSize * 0.5f};
}

void CastleBuildingView::MeasureModel() {
  const float origin = GetNode().Position().y;
  model_top_ = 0;
  // Only active parts count, so a hidden stage of the model does not raise the tips. The height is
  // taken from the node's origin and is at least 0.
  for (const Ref<MeshRenderer>& part : Building().GetAllInTree<MeshRenderer>(Search::kActive)) {
    model_top_ = std::max(model_top_, part->Bounds().max.y - origin);
  }
  const Ref<CastleBuildingRewardProcess> reward = GetNode().Get<CastleBuildingRewardProcess>();
  // An icon that is already up was placed by the old height and has to move with the new one.
  if (reward && reward->rewardModelItem) reward->rewardModelItem->StandAt(GoldModelTop());
}

// A level's row says how high its own model stands. The town hall of a promoted city shows the promotion's model
// instead, which may stand higher than the row says: the tips then stand over that model, never inside it.
float CastleBuildingView::TopHeight() const {
  if (!level_) return model_top_;
  // With a constant of 1 and a row value of 250 the row asks for 3.5; a model measured at 4 wins,
  // one measured at 3 does not.
  return std::max(Constants()->FloatUIOffectY_Product + level_->FloatUIOffectY * kHundredth, model_top_);
}

void CastleBuildingView::PlayConstructCompleted() {
  const Ref<Node> effect = Instantiate("Effects/jianzao_wancheng");
  if (!effect) return;
  effect->SetPosition(WorldBottom() + kUp * (level_ ? level_->LevelCompletedEffectOffsetY * kHundredth : 0));
  // The effect is not a child of the building, so it has to be given its own end.
  effect->Destroy(kCompletedEffectSeconds);
}

// By day a model wears the material it was made with; a model without a night one keeps it at night too.
void CastleBuildingView::ChangeMat(proto::DaySubType type) {
  const Ref<BuildingInspector> model = Inspector();
  if (!model || !model->BuildingRender) return;
  // The day material is noted before the first change; later the renderer may be wearing the night
  // one, which would then be taken for the day's.
  if (!model->DayMat) model->DayMat = model->BuildingRender->SharedMaterial();
  const bool is_night = type == proto::DST_NIGHT && model->NightMat;
  model->BuildingRender->SetSharedMaterial(is_night ? model->NightMat : model->DayMat);
}

void CastleBuildingView::SetConfig(Ptr<const row::BuildingData> config, Ptr<const row::BuildingLevel> level) {
  config_ = config;
  level_ = level;
}

Ref<BuildingInspector> CastleBuildingView::Inspector() const {
  return inspector ? inspector->GetNode().Get<BuildingInspector>() : nullptr;
}

Node& CastleBuildingView::Building() const {
  if (inspector && inspector->BuildingTranform) return *inspector->BuildingTranform;
  // The caller still gets a node, but it is the whole building, so a scale or turn meant for the
  // model would act on everything under it. Reset and RotationType therefore check for the model
  // first.
  Debuger::LogErrorFormat("Empty building:{0}", GetNode().Name());
  return GetNode();
}

bool CastleBuildingView::CanMove() const { return level_ && level_->CanMove; }

void CastleBuildingView::SetSize(CellPoint size, float) {
  size_ = size;
  if (!Inspector()) return;
  // The clickers are found again on later calls, so setting the size repeatedly adds none.
  for (const Ref<Collider>& box : Inspector()->GetAllBox()) box->GetNode().GetOrAdd<BuildingViewClick>()->View = this;
  if (config_ && config_->NeedObstacle == 1 && Inspector()->GetGround()) PlaceObstacle();
}

// Half a cell all round stays walkable.
void CastleBuildingView::PlaceObstacle() {
  // The obstacle is looked up by name, so turning or resizing the building changes the one it has.
  Ref<Node> node = GetNode().Find("_NAV_OB");
  if (!node) node = Node::Create("_NAV_OB", &GetNode());
  const Vec3 extent = Vec3(Rect().Width(), 0, Rect().Height()) * CastlelGrid::kCellSize;
  node->SetLocalPosition(extent / 2.f);
  // One cell is taken off each side length while the centre stays: 3 by 2 cells block the middle 2
  // by 1.
  node->GetOrAdd<NavObstacle>()->size =
      extent + Vec3(-CastlelGrid::kCellSize, kObstacleHeight, -CastlelGrid::kCellSize);
}

void CastleBuildingView::Reset(std::function<void()> callback) {
  for (Ref<Node>* part : {&appendBox, &buildingCube}) {
    if (*part) std::exchange(*part, nullptr)->Destroy();
  }
  if (drawer) std::exchange(drawer, nullptr)->GetNode().Destroy();
  // The tests for the model come before any use of Building(), which would log an error and hand
  // back the whole building.
  const Ref<BuildingInspector> model = Inspector();
  if (model) model->ResetState();
  if (model && model->BuildingTranform) BuildingShine(false, kShineSpeed);
  if (balloon_) balloon_->SetActive(true);
  // A model that is already on the ground needs no landing, and the callback runs before Reset
  // returns.
  if (!model || !model->BuildingTranform || Building().LocalPosition().y <= 0) {
    isFighting = false;
    if (callback) callback();
    return;
  }
  if (const Ref<Node> dust = Instantiate("Effects/jianzhuwu_yan", &Building())) {
    dust->SetLocalPosition(Vec3(0));
    AutoDestory::BeginDestory(dust, kDustSeconds);
  }
  // isFighting keeps its value until the model has landed. A SetInfo that started the landing
  // therefore still sees it, and leaves out the completion notice and the working state if it is
  // set.
  buildingTweener().StartResetAnim([self = Ref<CastleBuildingView>(this), callback = std::move(callback)] {
    if (self) self->isFighting = false;
    if (callback) callback();
  });
}

void CastleBuildingView::TouchAn() { CastleBuildingTween::Squash(Building()); }

CastleBuildingTween& CastleBuildingView::buildingTweener() {
  // Made at first use, so a building that is not animated has none.
  if (!tweener_) tweener_ = std::make_unique<CastleBuildingTween>(*this);
  return *tweener_;
}

proto::Rotation CastleBuildingView::RotationType() const {
  if (!inspector || !inspector->BuildingTranform) return rotation_;
  const int quarters = RoundToInt(Building().LocalEuler().y / 90);
  // The angle is rounded to quarter turns and brought into 0 to 3: -90 degrees gives -1 and then
  // 3, and 450 gives 5 and then 1.
  return static_cast<proto::Rotation>((quarters % 4 + 4) % 4);
}

void CastleBuildingView::MoveTo(Vec3 position, bool no_delay, bool need_move_end_call) {
  // A move still under way would go on pulling the building to its old goal.
  KillTweens(GetNode());
  // A move without delay does not report its end, even when need_move_end_call is set.
  if (no_delay) return GetNode().SetPosition(position);
  Tween move = TweenPosition(GetNode(), position, kMoveSeconds).SetEase(Ease::kSpring);
  if (need_move_end_call) move.OnComplete([this] { CastleGridManager::CallBackMoveBuildToEnd(*this); });
}

void CastleBuildingView::SetRotation(proto::Rotation rotation, bool no_delay) {
  // Stored before SetSize, which lays out the obstacle through Rect, and Rect reads rotation_.
  rotation_ = rotation;
  const Vec3 angles(0, 90.f * static_cast<int>(rotation), 0);
  KillTweens(Building());
  if (no_delay) {
    Building().SetLocalEuler(angles);
  } else {
    TweenLocalRotation(Building(), angles, kTurnSeconds).SetEase(Ease::kSpring);
  }
  SetSize(size_, 0);
  DoOffsetAfterRoation(rotation);
}

// An oblong model turns about the middle of its first square, which swings the rest off its cells.
void CastleBuildingView::DoOffsetAfterRoation(proto::Rotation rotation) {
  if (!inspector) return;
  // A building of 3 by 2 is one cell longer than wide, so it moves by one cell: along x at R180,
  // along z at R90. A square one has no excess and stays.
  const float excess = std::abs(size_.X - size_.Y) * CastlelGrid::kCellSize;
  inspector->GetNode().SetLocalPosition({rotation == proto::R180 ? excess : 0, 0, rotation == proto::R90 ? excess : 0});
}

proto::Position CastleBuildingView::ToPosition() const {
  proto::Position position;
  position.mutable_pos()->set_x(x);
  position.mutable_pos()->set_y(y);
  position.mutable_pos()->set_zone_id(zone);
  // The rotation is read from the model as it stands, not from rotation_.
  position.set_rotation(RotationType());
  return position;
}

Box3 CastleBuildingView::GroundBounds() const {
  if (const Ref<Collider> ground = Inspector() ? Inspector()->GetGround() : nullptr) return ground->Bounds();
  Debuger::LogErrorFormat("{0} box collider no found!", GetNode().Name());
  // An empty box at the node's position, so that the centre and bottom worked out from it still
  // lie at the building.
  return {GetNode().Position(), GetNode().Position()};
}

Vec3 CastleBuildingView::WorldCenter() const { return GroundBounds().Center(); }

Vec3 CastleBuildingView::WorldBottom() const {
  const Box3 bounds = GroundBounds();
  return {bounds.Center().x, bounds.min.y, bounds.Center().z};
}

Vec3 CastleBuildingView::WorldTop() const {
  const Ref<Collider> marked = Inspector() ? Inspector()->UIBuildingCenter : nullptr;
  const Box3 bounds = marked ? marked->Bounds() : GroundBounds();
  if (!DataInfo) return {bounds.Center().x, bounds.max.y, bounds.Center().z};
  // With a record the collider gives only x and z; the height comes from TopHeight, so tips and
  // coin follow the same roof.
  return {bounds.Center().x, GetNode().Position().y + TopHeight(), bounds.Center().z};
}

UVector3 CastleBuildingView::Entrance() const {
  const Ref<BezierCurve> way_in = inspector ? inspector->GetPath(proto::BPT_GO_INTO) : nullptr;
  // The way in begins at the entrance; a building without one is entered at its centre.
  return ToUVector3(way_in ? way_in->GetPointAt(0) : WorldCenter());
}

CellRect CastleBuildingView::Rect() const {
  // size_ is kept as the unturned building has it, so the sides change places at R90 and R270: 3
  // by 2 covers 2 by 3 cells.
  const bool is_sideways = rotation_ == proto::R90 || rotation_ == proto::R270;
  return {{x, y}, is_sideways ? CellPoint(size_.Y, size_.X) : size_};
}

// Without a record the id is -1.
int64_t CastleBuildingView::BuildID() const { return DataInfo ? DataInfo->ID() : -1; }

bool CastleBuildingView::IsConstructFinished() const {
  return DataInfo && DataInfo->GetBuildingStatus() != proto::DEFAULT &&
         TimerManager::S().IsTimeOut(DataInfo->Info().end_time());
}

Ptr<const proto::BuildingInfo> CastleBuildingView::GetBuildingInfo() const {
  // This points into the record the view holds, so it should not be kept beyond that record's
  // life.
  return DataInfo ? &DataInfo->Info() : nullptr;
}

proto::BuildingProducterStatus CastleBuildingView::ProducterStatus() const {
  return DataInfo ? DataInfo->ProductState() : proto::NORMAL;
}

}  // namespace game
