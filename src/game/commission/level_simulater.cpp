// A running level commission played out in a small level scene below the castle: the team walks to its level point
// under a flag, is taken to the scene, tells the server that it has gathered, and fights the level's monsters one by
// one. The server has decided the outcome at the start; the staging only lets the weakest fall at the right moment.
#include "game/commission/level_simulater.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates/template.h"
#include "game/ai/ai_tree_root.h"
#include "game/ai/data/control_nodes.h"
#include "game/ai/data/movement_nodes.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/monster_view.h"
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/level_point_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/consts.h"
#include "game/env/render/camera_extend.h"
#include "game/net/call.h"
#include "game/sim/castle_perception.h"
#include "game/sim/elements/character.h"
#include "game/sim/elements/places.h"

namespace game {

REGISTER_COMPONENT(LevelSimulaterInspector);
REGISTER_COMPONENT(LevelSimulater);

namespace {

// The template must contain a LevelSimulaterInspector, since LoadScene takes the markers from it
// and BeginSimulater gives up without them.
constexpr std::string_view kLevelScene = "LevelScene/Guanqia";
constexpr float kStepSeconds = 1, kAttackerSeconds = 0.2f, kAssembledSeconds = 0.5f, kMonsterLeaveSeconds = 3;
// Shares of the level's total time, used by GetLevelMonster. Past 0.6 the boss is on; the ordinary
// rows are spread over the first 0.4, and the last of them stays on in between.
constexpr float kBossShare = 0.6f, kRowsShare = 0.4f;
// A figure nearer than this to its place is left where it is.
constexpr float kNearEnough = 1;
constexpr float kMonsterAhead = 1.5f;
constexpr float kFlagScale = 0.8f, kFlagAhead = 1, kFlagHiddenSeconds = 1;
// Each map's scene lies this far below the one before it, so that stages running at the same time
// do not overlap.
constexpr float kSceneSpacing = 100, kSceneDistance = 1000;
// High enough that ordinary hits do not wear a boss down; BringInMonster also restores this figure
// when the HP would fall below 1.
constexpr int32_t kBossHp = 10'000'000;
constexpr int kFullRate = 100'000;
// As good as for ever: the buff ends with a revival.
constexpr sim::ReleaseOptions kDeathBuff{
    .type = sim::ReleaserType::Buff, .trigger_duration = 100'000, .trigger_interval = 10'000};

// Null when the risker has no view or one of another type; callers test it before they move the
// figure.
Ref<CastleRiskerView> ViewOf(const sim::CastleRisker& risker) { return risker.View().As<CastleRiskerView>(); }

Ref<CastleGateSimulater> Simulation() { return CastleGateSimulater::Current(); }

// Returns the new tree root, on which a caller can set OnTreeCompleted. It is null without a
// simulation, and callers that wait for completion must then count the character as done
// themselves. A null tree is what the callers pass to leave a character idle.
Shared<ai::AITreeRoot> ChangeTree(sim::Character& character, const Shared<ai::TreeNode>& tree, std::string_view name,
                                  bool force = false) {
  const Ref<CastleGateSimulater> simulation = Simulation();
  return simulation ? simulation->Per().ChangeAiTree(character, tree, name, force) : nullptr;
}

// An empty name or a missing simulation gives a null tree, which can be passed straight on to
// ChangeTree.
Shared<ai::TreeNode> LoadTree(std::string_view name) {
  const Ref<CastleGateSimulater> simulation = Simulation();
  if (!simulation || name.empty()) return nullptr;
  const auto& view = simulation->PerceptionView();
  return view ? view->LoadTreeByName(name, nullptr) : nullptr;
}

Shared<ai::TreeNode> MoveTree(Vec3 target) {
  auto move = ai::TreeNode::CreateInstance<ai::TreeNodeMoveToTargetPosition>();
  move->targetValue = ai::TreeNodeMoveToTargetPosition::ValueOfTarget::Pos;
  move->TargetPos = ToUVector3(target);
  return move;
}

void PlaceAt(CastleRiskerView& view, Vec3 target) {
  if (glm::distance(view.GetNode().Position(), target) > kNearEnough) view.SetPosition(ToUVector3(target));
}

int32_t PowerOf(const sim::CastleRisker& risker) { return risker.FinalValue(proto::RPT_Power); }

// Builds the record that the server would otherwise send for a monster. The ids of -1 mark it as
// belonging to no spawn or server entity; HP and defence come from the config row, while both
// attacks are set to 1 so that the stage monster hardly hurts the team.
proto::Monster GetMonster(int64_t commission_id, const row::Monster& config) {
  proto::Monster record;
  record.set_commission_id(commission_id);
  record.set_id(-1);
  record.set_monster_id(config.ID);
  record.set_spawn_id(-1);
  const std::pair<proto::RiskerPropertyType, int32_t> values[] = {
      {proto::Attack, 1},        {proto::MagicAttack, 1}, {proto::MagicDef, config.MagicDef},
      {proto::MaxHp, config.HP}, {proto::Hp, config.HP},  {proto::Def, config.PhysicsDef}};
  for (const auto& [type, value] : values) {
    proto::RiskerPropertyValue& property = *record.add_properties();
    property.set_type(type);
    property.set_value(value);
    property.set_risker_id(-1);
  }
  return record;
}

}  // namespace

// The arithmetic.

std::map<int64_t, float> LevelSimulater::FallTimes(std::span<const Fighter> weakest_first, double total_seconds,
                                                   int32_t win_rate) {
  // Each fighter's time is the total scaled by its part of the summed power. With a power of 100
  // out of 500 and 600 seconds, the time is 600 * 0.2 = 120 seconds. The input must be ordered
  // weakest first, because the loop fills the map from the front and may stop before the end; a
  // fighter left out has no entry and is not made to fall.
  std::map<int64_t, float> falls;
  if (weakest_first.empty()) return falls;
  int64_t sum = 0;
  for (const Fighter& fighter : weakest_first) sum += fighter.power;
  const float count = static_cast<float>(weakest_first.size());
  int fall_count = static_cast<int>(std::ceil(static_cast<float>(win_rate) / static_cast<float>(kFullRate) / count));
  for (const Fighter& fighter : weakest_first) {
    // A team whose powers sum to 0 gets the ratio 0 instead of a division by zero, which makes the
    // fall due at once.
    const float ratio = sum != 0 ? static_cast<float>(fighter.power) / static_cast<float>(sum) : 0.0f;
    falls[fighter.id] = static_cast<float>(total_seconds * static_cast<double>(ratio));
    if (--fall_count <= 0) break;
  }
  return falls;
}

Ptr<const row::LevelMonster> LevelSimulater::GetLevelMonster(const ConfigMgrHelp::Rows<row::LevelMonster>& rows,
                                                             float share) {
  const auto is_boss = [](const Ptr<const row::LevelMonster>& row) { return row && row->IsBoss == 1; };
  const auto pick = [](const ConfigMgrHelp::Rows<row::LevelMonster>& list, float part) -> Ptr<const row::LevelMonster> {
    if (list.empty()) return nullptr;
    const int last = static_cast<int>(list.size()) - 1;
    // The clamp keeps the index inside the list when part reaches or passes 1. With four rows,
    // part 0.5 gives index 2, and part 1.25 would give 5 but ends at 3.
    const int index = std::clamp(static_cast<int>(std::floor(static_cast<float>(list.size()) * part)), 0, last);
    return list[index];
  };
  const auto boss = std::ranges::find_if(rows, is_boss);
  // Without a boss the rows are spread evenly over the whole time, so the share is used unscaled.
  if (boss == rows.end()) return pick(rows, share);
  if (share > kBossShare) return *boss;
  ConfigMgrHelp::Rows<row::LevelMonster> others;
  std::ranges::copy_if(rows, back_inserter(others), [&](const auto& row) { return row && !is_boss(row); });
  // The share is stretched so that the ordinary rows use up the first 0.4 of the time. With four
  // of them, share 0.1 becomes 0.25 and picks index 1, and any share from 0.4 to 0.6 picks the
  // last. A level with nothing but a boss shows it from the start.
  return others.empty() ? *boss : pick(others, share / kRowsShare);
}

// Wave sorts by this in descending order: 2 for one whose fall is due, 1 for one who fights on, 0
// for the dead. With a fall time of 120 and 130 seconds elapsed the value is 2, so that fighter
// comes to the front and is chosen as attacker.
int LevelSimulater::SortValue(bool dead, std::optional<float> fall_time, float elapsed) {
  if (dead) return 0;
  return fall_time && *fall_time <= elapsed ? 2 : 1;
}

// The offset of a place in the formation, relative to a marker and not yet turned; callers
// multiply it by the direction first. Slots run from 0 to 4, and a higher one gets no offset and
// stands on the marker itself.
Vec3 LevelSimulater::StandPos(size_t slot) {
  const auto constants = Constants();
  const std::string* const texts[] = {
      &constants->LEVELECOMMISSION_POSITION_ONE, &constants->LEVELECOMMISSION_POSITION_TWO,
      &constants->LEVELECOMMISSION_POSITION_THREE, &constants->LEVELECOMMISSION_POSITION_FOUR,
      &constants->LEVELECOMMISSION_POSITION_FIVE};
  return slot < std::size(texts) ? ToVector3(*texts[slot]) : Vec3(0);
}

// Setting up and ending.

void LevelSimulater::InitLevelSimulater(int32_t map_index, std::span<const int64_t> risker_ids,
                                        Shared<CommissionInfoData> data, Ref<CastleGate> gate) {
  map_index_ = map_index;
  risker_ids_.clear();
  // Ids of 0 or below are dropped and the order is kept, which matters because FollowFirst takes
  // the first remaining id for the camera.
  std::ranges::copy_if(risker_ids, back_inserter(risker_ids_), [](int64_t id) { return id > 0; });
  data_ = std::move(data);
  gate_ = std::move(gate);
}

// Needs InitLevelSimulater first and does nothing when the commission belongs to another scene
// than the current one. The old staging is stopped before its state is reset, so a restart cannot
// have two coroutines working on the same team, and success_start_ is cleared so that the new
// staging waits for a confirmation again.
void LevelSimulater::StartSim() {
  if (!data_ || !UAppliaction::S().IsSameScene(data_->Info().scene_id())) return;
  staging_.Stop();
  time_of_dead_.clear();
  success_start_ = false;
  staging_ = StartCoroutine(*this, BeginSimulater(this));
}

void LevelSimulater::EndSimulater(const Shared<CommissionInfoData>& data) {
  if (data) data_ = data;
  staging_.Stop();
  is_concentrating_ = false;
  // The ending runs as work of the application and not in staging_, which has just been stopped.
  // It gets its own hold on the data, so a later change of data_ does not alter the verdict being
  // played.
  UAppliaction::S().StartWork(DoEndSimulater(this, data_));
}

// Undoes what the staging did to the castle's own figures, then removes what it made. The riskers
// belong to the simulation and are only put back and released, whereas the monsters, the scene and
// the flag were created here and are destroyed.
void LevelSimulater::DestroySim() {
  staging_.Stop();
  is_concentrating_ = false;
  for (const auto& [id, risker] : riskers_) {
    const Ref<CastleRiskerView> view = ViewOf(*risker);
    if (!view) continue;
    // The figures stand in the remote level scene, so they are set down at the level point before
    // RealPos is dropped. If the level point was never found there is no exit position, and they
    // stay where they are.
    if (exit_pos_) view->SetPosition(ToUVector3(*exit_pos_));
    view->RealPos.reset();
    view->HideHeadTips = false;
    view->EnableObstacleAvoidance(true);
  }
  riskers_.clear();
  sort_riskers_.clear();
  for (const auto& monster : monsters_) sim::GObject::Destory(*monster);
  monsters_.clear();
  if (obj_) obj_->Destroy();
  if (obj_flag_) obj_flag_->Destroy();
  obj_ = obj_flag_ = nullptr;
  // The inspector and the follow camera sit on nodes of the scene just destroyed, so both
  // references go with it; a null lookat_ also lets PrepareScene add a new one.
  inspector_ = nullptr;
  lookat_ = nullptr;
}

void LevelSimulater::SetRender(Shared<engine::RenderTexture> target) {
  if (!inspector_ || !inspector_->view_camera) return;
  Camera& camera = *inspector_->view_camera;
  // The pointer is tested before the move below empties it. A null target switches the camera off,
  // so the scene costs no rendering while nobody looks at it.
  camera.SetEnabled(target != nullptr);
  camera.target = std::move(target);
  // Draws one picture at once, so that the new texture does not start without content.
  if (camera.target) camera.Render();
}

// The staging.

Coroutine LevelSimulater::BeginSimulater(Ref<LevelSimulater> self) {
  self->exit_pos_.reset();
  co_await Seconds(kStepSeconds);
  if (!self) co_return;
  if (!self->HasScene()) {
    self->LoadScene();
    co_await Seconds(kStepSeconds);
    co_await NextFrame();
    if (!self) co_return;
  }
  if (!self->HasScene()) co_return Debuger::LogErrorFormat("The level scene {0} has no markers", kLevelScene);
  self->PrepareScene();
  // The point may not exist yet, or its commission may not have reached the manager, so the search
  // is repeated every second. Nothing after this runs without the point, as it supplies exit_pos_.
  while (!self->FindLevelPoint()) {
    co_await Seconds(kStepSeconds);
    if (!self) co_return;
  }
  // Must precede Gather and Process: Gather walks through sort_riskers_, OnGathered takes each
  // one's slot from it, and Process needs the weakest first.
  self->SortRiskerByPower();
  if (!self->data_->IsCommissionDoing()) {
    self->EndSimulater(self->data_);
    co_return;
  }

  // A countdown that is already possible means that the level was started earlier, for example
  // before the castle was entered again. The team is then placed directly, without the walk and
  // without telling the server a second time.
  if (self->data_->CanCountDown()) {
    self->StandInFormation();
  } else {
    self->Gather();
    // Counts against riskers_, from which sort_riskers_ was just rebuilt, so both have the same
    // length. Members without a view or a tree raise the count too; otherwise one of them would
    // hold up the whole team.
    co_await Until([&] { return !self || self->joinded_ >= std::ssize(self->riskers_); });
    if (!self) co_return;
    self->PlayHideFlagAnim();
    self->is_concentrating_ = false;
    co_await Seconds(kAssembledSeconds);
    if (!self) co_return;
    self->SendAssembled();
    // The fight waits for the server's confirmation, which the callback in SendAssembled turns
    // into success_start_.
    co_await Until([&] { return !self || self->success_start_; });
    if (!self) co_return;
  }
  // Comes after the confirmation because the fall times are computed from the commission's total
  // time and win rate.
  self->Process();
  self->FollowFirst();
  co_await Wave(self);
}

void LevelSimulater::LoadScene() {
  const auto scene = ResourcesManager::S().Load<Template>(kLevelScene);
  if (!scene) return;
  obj_ = scene->Instantiate(Ref<Node>(&GetNode()));
  obj_->SetLocalPosition(Vec3(0));
  obj_->SetLocalRotation(Quat(1, 0, 0, 0));
  obj_->SetLocalScale(Vec3(1));
  // The world position is set last and overrides the local one. Map index 3 puts the scene at
  // (1000, -300, 1000).
  obj_->SetPosition(Vec3(kSceneDistance, -kSceneSpacing * static_cast<float>(map_index_), kSceneDistance));
  inspector_ = obj_->GetInTree<LevelSimulaterInspector>();
}

void LevelSimulater::PrepareScene() {
  const LevelSimulaterInspector& markers = *inspector_;
  // The rotation from the first marker towards the second. Every formation offset is turned by it,
  // so the team faces along its path whichever way the scene is laid out.
  direction_ = LookRotation(markers.to->Position() - markers.from->Position());
  // The markers only supply positions from here on, so their nodes are hidden.
  for (const Ref<Node>& marker : {markers.to, markers.from, markers.init}) marker->SetActive(false);
  // The test on lookat_ keeps a restarted staging, which finds the scene already loaded, from
  // adding a second FollowCamera to the same camera.
  if (markers.view_camera && !lookat_) {
    lookat_ = markers.view_camera->GetNode().Add<FollowCamera>();
    lookat_->target = markers.from;
  }
  // A flag that dropped before the scene came moves to the scene.
  if (obj_flag_) obj_flag_->SetPosition(markers.from->Position() + Vec3(0, 0, kFlagAhead));
  FindRiskers();
  CheckRiskerDead();
}

void LevelSimulater::FindRiskers() {
  // A team already collected is kept, so DoEndSimulater can call this again: it does nothing after
  // a normal staging and gathers the team when the verdict comes before the staging got that far.
  if (!riskers_.empty()) return;
  const Ref<CastleGateSimulater> simulation = Simulation();
  if (!simulation) return;
  for (const int64_t id : risker_ids_) {
    const Shared<sim::CastleRisker> risker = simulation->FindRiskerById(id);
    // An id without a risker is skipped, so riskers_ can be shorter than risker_ids_. The forced
    // empty tree ends whatever the others were doing in the castle before they are moved.
    if (!risker) continue;
    ChangeTree(*risker, nullptr, "Empty", /*force=*/true);
    if (risker->View()) risker->View()->PlayMotion("Ani_Idle", sim::LayerType::Both);
    riskers_.emplace_back(id, risker);
  }
}

void LevelSimulater::AttachDeathBuff(sim::CastleRisker& risker) {
  // Keeps a risker to one death buff however often this is called, as both Wave and the ending may
  // reach the same fallen member.
  if (risker.HasDeathBuff()) return;
  const Ref<CastleGateSimulater> simulation = Simulation();
  if (!simulation) return;
  if (const auto releaser = simulation->Per().CreateReleaser(Consts::LevelDeadSkill, risker, risker, kDeathBuff))
    risker.AttcheDeathBuff(*releaser);
}

void LevelSimulater::CheckRiskerDead() {
  for (const auto& [id, risker] : riskers_) {
    if (!risker->Dead()) continue;
    // The old buff must go first, because AttachDeathBuff returns early while one is present. The
    // fallen then lie down again under a new buff made for this stage.
    risker->ClearDeathBuff();
    risker->SetHP(0);
    AttachDeathBuff(*risker);
  }
}

bool LevelSimulater::FindLevelPoint() {
  const Ref<CastleGateSimulater> simulation = Simulation();
  if (!simulation) return false;
  Ref<LevelPointView> found;
  simulation->State.EachOf<sim::LevelPointElement>([&](sim::LevelPointElement& point) {
    const Ref<LevelPointView> view = point.ElementView().As<LevelPointView>();
    // Only commissions held by the manager are compared, not previews, so a point whose commission
    // has not arrived is logged and left for the next search.
    const Shared<CommissionInfoData> offered = view ? view->GetCommission(/*unlock=*/true) : nullptr;
    if (!offered) {
      Debuger::LogWaring("Level point not exit!!!");
      return false;
    }
    if (offered->ConfigId() != data_->ConfigId()) return false;
    found = view;
    return true;
  });
  if (!found) return false;
  // The place in the castle to which DestroySim returns the team, and which the figures carry as
  // RealPos while they stand in the level scene.
  exit_pos_ = found->GetNode().Position();
  // The point shows the time that the level has left, also for a level started since the point was made.
  LevelPointShowTip::CreateTip(found->GetNode(), data_)->SetView(found);
  return true;
}

void LevelSimulater::SortRiskerByPower() {
  // Rebuilt from riskers_ on each call, since powers can change between waves. The sort is stable,
  // so members of equal power keep the order in which they were given and do not swap places from
  // wave to wave.
  sort_riskers_.clear();
  for (const auto& [id, risker] : riskers_) sort_riskers_.push_back(risker);
  std::ranges::stable_sort(sort_riskers_, std::less{}, [](const auto& risker) { return PowerOf(*risker); });
}

void LevelSimulater::Process() {
  std::vector<Fighter> fighters;
  for (const auto& risker : sort_riskers_) {
    const Ref<CastleRiskerView> view = ViewOf(*risker);
    // The view's Id becomes the key of time_of_dead_. Wave looks it up through the views and also
    // among the ids of riskers_, so the two must agree. A risker without a view gets no fall time.
    if (view) fighters.push_back({view->Id(), PowerOf(*risker)});
  }
  time_of_dead_ = FallTimes(fighters, data_->GetTotalTime().TotalSeconds(), data_->Info().win_rate());
}

void LevelSimulater::StandInFormation() {
  const Vec3 from = inspector_->from->Position();
  size_t slot = 0;
  for (const auto& [id, risker] : riskers_) {
    const Ref<CastleRiskerView> view = ViewOf(*risker);
    if (!view) continue;
    view->HideHeadTips = true;
    view->EnableObstacleAvoidance(false);
    if (exit_pos_) view->RealPos = ToUVector3(*exit_pos_);
    // The slot advances only for figures that have a view, so a missing one leaves no gap. PlaceAt
    // does not touch a figure that is less than one unit from its place, which avoids a needless
    // jump on a restart.
    PlaceAt(*view, from + direction_ * StandPos(slot++));
  }
}

void LevelSimulater::Gather() {
  // Must be reset before the loop, since OnGathered can be called directly from it and may raise
  // the count at once.
  joinded_ = 0;
  const Shared<ai::TreeNode> gathering = LoadTree(Consts::CommissionStateTree);
  for (const auto& risker : sort_riskers_) {
    const Ref<CastleRiskerView> view = ViewOf(*risker);
    if (view) {
      view->EnableObstacleAvoidance(false);
      if (exit_pos_) view->RealPos = ToUVector3(*exit_pos_);
    }
    const auto root = ChangeTree(*risker, gathering, Consts::CommissionStateTree);
    if (!root) {
      // One that cannot walk there is taken there.
      OnGathered(risker);
      continue;
    }
    // The callback holds the risker weakly, so a tree left on a character does not keep that
    // character alive, and it does nothing once either side is gone.
    root->OnTreeCompleted = [self = Ref(this), weak = std::weak_ptr(risker)](const Shared<ai::TreeNode>&, ai::RunStatus,
                                                                             ai::AITreeRoot&) {
      if (const auto risker = weak.lock(); risker && self) self->OnGathered(risker);
    };
  }
}

// At the level point the adventurer steps into the level scene and walks to its place in the formation.
void LevelSimulater::OnGathered(const Shared<sim::CastleRisker>& risker) {
  const Ref<CastleRiskerView> view = ViewOf(*risker);
  if (!view || !HasScene()) {
    ++joinded_;
    return;
  }
  view->HideHeadTips = true;
  view->EnableObstacleAvoidance(false);
  // The slot is the index in sort_riskers_, so two members arriving together cannot claim the same
  // place. The list must therefore not be sorted again until all have joined.
  const size_t slot = std::ranges::find(sort_riskers_, risker) - sort_riskers_.begin();
  const Vec3 offset = direction_ * StandPos(slot);
  // Entry and destination use the same offset, so the members walk in parallel and arrive already
  // in formation.
  view->SetPosition(ToUVector3(inspector_->init->Position() + offset));
  view->SetRotation(ToUQuaternion(direction_));
  if (const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor()) {
    const Ref<Node> target = camera->Target();
    // The figure has just jumped to the distant level scene. A castle camera that follows it, or a
    // node directly below it, is let go so that it does not fly after it.
    if (target && (target == &view->GetNode() || target->Parent() == &view->GetNode())) camera->SetTarget(nullptr);
  }
  const auto root = ChangeTree(*risker, MoveTree(inspector_->from->Position() + offset), "Go To from", true);
  // Runs when the walk ends, or at once when no tree could be set. The count is raised before the
  // risker is looked up, so a member that vanished on the way still counts as joined.
  const auto join = [self = Ref(this), weak = std::weak_ptr(risker)] {
    if (!self) return;
    ++self->joinded_;
    if (const auto risker = weak.lock())
      ChangeTree(*risker, LoadTree(Consts::CommissionCombatAlertTree), "CombatAlert");
  };
  if (!root) return join();
  root->OnTreeCompleted = [join](const Shared<ai::TreeNode>&, ai::RunStatus, ai::AITreeRoot&) { join(); };
}

void LevelSimulater::SendAssembled() {
  proto::C2S_BattleCommissionAssembled request;
  request.set_commission_id(data_->Id());
  request.set_type(data_->CommissionType());
  Call(request, [self = Ref(this)](const proto::S2C_BattleCommissionAssembled& reply) {
    if (self && IsOk(reply.code())) self->success_start_ = true;
  });
}

// Seconds since the level began, from the total and what remains: with 600 in all and 450 left it
// is 150, and Share is then 0.25.
float LevelSimulater::Elapsed() const {
  return static_cast<float>(data_->GetTotalTime().TotalSeconds()) - static_cast<float>(data_->GetRemainTime());
}

float LevelSimulater::Share() const {
  const float total = static_cast<float>(data_->GetTotalTime().TotalSeconds());
  // A level without a duration yields 0 and so stays on its first monster.
  return total != 0 ? Elapsed() / total : 0.0f;
}

void LevelSimulater::FollowFirst() {
  if (!lookat_ || risker_ids_.empty()) return;
  // Follows the first id given to InitLevelSimulater, not the strongest or the attacker. If that
  // member was not found or has no view, the camera keeps its present target.
  const auto first = std::ranges::find(riskers_, risker_ids_.front(), [](const auto& entry) { return entry.first; });
  if (first == riskers_.end()) return;
  if (const Ref<CastleRiskerView> view = ViewOf(*first->second)) lookat_->target = Ref<Node>(&view->GetNode());
}

bool LevelSimulater::IsLastMonster(const row::LevelMonster& level_row) const {
  const auto& rows = data_->LevelMonsters();
  // Compares monster ids and not rows, so an earlier row with the same monster as the last one
  // also counts as last.
  return !rows.empty() && rows.back() && rows.back()->MonsterID == level_row.MonsterID;
}

// Sends the first living member of the order into the attack, so the caller's sorting decides who
// fights; the others keep their trees. With null for the row and the monster, the attack passes to
// the next member and the monster's HP stays as it is.
void LevelSimulater::ChangeAttacK(const std::vector<Shared<sim::CastleRisker>>& order,
                                  Ptr<const row::LevelMonster> level_row, const Shared<sim::Monster>& monster) {
  const auto living = std::ranges::find_if(order, [](const auto& risker) { return !risker->Dead(); });
  if (living == order.end()) return;
  const Shared<sim::CastleRisker>& attacker = *living;
  if (level_row && monster && level_row->IsBoss != 1 && !IsLastMonster(*level_row)) {
    const int32_t best = std::max(attacker->FinalValue(proto::MagicAttack), attacker->FinalValue(proto::Attack));
    // An ordinary monster gets its HP from the attacker's better attack: with 40 physical and 25
    // magic it has 3 * 40 = 120, so its fight is short whatever the config says. A boss and the
    // last monster keep theirs, as they have to hold out until the end.
    monster->SetHP(3 * best);
  }
  last_attack_ = attacker;
  ChangeTree(*attacker, LoadTree(Consts::LevelActAttackTree), Consts::LevelActAttackTree);
}

Shared<sim::Monster> LevelSimulater::BringInMonster(const row::LevelMonster& level_row) {
  // Wave has removed the dead and found no living, enabled monster before it calls this, so a
  // match is one that is alive but not enabled at present. It is taken again instead of a second
  // copy being made.
  const auto reused = std::ranges::find_if(monsters_, [&](const Shared<sim::Monster>& monster) {
    const Ptr<const proto::Monster> record = monster->View() ? monster->View()->GetMonster() : nullptr;
    return record && record->monster_id() == level_row.MonsterID;
  });
  if (reused != monsters_.end()) return *reused;
  const auto config = FindRow<row::Monster>(level_row.MonsterID);
  const Ref<CastleGateSimulater> simulation = Simulation();
  if (!config || !simulation) return nullptr;
  // New monsters appear just past the second marker, where the team is about to walk; Wave later
  // moves both back together.
  const Vec3 place = inspector_->to->Position() + Vec3(0, 0, kMonsterAhead);
  const Shared<sim::Monster> monster =
      simulation->Per().CreateMonster(GetMonster(data_->Id(), *config), ToUVector3(place));
  if (!monster) return nullptr;
  if (const auto view = monster->View().As<MonsterView>()) view->HideHeadTips = true;
  if (level_row.IsBoss == 1) {
    (*monster)[proto::MaxHp]->SetBaseValue(kBossHp);
    (*monster)[proto::Hp]->SetBaseValue(kBossHp);
    // A boss is not to be beaten on stage: the server's verdict ends the fight.
    (*monster)[proto::Hp]->OnBaseValueChange.Connect(*this, [](sim::ValueChanageEventArgs& change) {
      if (change.NewValue < 1) change.FinalValue = kBossHp;
    });
  }
  monsters_.push_back(monster);
  return monster;
}

// One pass per monster: wait while one is still fighting, clear away the dead, bring in the next
// by the share of time gone, walk the team to it, settle who is due to fall, shift everyone back
// to the start and begin the attack. It ends when the time or the commission does.
Coroutine LevelSimulater::Wave(Ref<LevelSimulater> self) {
  while (self) {
    if (self->data_->IsTimeOut() || !self->data_->IsCommissionDoing()) {
      co_await NextFrame();
      co_return;
    }
    Shared<sim::Monster> fighting;
    // An index and a copied pointer are used here because the loop waits between monsters, and
    // monsters_ may be changed or self be gone by the time it resumes.
    for (size_t i = 0; self && i < self->monsters_.size(); ++i) {
      const Shared<sim::Monster> monster = self->monsters_[i];
      if (!monster->Dead() && monster->Enable()) {
        fighting = monster;
        break;
      }
      co_await NextFrame();
    }
    if (!self) co_return;
    if (fighting) {
      // While a monster lives, the only task is to replace a fallen attacker. It is laid down with
      // the death buff, and the next living member, weakest first, takes over against the same
      // monster.
      if (self->last_attack_ && self->last_attack_->Dead()) {
        self->AttachDeathBuff(*self->last_attack_);
        self->last_attack_ = nullptr;
        self->ChangeAttacK(self->sort_riskers_, nullptr, nullptr);
      }
      co_await Seconds(kAttackerSeconds);
      continue;
    }

    for (auto it = self->monsters_.rbegin(); it != self->monsters_.rend();) {
      sim::Monster& monster = **it;
      if (!monster.Dead()) {
        ++it;
        continue;
      }
      if (const auto view = monster.View().As<MonsterView>()) {
        // The body stays for three seconds after this, and without its collider it does not block
        // the team walking on.
        if (const Ref<Collider> collider = view->GetNode().Get<Collider>()) collider->SetEnabled(false);
      }
      sim::GObject::Destory(monster, kMonsterLeaveSeconds);
      // Erases through a reverse iterator: next(it).base() is the forward iterator to the same
      // element. In [A, B, C] at B, erase returns the iterator to C, and the reverse iterator made
      // from it points to A, the next one to visit.
      it = decltype(it)(self->monsters_.erase(std::next(it).base()));
    }
    const Ptr<const row::LevelMonster> level_row = GetLevelMonster(self->data_->LevelMonsters(), self->Share());
    const Shared<sim::Monster> monster = level_row ? self->BringInMonster(*level_row) : nullptr;
    if (!monster) {
      // A level without monsters to fight: the team holds its formation until the verdict.
      co_await Seconds(kStepSeconds);
      continue;
    }
    if (monster->View())
      monster->View()->SetRotation(
          ToUQuaternion(LookRotation(self->inspector_->from->Position() - self->inspector_->to->Position())));
    co_await NextFrame();
    if (!self || !self->HasScene()) co_return;

    self->SortRiskerByPower();
    // Read once and used both for the order and for the HP below. A second reading after the walk
    // could find a fall due for somebody who was not placed in front.
    const float elapsed = self->Elapsed();
    std::vector<Shared<sim::CastleRisker>> order = self->sort_riskers_;
    const auto value_of = [&](const Shared<sim::CastleRisker>& risker) {
      const Ref<CastleRiskerView> view = ViewOf(*risker);
      const auto fall = view ? self->time_of_dead_.find(view->Id()) : self->time_of_dead_.end();
      return SortValue(risker->Dead(), fall != self->time_of_dead_.end() ? std::optional(fall->second) : std::nullopt,
                       elapsed);
    };
    // Stable, so within each class the weakest-first order from the line above the copy remains:
    // those due to fall, then the fighting ones, then the dead.
    std::ranges::stable_sort(order, std::greater{}, value_of);
    co_await NextFrame();
    if (!self || !self->HasScene()) co_return;

    // Shared between the callbacks and this coroutine, because a walk may end after the coroutine
    // has been stopped and its locals are gone.
    auto arrived = std::make_shared<size_t>(0);
    const Vec3 to = self->inspector_->to->Position();
    for (size_t slot = 0; slot < order.size(); ++slot) {
      // The fallen lie where they are.
      if (order[slot]->Dead()) {
        ++*arrived;
        continue;
      }
      auto sequence = ai::TreeNode::CreateInstance<ai::TreeNodeSequence>();
      sequence->childs.push_back(MoveTree(to + self->direction_ * StandPos(slot)));
      const auto root = ChangeTree(*order[slot], sequence, "Move to point");
      if (!root) {
        ++*arrived;
        continue;
      }
      root->OnTreeCompleted = [arrived, weak = std::weak_ptr(order[slot])](const Shared<ai::TreeNode>&, ai::RunStatus,
                                                                           ai::AITreeRoot&) {
        ++*arrived;
        if (const auto risker = weak.lock()) ChangeTree(*risker, nullptr, "NULL");
      };
    }
    // The dead and those without a tree were counted in the loop, so the total can reach the size
    // of the order even when nobody walks.
    co_await Until([&] { return !self || *arrived >= order.size(); });
    if (!self) co_return;

    for (const auto& [id, fall] : self->time_of_dead_) {
      const auto entry = std::ranges::find(self->riskers_, id, [](const auto& each) { return each.first; });
      if (entry == self->riskers_.end() || entry->second->Dead()) continue;
      // One whose time has come is left with a single point of HP, so the next damage fells it;
      // the rest are refilled, so none falls before its time. With a fall time of 120, a wave
      // starting at 100 seconds refills the fighter and one starting at 130 leaves it at 1.
      if (elapsed >= fall) {
        entry->second->SetHP(1);
      } else {
        entry->second->ResetHpAndMp();
      }
    }
    if (!self->data_->IsCommissionDoing()) co_return;
    co_await NextFrame();
    if (!self || !self->HasScene()) co_return;

    // Team and monster are moved back by the same distance, so their positions to each other stay
    // the same and each wave can walk the same short stretch again. With the markers at z 0 and z
    // 10 the offset is -10: the team goes from 10 to 0 and a monster from 11.5 to 1.5.
    const Vec3 offset = self->inspector_->from->Position() - self->inspector_->to->Position();
    for (const auto& each : self->monsters_) {
      const Ref<sim::IMonsterView>& view = each->View();
      if (!view) continue;
      const UVector3 moved = ToUVector3(ToVector3(view->Position()) + offset);
      view->SetPosition(moved);
      // The monster's home moves with it; otherwise it would still refer to the place before the
      // shift.
      each->BronPosition = moved;
    }
    for (const auto& risker : order) {
      if (risker->View()) risker->View()->SetPosition(ToUVector3(ToVector3(risker->View()->Position()) + offset));
    }
    // The monster gets its behaviour only after the shift, so it does not start acting while the
    // team is still on its way.
    if (const auto config = FindRow<row::Monster>(level_row->MonsterID); config && !config->AIFile.empty()) {
      ChangeTree(*monster, LoadTree(config->AIFile), config->AIFile);
    }
    self->ChangeAttacK(order, level_row, monster);
    // Updates the follow camera in the same frame as the shift, so that the jump back does not
    // show as a camera swing.
    if (self->lookat_) self->lookat_->OnLateUpdate();
    co_await NextFrame();
  }
}

// The verdict: the fallen lie down, the others celebrate between the two markers, facing the level's camera.
Coroutine LevelSimulater::DoEndSimulater(Ref<LevelSimulater> self, Shared<CommissionInfoData> data) {
  if (!self || !data) co_return;
  if (const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor()) camera->SetTarget(nullptr);
  self->FindRiskers();
  // Forced, to break off walks and attacks that the stopped staging has left running.
  for (const auto& [id, risker] : self->riskers_) ChangeTree(*risker, nullptr, "Empty", /*force=*/true);
  co_await NextFrame();
  // Before the level scene has come there is no stage to end on.
  if (!self || !self->HasScene()) co_return;

  // No wait follows the check above, so this reference to the markers stays good to the end of the
  // function.
  const LevelSimulaterInspector& markers = *self->inspector_;
  const Vec3 from = markers.from->Position(), to = markers.to->Position();
  const Quat direction = LookRotation(to - from);
  const bool failed = data->Info().status() == proto::CST_FAIL_NotReward || data->Info().status() == proto::CST_FAIL;
  const std::string_view won_tree =
      data->Info().status() == proto::CST_SUCCESS_NotReward ? "Commission_WinAnimation.xml" : "";
  const Vec3 camera_at = markers.view_camera ? markers.view_camera->GetNode().Position() : from;
  size_t slot = 0;
  for (const auto& [id, risker] : self->riskers_) {
    // A failed level fells the whole team, whoever was still standing; otherwise only those who
    // fell during the fight stay down.
    if (failed || risker->Dead()) {
      risker->SetHP(0);
      self->AttachDeathBuff(*risker);
    } else {
      ChangeTree(*risker, LoadTree(won_tree), "Play Commission Animation", /*force=*/true);
    }
    const Ref<CastleRiskerView> view = ViewOf(*risker);
    if (!view) continue;
    // The formation is set up halfway between the markers: with z 0 and z 10 its centre is at 5.
    PlaceAt(*view, (from + to) * 0.5f + direction * StandPos(slot++));
    if (self->exit_pos_) view->RealPos = ToUVector3(*self->exit_pos_);
    view->LookAt(ToUVector3(camera_at));
  }
  self->FollowFirst();
  for (const auto& monster : self->monsters_) {
    monster->SetHP(0);
    sim::GObject::Destory(*monster, kMonsterLeaveSeconds);
  }
  // The monsters are already due to be destroyed in three seconds. Clearing the list keeps
  // DestroySim from destroying them a second time.
  self->monsters_.clear();
}

// The flag.

void LevelSimulater::PlayFlagAnim() {
  // Stays set until the team has assembled, or until EndSimulater or DestroySim ends the staging.
  is_concentrating_ = true;
  PlayShowFlagAnim();
}

void LevelSimulater::PlayShowFlagAnim() {
  // The flag is made once and reused by later calls. It may drop before the level scene is loaded;
  // it is then placed at the marker by PrepareScene instead of here.
  if (!obj_flag_) {
    const auto model = ResourcesManager::S().LoadFlagModel();
    if (!model) return;
    obj_flag_ = model->Instantiate(Ref<Node>(&GetNode()));
    obj_flag_->SetLocalScale(Vec3(kFlagScale));
  }
  obj_flag_->SetActive(true);
  if (HasScene()) obj_flag_->SetPosition(inspector_->from->Position() + Vec3(0, 0, kFlagAhead));
  if (const Ref<Animator> animator = obj_flag_->Get<Animator>()) animator->SetTrigger("FlagDown");
  UAppliaction::S().StartWork(BattleCommissionController::ShowFlagEffect(obj_flag_, kFlagHiddenSeconds));
}

void LevelSimulater::PlayHideFlagAnim() {
  // Without a flag there is nothing to raise, as when the model could not be loaded or the staging
  // began without PlayFlagAnim.
  if (!obj_flag_) return;
  if (const Ref<Animator> animator = obj_flag_->Get<Animator>()) animator->SetTrigger("FlagUp");
  UAppliaction::S().StartWork(BattleCommissionController::HideFlag(obj_flag_));
}

}  // namespace game
