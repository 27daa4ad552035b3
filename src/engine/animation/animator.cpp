#include "engine/animation/animator.h"

#include "engine/animation/rig.h"
#include "engine/base/global.h"
#include "engine/render/camera/camera.h"
#include "engine/render/camera/frustum.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"

namespace engine {

// A running camera, as the animators see it: what it takes in, and of which layers. A clip's event may destroy it.
struct Viewer {
  Ref<const Camera> camera;
  Mat4 view_projection;
  LayerMask layers;
  Frustum frustum;

  bool operator==(const Viewer& other) const {
    return camera.get() == other.camera.get() && view_projection == other.view_projection &&
           layers.bits == other.layers.bits;
  }
};

namespace {

// Asks for every cache line of the object, where there is one.
template <class T>
void PrefetchWhole(const T* object) {
  constexpr size_t kCacheLine = 64;
  const auto* bytes = reinterpret_cast<const char*>(object);
  for (size_t offset = 0; bytes && offset < sizeof(T); offset += kCacheLine) __builtin_prefetch(bytes + offset);
}

float LargestScale(const Mat4& world) {
  return std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
}

std::vector<Viewer> RunningViewers() {
  std::vector<Viewer> viewers;
  Global<Graphics>().cameras.ForEachRunning([&](const Camera& camera) {
    const Mat4 view_projection = camera.ProjectionMatrix() * camera.ViewMatrix();
    viewers.push_back({Ref(camera), view_projection, camera.culling_mask, Frustum(view_projection)});
  });
  return viewers;
}

}  // namespace

// Advances every animator; figures that no camera sees, or sees only as their picture, keep their pose until one
// sees them as models. Cameras move after the animation, as they follow what they film, and figures walk after it, so
// before the frame is laid out those that came into sight are posed, and those that came near enough to be models.
struct AnimationSystem : Object {
  AnimationSystem() {
    // Every figure is looked at before any is posed, so that while the world matrices are checked none moves, and
    // each node is checked once.
    OnPhase(Phase::kAnimation).Connect(*this, [this] {
      const float scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
      viewers = RunningViewers();
      ++pass;
      animators.ForEachRunning([&](Animator& animator) { Guarded("an animator", [&] { animator.Look(viewers); }); },
                               [](const Animator& coming, int visits_before) { coming.PrefetchLook(visits_before); });
      animators.ForEachRunning(
          [&](Animator& animator) {
            Guarded("an animator", [&] {
              animator.Advance(animator.unscaled_time ? unscaled : scaled, std::span<const Viewer>(viewers));
            });
          },
          [](const Animator& coming, int visits_before) { coming.PrefetchPose(visits_before); });
    });
    OnPhase(Phase::kLayout).Connect(*this, [this] {
      std::vector<Viewer> now = RunningViewers();
      const bool have_moved = now != viewers;
      viewers = std::move(now);
      ++pass;
      // Where the viewers stand still, only figures seen as their pictures are looked at again; without any, none.
      std::erase_if(pictured, [](const Ref<Animator>& animator) { return !animator || !animator->is_pictured_; });
      if (!have_moved && pictured.empty()) return;
      animators.ForEachRunning([&](Animator& animator) {
        if (!have_moved && !animator.is_pictured_) return;
        Guarded("an animator", [&] { animator.Look(viewers, /*only_if_stale=*/true); });
      });
      animators.ForEachRunning([&](Animator& animator) {
        if (animator.looked_in_ != pass) return;
        Guarded("an animator", [&] { animator.ShowPoseIfSeen(viewers); });
      });
    });
  }

