#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

// A state machine over clips. An asset: an .animator file, as told in docs/world.md. It starts in its first state.
class AnimatorController {
 public:
  static constexpr int kNone = -1;

  // Bools and triggers are 0 or 1.
  struct Parameter {
    std::string name;
    bool is_trigger = false;
    double initial = 0;
  };

  struct Condition {
    enum class Test { kEqual, kNotEqual, kLess, kGreater };

    int parameter = 0;
    Test test = Test::kNotEqual;
    double value = 0;

    bool HoldsFor(double actual) const;
  };

  struct Transition {
    int state = 0;
    std::vector<Condition> conditions;
    // The normalised time from which it may be taken.
    std::optional<float> exit_time;
    float fade = 0;
    // The parameters, among the first `kMarkedParameters`, that its conditions need to be other than 0: an animator
    // passes over the transitions of its unset triggers without reading their values.
    uint64_t needs_set = 0;
  };
  static constexpr int kMarkedParameters = 64;

  struct State {
    std::string name;
    Shared<AnimationClip> clip;  // may be none
    bool loop = false;
    float speed = 1;
    std::vector<Transition> transitions;
    // For each track of the clip, its place in `Targets()`.
    std::vector<size_t> slots;
  };

  // One state for each clip, and no transitions.
  explicit AnimatorController(std::vector<Shared<AnimationClip>> clips);
  // Throws a ContentError.
  explicit AnimatorController(const XmlFile& file);

  const std::string& Name() const { return name_; }
  const std::vector<Shared<AnimationClip>>& Clips() const { return clips_; }
  const std::vector<Parameter>& Parameters() const { return parameters_; }
  const std::vector<State>& States() const { return states_; }
  const std::vector<Transition>& AnyStateTransitions() const { return any_state_; }
  // All that its states animate. Rotations of both kinds are listed as kRotation.
  const std::vector<TrackTarget>& Targets() const { return targets_; }

  Shared<AnimationClip> FindClip(std::string_view name) const;
  int ParameterIndex(std::string_view name) const;
  // By "Idle" or "Base Layer.Idle".
  int StateIndex(std::string_view name) const;

 private:
  void AddState(State state);
  void TakeClipsOf(const XmlFile& file, std::string_view model);
  void ReadDeclaration(const XmlFile& file, pugi::xml_node element);
  void ReadState(const XmlFile& file, pugi::xml_node element);
  std::vector<Transition> ReadTransitions(const XmlFile& file, pugi::xml_node parent) const;
  Condition ReadCondition(const XmlFile& file, pugi::xml_node element, std::string_view text) const;

  std::string name_;
  std::vector<Shared<AnimationClip>> clips_;
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> any_state_;
  std::vector<TrackTarget> targets_;
};

inline constexpr std::string_view kBaseLayerPrefix = "Base Layer.";

}  // namespace engine
