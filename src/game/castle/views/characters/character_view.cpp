/*
 * Moves a character's node, turns its body and passes motions and tips on to the animator and the
 * tip display. The navigation agent works out the walk, but each frame the view copies the agent's
 * position to the node itself. OnUpdate is the centre: it turns the body, then steps a launch if
 * there is one, otherwise follows the path, otherwise shows a standstill. The destination and the
 * launch velocity are optional values that double as the state, so starting or ending either kind
 * of movement means setting or clearing them. OnCreated has to run before any movement, as most
 * methods use the agent unchecked.
 */
#include "game/castle/views/characters/character_view.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/castle/tips/castle_risker_show_tip.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/sim/elements/character.h"

namespace game {
namespace {

// How far the navigation mesh may be from the walker, from a target, and from where it is put.
constexpr float kStartReach = 20, kTargetReach = 2, kWarpReach = 3;
// The arrival radius is the way covered in this time: 0.2 at speed 4.
constexpr float kArrivalSeconds = 1 / 20.f;
constexpr float kWalkingTurnRate = 10, kLeastFacingSpeed = 0.1f;
// At speed 4 a free walker covers 2 units between checks; less than 0.8 of that, 1.6, counts as
// stuck.
constexpr float kStuckCheckSeconds = 0.5f, kStuckPace = 0.8f, kStuckReliefSeconds = 3;
constexpr int kMediumAvoidance = 2, kBearingStep = 10;
constexpr float kHpTipSeconds = 2.5f, kSkillNameSeconds = 3;
constexpr std::string_view kRootBoneName = "__ROOT";

// Tries 36 bearings, beginning with the given one, and returns the first that has walkable ground
// nearby. The result is the point on the mesh, so it may lie up to kTargetReach off the circle.
std::optional<Vec3> WalkablePointOfCircle(Vec3 centre, float radius, float first_bearing) {
  for (int turn = 0; turn < 360; turn += kBearingStep) {
    const float angle = glm::radians(first_bearing + turn);
    const Vec3 candidate = centre + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
    if (const auto point = Navigation::NearestPoint(candidate, kTargetReach)) return point;
  }
  return std::nullopt;
}

struct CharacterMoveCount {
  uint64_t moves = 0;
};

}  // namespace

// Null when the view has no element or the element is not a character, so callers must test it.
Shared<sim::Character> CharacterView::Char() const {
  return std::dynamic_pointer_cast<sim::Character>(std::shared_ptr<sim::GObject>(Element()));
}

void CharacterView::OnCreated() {
  agent_ = GetNode().GetOrAdd<NavAgent>();
  // The agent must not move or turn the node by itself: FollowPath sets the position, and TurnBody
  // turns only the body.
  agent_->updates_position = agent_->updates_rotation = false;
  EnableObstacleAvoidance(true);
}

void CharacterView::OnNodeChanged(NodeChange change) {
  if (change != NodeChange::kChildren) ++Global<CharacterMoveCount>().moves;
}

uint64_t CharacterView::Moves() { return Global<CharacterMoveCount>().moves; }

void CharacterView::OnUpdate() {
  if (!GetBone(BoneType::ROOT)) return Debuger::LogErrorFormat("Character:{0}--> BoneRoot", GetNode().Name());
  TurnBody(kWalkingTurnRate);
  if (launch_velocity_) return StepLaunch();
  if (!IsClosedTarget()) return FollowPath();
  // Forgetting the position keeps the time spent standing from counting as being stuck when the
  // next walk begins.
  last_checked_position_.reset();
  ShowSpeed(0);
}

void CharacterView::OnExitState() {
  if (avatar_) avatar_->DestroyAvatar();
  SetEnabled(false);
  VisableElementView::OnExitState();
}

bool CharacterView::MoveTo(UVector3 target, bool) { return MoveToTarget(ToVector3(target)); }

// Returns false when no walkable point is near the target or no path leads there. The destination
// is then empty, so the character counts as arrived and stands still.
bool CharacterView::MoveToTarget(Vec3 target) {
  launch_velocity_.reset();
  destination_.reset();
  // A launch cut short here does not pass through EndLanuch, so the agent's hold on the node has
  // to be released.
  agent_->updates_position = false;
  if (const auto start = Navigation::NearestPoint(GetPosition(), kStartReach)) GetNode().SetPosition(*start);
  const auto goal = Navigation::NearestPoint(target, kTargetReach);
  const auto path = goal ? Navigation::FindPath(GetPosition(), *goal) : std::nullopt;
  if (!path || path->corners.empty()) return agent_->ResetPath(), false;

  if (const Ref<Node> body = GetBone(BoneType::ROOT)) body->SetLocalPosition(Vec3(0));
  agent_->is_stopped = false;
  // The agent keeps a position of its own, which must match the node before the path is set, or
  // FollowPath would pull the figure back to it.
  agent_->SetNextPosition(GetPosition());
  agent_->SetPath(*path);
  // The last corner lies on the mesh, whereas the target itself may not, and could then never be
  // reached.
  destination_ = path->corners.back();
  BeginMoveTo();
  if (!is_lock_ani_) PlayMoveAni();
  return true;
}

// The agent may end its path short of the destination, when something has been built there meanwhile.
bool CharacterView::IsClosedTarget() const {
  if (!destination_ || !agent_ || !agent_->IsMoving()) return true;
  return glm::distance(GetPosition(), *destination_) <= agent_->speed * kArrivalSeconds;
}

void CharacterView::FollowPath() {
  GetNode().SetPosition(agent_->NextPosition());
  ShowSpeed(agent_->speed);
  // At a near standstill the direction of the velocity means little, so the figure keeps its look.
  if (const Vec3 velocity = agent_->Velocity(); glm::length(velocity) > kLeastFacingSpeed) FaceAlong(velocity);
  if (Time::Now() > last_check_time_ + kStuckCheckSeconds) RelieveIfStuck();
}

void CharacterView::RelieveIfStuck() {
  last_check_time_ = Time::Now();
  // The first check of a walk has nothing to compare with and only notes the position; the
  // judgement comes with the second.
  const std::optional<Vec3> before = std::exchange(last_checked_position_, GetPosition());
  if (before && glm::distance(*before, GetPosition()) < agent_->speed * kStuckCheckSeconds * kStuckPace) {
    IgonreNavAgentOb::NoOb(GetNode(), kStuckReliefSeconds);
  }
}

// Clears the destination as well as the agent's path, since IsClosedTarget looks at both.
void CharacterView::StopMove() {
  destination_.reset();
  agent_->is_stopped = true;
  agent_->ResetPath();
  agent_->SetNextPosition(GetPosition());
}

void CharacterView::SetSpeed(float speed) {
  if (agent_) agent_->speed = speed;
}

void CharacterView::SetPosition(UVector3 position) { WarpPos(ToVector3(position), false); }

// With igrone_warp the node is set directly and the agent is not told. Otherwise the agent is
// warped to the nearest walkable point, or to the position itself if none is within kWarpReach.
void CharacterView::WarpPos(Vec3 position, bool igrone_warp) {
  if (igrone_warp || !agent_) return GetNode().SetPosition(position);
  agent_->Warp(Navigation::NearestPoint(position, kWarpReach).value_or(position));
}

bool CharacterView::TransferToCircle(UVector3 centre, float radius) {
  const Vec3 away = GetPosition() - ToVector3(centre);
  // The search begins on the side where the character already stands, so it crosses the circle
  // only if it must. The arguments of atan2 match the cosine on x and the sine on z: standing off
  // along +z gives 90 degrees.
  const auto point = WalkablePointOfCircle(ToVector3(centre), radius, glm::degrees(std::atan2(away.z, away.x)));
  if (point) WarpPos(*point, false);
  return point.has_value();
}

// Nothing here is random. The direction is not normalised, so it should have length 1: one of
// length 2 would look twice the radius away.
Vec3 CharacterView::RandomInCircle(Vec3 centre, float radius, Vec3 direction) {
  const auto ahead = Navigation::NearestPoint(centre + Vec3(direction.x, 0, direction.z) * radius, kTargetReach);
  return ahead ? *ahead : WalkablePointOfCircle(centre, radius, 0).value_or(Vec3(0));
}

void CharacterView::EnableObstacleAvoidance(bool enable) { agent_->avoidance = enable ? kMediumAvoidance : 0; }

void CharacterView::LanuchSelf(UQuaternion forward, float speed, float length) {
  StopMove();
  StartLanuch(ToQuaternion(forward), speed, length);
}

void CharacterView::StartLanuch(Quat forward, float speed, float length) {
  // Move shifts the agent, and this lets the agent carry the node along.
  agent_->updates_position = true;
  launch_velocity_ = forward * kForward * speed;
  // The end is set in real time, while each step covers velocity times Time::Delta.
  launch_end_time_ = Time::Real() + length;
  SetLookAt(forward);
  ShowSpeed(agent_->speed);
}

void CharacterView::StepLaunch() {
  agent_->Move(*launch_velocity_ * Time::Delta());
  if (Time::Real() > launch_end_time_) EndLanuch();
}

void CharacterView::EndLanuch() {
  // Without this an earlier walk could go on after the launch.
  destination_.reset();
  launch_velocity_.reset();
  agent_->updates_position = false;
  if (const auto character = Char()) character->EndLanuch();
  ShowSpeed(0);
}

Quat CharacterView::GetRotation() const {
  const Ref<Node> body = GetBone(BoneType::ROOT);
  return body ? body->Rotation() : target_look_;
}

void CharacterView::SetLookAt(Quat rotation) {
  // A NaN in any component makes the dot product NaN, so one test covers all four. The former look
  // stays, since a NaN would spread to the body with the next turn.
  if (std::isnan(glm::dot(rotation, rotation))) {
    return Debuger::LogErrorFormat("{0} Set TLQ:({1}, {2}, {3}, {4})", GetNode().Name(), rotation.x, rotation.y,
                                   rotation.z, rotation.w);
  }
  target_look_ = rotation;
}

void CharacterView::SetRotation(UQuaternion rotation) { SetLookAt(ToQuaternion(rotation)); }

void CharacterView::LookAt(UVector3 target_position) { FaceAlong(ToVector3(target_position) - GetPosition()); }

void CharacterView::FaceAlong(Vec3 direction) {
  // Height is left out so that the figure stays upright; a purely vertical direction leaves the
  // look as it was.
  const Vec3 level = Normalized(Vec3(direction.x, 0, direction.z));
  if (level != Vec3(0)) SetLookAt(LookRotation(level));
}

// A body that has all but reached its bearing takes it exactly, and is then left alone: turning by less than
// the rounding of a slerp would mark every bone under it moved in every frame.
void CharacterView::TurnBody(float rate) {
  const Ref<Node> body = GetBone(BoneType::ROOT);
  if (!body) return;
  constexpr float kFacing = 1 - 1e-6f;  // within a sixth of a degree
  const Quat now = body->LocalRotation();
  // A quaternion and its negative are the same rotation, hence the absolute value.
  const bool faces = std::abs(glm::dot(now, target_look_)) >= kFacing;
  // At rate 10 a frame of 0.02 s covers a fifth of what is left, and one of 0.1 s or more all of
  // it.
  body->SetLocalRotation(faces ? target_look_ : Slerp(now, target_look_, Clamp01(Time::Delta() * rate)));
}

bool CharacterView::CheckAvatar() const {
  if (!avatar_) Debuger::LogErrorFormat("Character Res is Null :{0}", Name);
  return bool(avatar_);
}

void CharacterView::ShowSpeed(float speed) {
  // The animator hears only of changes; shown_speed_ starts at -1 so that even a first 0 counts as
  // one.
  if (std::exchange(shown_speed_, speed) != speed && is_visable_ && CheckAvatar()) avatar_->SetFloat(SPEED_KEY, speed);
}

void CharacterView::PlayTrigger(std::string_view trigger, sim::LayerType) {
  if (last_trigger_ != MONTION_DEATH || trigger == MONTION_IDLE) ReplaceTrigger(trigger);
}

void CharacterView::ReplaceTrigger(std::string_view trigger) {
  if (!CheckAvatar()) return;
  // A trigger that still reads true has not been consumed. It is reset so that the two do not fire
  // one after the other: a pending Ani_Move gives way to Ani_Idle, but a Hurt is dropped instead.
  if (!last_trigger_.empty() && avatar_->GetBool(last_trigger_)) {
    if (trigger == MOTION_HURT) return;
    avatar_->ResetTrigger(last_trigger_);
  }
  avatar_->SetTrigger(trigger);
  last_trigger_ = trigger;
}

void CharacterView::PlayMoveAni() {
  // Asking again during a walk must not restart the motion.
  if (last_trigger_ != MONTION_MOVE) PlayTrigger(MONTION_MOVE, sim::LayerType::Body);
}

void CharacterView::PlayDeath() {
  if (last_trigger_ != MONTION_DEATH) PlayTrigger(MONTION_DEATH, sim::LayerType::Body);
}

void CharacterView::SetVisable(bool visable) {
  is_visable_ = visable;
  // Only the body is switched off, so the view's own node stays as it is; the tips hang on that
  // node and need hiding separately.
  if (const Ref<Node> body = GetBone(BoneType::ROOT)) body->SetActive(visable);
  CastleRiskerShowTip::SetShown(GetNode(), visable);
}

void CharacterView::ChangeHp(int32_t hp, int32_t max) {
  if (!IsAlive() || !CanShowHP() || HideHeadTips) return;
  // Full health needs no bar, so the one shown last is taken away by the handle kept from adding
  // it.
  if (hp == max) return CastleRiskerShowTip::RemoveTip(GetNode(), hp_tip_);
  hp_tip_ = CastleRiskerShowTip::AddHPTip(GetNode(), GetBone(BoneType::TOP), hp, max, CampType, kHpTipSeconds);
}

void CharacterView::SayWords(std::string_view text_key, float seconds) {
  if (HideHeadTips) return;
  CastleRiskerShowTip::AddCommonTip(GetNode(), GetBone(BoneType::TOP), text_key, CommonTipType::eTalkWord, seconds);
}

void CharacterView::ShowMind(std::string_view text_key, float seconds) {
  if (HideHeadTips) return;
  CastleRiskerShowTip::AddCommonTip(GetNode(), GetBone(BoneType::TOP), text_key, CommonTipType::eMind, seconds);
}

void CharacterView::ShowReleaseSkillName(int32_t skill_id) {
  const auto skill = FindRow<row::Skill>(skill_id);
  if (HideHeadTips || !skill) return;
  CastleRiskerShowTip::AddCommonTip(GetNode(), GetBone(BoneType::TOP), skill->SkillName, CommonTipType::eSkillName,
                                    kSkillNameSeconds);
}

// A missing ROOT gives null, not the view's node, so callers must test for it.
Ref<Node> CharacterView::GetBone(BoneType type) const {
  const Ref<Node>& bone = bones_.at(static_cast<size_t>(type));
  return bone || type == BoneType::ROOT ? bone : Ref<Node>(GetNode());
}

Ref<Node> CharacterView::GetBoneByName(std::string_view name) const {
  if (name == kRootBoneName) return GetBone(BoneType::ROOT);
  // Looks only among the bones given to SetBone, not through the node's whole tree.
  const auto bone = std::ranges::find_if(bones_, [&](const Ref<Node>& each) { return each && each->Name() == name; });
  return bone == bones_.end() ? Ref<Node>(GetNode()) : *bone;
}

void CharacterView::SetBone(BoneType type, Ref<Node> bone) {
  bones_.at(static_cast<size_t>(type)) = bone;
  // The avatar sits on the root bone, so replacing or clearing that bone replaces or clears the
  // avatar too.
  if (type == BoneType::ROOT) avatar_ = bone ? bone->Get<AvatarScene>() : nullptr;
}

// Remembers the agent's avoidance, switches it off and has the component remove itself after
// revertTime; its removal brings the old value back.
void IgonreNavAgentOb::OnStart() {
  agent_ = GetNode().Get<NavAgent>();
  if (agent_) avoidance_ = std::exchange(agent_->avoidance, 0);
  Destroy(revertTime);
}

void IgonreNavAgentOb::OnDestroyed() {
  if (agent_) agent_->avoidance = avoidance_;
}

}  // namespace game