  Roster<Animator> animators;
  // Every animator whose figure was seen as its picture when last looked at, among others that since were not.
  std::vector<Ref<Animator>> pictured;
  std::vector<Viewer> viewers;
  // Counts the passes over the animators, in which the figures' levels and the viewers stand still.
  uint64_t pass = 0;
};

namespace {

// A state without a clip lasts a second, so that exit times have something to go by.
float LengthOf(const AnimatorController::State& state) {
  return state.clip && state.clip->Length() > 0 ? state.clip->Length() : 1;
}

// Whether `mark`, or in a loop the same place of a later turn, lies after `from` and up to `to`.
bool Passes(double from, double to, double mark, bool loops) {
  if (to < mark) return false;
  return from < mark || (loops && std::floor(to - mark) > std::floor(from - mark));
}

std::vector<ClipEvent> EventsBetween(const AnimatorController::State& state, double from, double to) {
  std::vector<ClipEvent> passed;
  for (const ClipEvent& event : state.clip->Events()) {
    if (Passes(from, to, Clamp01(event.time / LengthOf(state)), state.loop)) passed.push_back(event);
  }
  return passed;
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::OnCreated() { Global<AnimationSystem>().animators.Add(*this); }

void Animator::OnFieldsSet() {
  if (started_ != controller_) SetController(controller_);
}

void Animator::OnDisabled() {
  if (!GetNode().IsActive()) Restart();
}

void Animator::SetController(Shared<AnimatorController> controller) {
  Rebind();
  started_ = controller_ = std::move(controller);
  parameters_.clear();
  set_ = 0;
  for (size_t i = 0; controller_ && i < controller_->Parameters().size(); ++i) {
    parameters_.push_back(0);
    Write(i, controller_->Parameters()[i].initial);
  }
  Restart();
}

void Animator::Restart() {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (controller_->Parameters()[i].is_trigger) Write(i, 0);
  }
  Enter({}, 0);
}

void Animator::Rebind() {
  if (const std::shared_ptr<Rig> rig = std::exchange(rig_, nullptr)) rig->Apply(rig->Rest());
  fade_left_ = 0;
  is_pose_stale_ = true;
  are_skins_stale_ = true;
}

void Animator::Set(std::string_view name, double value) {
  if (HasParameter(name)) Write(controller_->ParameterIndex(name), value);
}

void Animator::Write(size_t parameter, double value) {
  parameters_.at(parameter) = value;
  if (parameter >= AnimatorController::kMarkedParameters) return;
  const uint64_t bit = uint64_t{1} << parameter;
  set_ = value != 0 ? set_ | bit : set_ & ~bit;
}

double Animator::Get(std::string_view name) const {
  return HasParameter(name) ? parameters_.at(controller_->ParameterIndex(name)) : 0;
}

int Animator::GetInt(std::string_view name) const { return ToInt(Get(name)); }

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->ParameterIndex(name) != AnimatorController::kNone;
}

bool Animator::Play(std::string_view state, float normalized_time) {
  if (!CrossFade(state, 0)) return false;
  current_.progress = std::isfinite(normalized_time) ? normalized_time : 0;
  return true;
}

bool Animator::CrossFade(std::string_view state, float seconds) {
  const int index = controller_ ? controller_->StateIndex(state) : AnimatorController::kNone;
  if (index == AnimatorController::kNone) return false;
  Enter({index}, seconds);
  return true;
}

bool Animator::IsInState(std::string_view state) const {
  return controller_ && controller_->StateIndex(state) == current_.state;
}

std::string Animator::CurrentState() const {
  return HasStates() ? std::string(kBaseLayerPrefix) + StateOf(current_).name : "";
}

Shared<AnimationClip> Animator::CurrentClip() const { return HasStates() ? StateOf(current_).clip : nullptr; }

float Animator::ClipLength(std::string_view name) const {
  const Shared<AnimationClip> clip = controller_ ? controller_->FindClip(name) : nullptr;
  return clip ? clip->Length() : 0;
}

float Animator::Phase() const {
  if (!HasStates()) return 0;
  const double progress = current_.progress;
  return static_cast<float>(StateOf(current_).loop ? progress - std::floor(progress) : Clamp01(progress));
}

void Animator::ShowPoseAt(float phase) {
  if (!HasStates()) return;
  if (!rig_) ShowPose();
  Playhead at = current_;
  at.progress = Clamp01(phase);
  Sample(at, pose_);
  rested_state_ = AnimatorController::kNone;
  is_pose_stale_ = true;
  const std::shared_ptr<Rig> rig = rig_;
  rig->Apply(pose_);
}

void Animator::ShowPlayingPose() {
  if (!HasStates()) return;
  is_pose_stale_ = false;
  ShowPose();
}

void Animator::ShowAllPoses() {
  Global<AnimationSystem>().animators.ForEachRunning([](Animator& animator) {
    if (!std::exchange(animator.is_pose_stale_, false) || !animator.HasStates()) return;
    Guarded("an animator", [&] { animator.ShowPose(); });
  });
}

void Animator::Advance(float seconds) { Advance(seconds, std::nullopt); }

void Animator::Advance(float seconds, std::optional<std::span<const Viewer>> viewers) {
  if (!HasStates()) return;
  seconds *= speed;
  const State& state = StateOf(current_);
  const double before = current_.progress;
  Move(current_, seconds);
  is_pose_stale_ |= IsFading() || (seconds != 0 && (state.loop || std::min(before, current_.progress) < 1));
  if (IsFading()) {
    fade_left_ -= std::abs(seconds);
    if (fading_out_) Move(*fading_out_, seconds);
  }

  // An event at the very place where the state was entered counts as passed.
  constexpr double kJustBefore = 1e-9;
  const double from = std::exchange(has_just_entered_, false) ? before - kJustBefore : before;
  const bool has_events = state.clip && !state.clip->Events().empty();
  const auto events = has_events ? EventsBetween(state, from, current_.progress) : std::vector<ClipEvent>();

  if (const Transition* transition = DueTransition(from)) Take(*transition);
  if (viewers) {
    ShowPoseIfSeen(*viewers);
  } else if (std::exchange(is_pose_stale_, false)) {
    ShowPose();
  }
  for (const ClipEvent& event : events) {
    if (IsAlive()) GetNode().Send(event.name, event.text);
  }
}

void Animator::Move(Playhead& playhead, float seconds) const {
  const State& state = StateOf(playhead);
  playhead.progress += double(seconds) * state.speed / LengthOf(state);
}

const Animator::Transition* Animator::DueTransition(double progress_before) const {
  const auto is_on_trigger = [&](const AnimatorController::Condition& condition) {
    return controller_->Parameters()[condition.parameter].is_trigger;
  };
  for (const Transition& transition : controller_->AnyStateTransitions()) {
    if ((transition.needs_set & ~set_) != 0 || !IsDue(transition, progress_before)) continue;
    // A condition that lasts would otherwise start its state anew in every frame.
    if (transition.state != current_.state || std::ranges::any_of(transition.conditions, is_on_trigger))
      return &transition;
  }
  for (const Transition& transition : StateOf(current_).transitions) {
    if ((transition.needs_set & ~set_) == 0 && IsDue(transition, progress_before)) return &transition;
  }
  return nullptr;
}

bool Animator::IsDue(const Transition& transition, double progress_before) const {
  for (const AnimatorController::Condition& condition : transition.conditions) {
    if (!condition.HoldsFor(parameters_[condition.parameter])) return false;
  }
  if (!transition.exit_time) return true;
  if (!StateOf(current_).loop) return current_.progress >= *transition.exit_time;
  return Passes(progress_before, current_.progress, *transition.exit_time, true);
}

void Animator::Take(const Transition& transition) {
  for (const AnimatorController::Condition& condition : transition.conditions) {
    if (controller_->Parameters()[condition.parameter].is_trigger) Write(condition.parameter, 0);
  }
  Enter({transition.state}, transition.fade);
}

void Animator::Enter(Playhead next, float fade) {
  if (IsFading()) {
    fading_out_.reset();
    old_pose_ = pose_;
  } else {
    fading_out_ = current_;
  }
  current_ = next;
  // With no pose shown yet, there is nothing to fade from.
  fade_length_ = fade_left_ = rig_ ? fade : 0;
  has_just_entered_ = is_pose_stale_ = true;
}

void Animator::Sample(const Playhead& playhead, Pose& pose, bool holds_rest) const {
  if (!holds_rest) pose = rig_->Rest();
  const State& state = StateOf(playhead);
  if (!state.clip) return;
  const double share = state.loop ? playhead.progress - std::floor(playhead.progress) : Clamp01(playhead.progress);
  const auto time = static_cast<float>(share * state.clip->Length());
  const Track* track = state.clip->Tracks().data();
  float* values = pose.data();
  for (const size_t slot : state.slots) (track++)->Sample(time, values + slot * Track::kMostParts);
}

void Animator::Look(std::span<const Viewer> viewers, bool only_if_stale) {
  const bool was_pictured = std::exchange(is_pictured_, false);
  // The first pose is shown at once, so that the rig is made when it would be made for a figure in sight.
  is_seen_ = !HasStates() || !rig_ || (only_if_stale && !is_pose_stale_) || IsSeenBy(viewers);
  AnimationSystem& system = Global<AnimationSystem>();
  if (is_pictured_ && !was_pictured) system.pictured.emplace_back(*this);
  looked_in_ = system.pass;
}

void Animator::PrefetchLook(int visits_before) const {
  const DetailGroup* levels = levels_.get();
  switch (visits_before) {
    case 3:
      __builtin_prefetch(&GetNode());
      __builtin_prefetch(skins_.data());
      PrefetchWhole(levels);
      PrefetchWhole(keeper_.get());
      return;
    case 2:
      for (const Ref<SkinnedMeshRenderer>& skin : skins_) skin.Prefetch();
      if (levels) {
        __builtin_prefetch(levels->high.data());
        __builtin_prefetch(levels->picture.data());
      }
      return;
    default:
      if (!levels) return;
      for (const auto* level : {&levels->high, &levels->picture}) {
        for (const Ref<Renderer>& renderer : *level) PrefetchWhole(renderer.get());
      }
  }
}

void Animator::PrefetchPose(int visits_before) const {
  if (visits_before > 2) {
    __builtin_prefetch(parameters_.data());
    __builtin_prefetch(pose_.data());
    PrefetchWhole(rig_.get());
  } else if (visits_before == 2 && rig_) {
    rig_->Prefetch();
  }
}

void Animator::ShowPoseIfSeen(std::span<const Viewer> viewers) {
  // One that was started in this pass, or that turned running in it, is looked at now.
  if (looked_in_ != Global<AnimationSystem>().pass) Look(viewers);
  if (!is_pose_stale_ || !HasStates() || (rig_ && !is_seen_)) return;
  is_pose_stale_ = false;
  ShowPose();
}

bool Animator::IsSeenBy(std::span<const Viewer> viewers) {
  FindSkins();
  if (skins_.empty()) return true;  // not a figure: a camera, a door, a window's flourish
  // Most are answered here, as the figures of a castle behind a window that covers it.
  const auto draws_layer = [this](const Viewer& viewer) { return viewer.layers.Has(skins_layer_); };
  if (std::ranges::none_of(viewers, draws_layer)) return false;
  // Skins that are all switched off may have been merged into one elsewhere that these bones move: that one is not
  // looked for, and the pose is shown.
  const bool is_shown = std::ranges::any_of(skins_, [this](const Ref<SkinnedMeshRenderer>& skin) {
    if (!skin) are_skins_stale_ = true;
    return skin && skin->IsRunning();
  });
  if (!is_shown) return true;
  // A ball round the figure's node that holds it in any pose, as far as its bones reached when it was found. Its
  // shadow falls as far again as it stands tall, twice over where the sun is low.
  constexpr float kShadowReach = 2;
  const Mat4& world = GetNode().WorldMatrix();
  const Vec3 centre(world[3]), reach(skins_reach_ * LargestScale(world));
  const Box3 figure{centre - reach, centre + reach};
  const Box3 shadow{centre - reach * (1 + kShadowReach), centre + reach * (1 + kShadowReach)};
  // A camera that draws the figure as its picture draws no skin of it, nor its shadow, and the picture needs only the
  // clip's moment.
  const auto is_pictured_by = [this](const Viewer& viewer, size_t index) {
    return levels_ && viewer.camera && IsPicturedBy(viewer, index) &&
           std::ranges::all_of(skins_, [this](const Ref<SkinnedMeshRenderer>& skin) {
             return !skin || !skin->IsRunning() || levels_->IsModel(*skin);
           });
  };
  for (size_t index = 0; index < viewers.size(); ++index) {
    const Viewer& viewer = viewers[index];
    if (!draws_layer(viewer)) continue;
    const bool is_in_view =
        skins_layer_ == kUiLayer ? viewer.frustum.TouchesAtAnyDepth(figure) : viewer.frustum.Touches(shadow);
    if (!is_in_view) continue;
    if (!is_pictured_by(viewer, index)) return true;
    is_pictured_ = true;
  }
  return false;
}

bool Animator::IsPicturedBy(const Viewer& viewer, size_t index) {
  Animator& keeper = keeper_ ? *keeper_ : *this;
  const uint64_t pass = Global<AnimationSystem>().pass;
  constexpr size_t kKeptViewers = 32;
  if (index >= kKeptViewers) return levels_->IsPicturedBy(*viewer.camera);
  if (keeper.pictured_pass_ != pass || keeper.pictured_levels_ != levels_.get()) {
    keeper.pictured_pass_ = pass;
    keeper.pictured_levels_ = levels_.get();
    keeper.pictured_ = keeper.asked_ = 0;
  }
  const uint32_t bit = uint32_t{1} << index;
  if (!(keeper.asked_ & bit)) {
    keeper.asked_ |= bit;
    if (levels_->IsPicturedBy(*viewer.camera)) keeper.pictured_ |= bit;
  }
  return keeper.pictured_ & bit;
}

void Animator::FindSkins() {
  // One that appears later, beside those found, is looked for only now and then; until one is found, it is no figure.
  constexpr int kFramesBetweenLooks = 30;
  const bool is_time_to_look = skins_.empty() && Time::FrameCount() - skins_looked_for_ >= kFramesBetweenLooks;
  // A figure moves to another layer as a whole, as into a window.
  const bool has_moved = !skins_.empty() && GetNode().Layer() != node_layer_;
  if (!are_skins_stale_ && !is_time_to_look && !has_moved) return;
  skins_ = GetNode().GetAllInTree<SkinnedMeshRenderer>();
  levels_ = GetNode().GetInParents<DetailGroup>();
  keeper_ = levels_ ? levels_->GetNode().Get<Animator>() : nullptr;
  if (keeper_.get() == this) keeper_ = nullptr;
  are_skins_stale_ = false;
  skins_looked_for_ = Time::FrameCount();
  node_layer_ = GetNode().Layer();
  skins_layer_ = skins_.empty() ? node_layer_ : skins_.front()->GetNode().Layer();
  // Far enough for the limbs of any pose: the bones move within twice the reach of the pose they were found in.
  constexpr float kPoseReach = 2;
  const Mat4& world = GetNode().WorldMatrix();
  const Vec3 centre(world[3]);
  const float scale = LargestScale(world);
  float farthest = 0;
  for (const Ref<SkinnedMeshRenderer>& skin : skins_) {
    const Box3 extent = skin->Extent();
    farthest = std::max(farthest, glm::distance(centre, extent.ClosestPoint(centre)) + glm::length(extent.Size()));
  }
  skins_reach_ = scale > 0 ? kPoseReach * farthest / scale : 0;
}

void Animator::ShowPose() {
  const std::vector<TrackTarget>& targets = controller_->Targets();
  if (!rig_) {
    rig_ = std::make_shared<Rig>(GetNode(), targets);
    rested_state_ = AnimatorController::kNone;
  }
  // From one frame to the next of a state, only what its clip animates needs to be sampled again.
  Sample(current_, pose_, rested_state_ == current_.state);
  rested_state_ = IsFading() ? AnimatorController::kNone : current_.state;
  if (IsFading()) {
    if (fading_out_) Sample(*fading_out_, old_pose_);
    for (size_t i = 0; i < targets.size(); ++i) {
      BlendValue(&pose_[i * Track::kMostParts], &old_pose_[i * Track::kMostParts], Track::kMostParts,
                 fade_left_ / fade_length_, targets[i].kind == TrackKind::kRotation);
    }
  }
  // Switching a node on runs its hooks, and those may give this animator another controller.
  const std::shared_ptr<Rig> rig = rig_;
  rig->Apply(pose_);
}

}  // namespace engine
