#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace engine {

class DetailGroup;
class Rig;
class SkinnedMeshRenderer;
struct Viewer;

// Plays a controller's states on the nodes at and below its own. What a state does not animate, but another does,
// returns to the value it had at first. When its node turns inactive it starts afresh.
//
// A figure, an animator with skinned meshes at or below it, is posed only while a running camera sees it (or its
// shadow) as a model: its states, transitions and events go on unseen, or while the detail group at or above it is
// drawn as a picture, and its pose catches up as it comes into sight as a model, by the time the frame is laid out.
// A camera drawn by hand first has every pose caught up.
class Animator : public Component {
 public:
  const Shared<AnimatorController>& Controller() const { return controller_; }
  void SetController(Shared<AnimatorController> controller);

  // Unknown parameters are ignored, and read as 0. A trigger reads as true until a transition consumes it.
  void SetTrigger(std::string_view name) { Set(name, 1); }
  void ResetTrigger(std::string_view name) { Set(name, 0); }
  void SetBool(std::string_view name, bool value) { Set(name, value); }
  void SetInt(std::string_view name, int value) { Set(name, value); }
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  bool GetBool(std::string_view name) const { return Get(name) != 0; }
  int GetInt(std::string_view name) const;
  float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }
  bool HasParameter(std::string_view name) const;

  // States are named "Idle" or "Base Layer.Idle". These two give false for an unknown one, and do nothing.
  bool Play(std::string_view state, float normalized_time = 0);
  bool CrossFade(std::string_view state, float seconds);

  // During a cross-fade, the current state is the one that is coming.
  bool IsInState(std::string_view state) const;
  // The full name; empty without a controller.
  std::string CurrentState() const;
  Shared<AnimationClip> CurrentClip() const;
  // How many times the current clip has played through.
  bool IsFading() const { return fade_left_ > 0; }
  // 0 for an unknown clip.
  float ClipLength(std::string_view clip) const;
  // How far into its clip the current state is, from 0 to 1; 0 without a controller.
  float Phase() const;
  // Shows the current state's pose at that share of its clip, as a picture of the figure is taken; the pose of the
  // state as it plays returns when the figure is next posed.
  void ShowPoseAt(float phase);
  // Shows the pose of the current state as it plays, at once, as after ShowPoseAt() in a frame that draws the figure.
  void ShowPlayingPose();

  // The frame loop calls this. `Advance(0)` shows what was set without waiting for it.
  void Advance(float seconds);
  // Looks for the animated nodes again, after some were added or replaced.
  void Rebind();
  // Whether its nodes show the pose of its current state, or wait for the figure to be seen.
  bool IsPoseShown() const { return !is_pose_stale_; }
  // Catches up the pose of every figure, seen or not.
  static void ShowAllPoses();

  void OnFieldsSet() override;
  void OnCreated() override;
  void OnDisabled() override;

  float speed = 1;
  bool unscaled_time = false;
  FIELDS(controller_, speed, unscaled_time)

 private:
  using State = AnimatorController::State;
  using Transition = AnimatorController::Transition;

  struct Playhead {
    int state = 0;
    double progress = 0;
  };

  void Set(std::string_view name, double value);
  void Write(size_t parameter, double value);
  double Get(std::string_view name) const;
  void Restart();
  bool HasStates() const { return controller_ && !controller_->States().empty(); }
  const State& StateOf(const Playhead& playhead) const { return controller_->States()[playhead.state]; }
  void Move(Playhead& playhead, float seconds) const;
  const Transition* DueTransition(double progress_before) const;
  bool IsDue(const Transition& transition, double progress_before) const;
  void Take(const Transition& transition);
  void Enter(Playhead next, float fade);
  // With `holds_rest`, the values that the clip leaves alone are taken to be those of rest already.
  void Sample(const Playhead& playhead, std::vector<float>& pose, bool holds_rest = false) const;
  void ShowPose();
  // With `viewers`, the pose is shown only if they see the figure; without, whatever.
  void Advance(float seconds, std::optional<std::span<const Viewer>> viewers);
  // Finds whether the viewers see the figure, for this pass over the animators; with `only_if_stale`, only where its
  // pose waits to be shown.
  void Look(std::span<const Viewer> viewers, bool only_if_stale = false);
  // Ask, ahead of a pass over the animators, for the memory that looking at this one and posing it read: at three
  // visits before, what the animator itself leads to, and at each visit after, what the last asked for leads to.
  void PrefetchLook(int visits_before) const;
  void PrefetchPose(int visits_before) const;
  // Shows the pose where it is stale and the viewers saw the figure when it was looked at in this pass.
  void ShowPoseIfSeen(std::span<const Viewer> viewers);
  bool IsSeenBy(std::span<const Viewer> viewers);
  // Whether the viewer, the `index`th of this pass over the animators, draws the figure's levels as their picture.
  bool IsPicturedBy(const Viewer& viewer, size_t index);
  void FindSkins();

  friend struct AnimationSystem;

  Shared<AnimatorController> controller_;
  // The controller that the members below belong to.
  Shared<AnimatorController> started_;
  std::vector<double> parameters_;
  // A bit for each of the first parameters that is not 0.
  uint64_t set_ = 0;
  std::shared_ptr<Rig> rig_;
  Playhead current_;
  // None when the fade goes from a still pose, as after another fade was cut short.
  std::optional<Playhead> fading_out_;
  float fade_length_ = 0, fade_left_ = 0;
  std::vector<float> pose_, old_pose_;
  // The state whose clip alone has written `pose_` over the rest pose, so that its other values are those of rest.
  int rested_state_ = AnimatorController::kNone;
  bool has_just_entered_ = true;
  bool is_pose_stale_ = true;
  // The skinned meshes that make it a figure, looked for again when one has gone or the nodes were bound anew.
  std::vector<Ref<SkinnedMeshRenderer>> skins_;
  // The levels of detail that the figure is drawn in, found with the skins.
  Ref<DetailGroup> levels_;
  // The animator at the levels' node, where that is another: the animators of a figure, as its body's and its faces',
  // each ask whether a camera draws the levels as their picture, and the first to ask in a pass over them keeps the
  // answers there for the rest.
  Ref<Animator> keeper_;
  // The pass over the animators and the levels that `pictured_` and `asked_` belong to, with a bit for each viewer.
  uint64_t pictured_pass_ = 0;
  const DetailGroup* pictured_levels_ = nullptr;
  uint32_t pictured_ = 0, asked_ = 0;
  bool are_skins_stale_ = true;
  // Whether a camera that would see it saw it as its picture alone when it was last looked at.
  bool is_pictured_ = false;
  // Whether, when it was last looked at, a viewer saw it as a model, or it had to be posed whatever; and the pass in
  // which it was.
  bool is_seen_ = true;
  uint64_t looked_in_ = 0;
  int skins_looked_for_ = 0;
  // How far from its node, in its node's units, the figure reaches.
  float skins_reach_ = 0;
  int node_layer_ = 0, skins_layer_ = 0;
};

}  // namespace engine
