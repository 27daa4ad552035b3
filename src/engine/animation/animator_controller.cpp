/*
 * Turns a list of clips, or an ".animator" XML document, into the states, parameters and
 * transitions that an animator plays. Reading goes in passes, as each looks names up in what those
 * before it stored: clips and parameters first, then states, then transitions. Names end up as
 * indices into the lists, so the order of entries must not change once something refers to them.
 * As states are added, their clips' tracks are gathered into one list of targets shared by the
 * whole controller.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/xml_fields.h"
#include "engine/base/files.h"
#include "engine/scene/templates/template.h"

namespace engine {
namespace {

using Test = AnimatorController::Condition::Test;

// A <To> element as written, before its names are resolved. A negative `exit_time` means that none
// was given.
struct TransitionAttributes {
  std::string state;
  std::string when;
  float exit_time = -1;
  float fade = 0.15f;
  FIELDS(state, when, exit_time, fade)
};

// The first match wins, so a later parameter of the same name is never found.
template <class Named>
int IndexOfName(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? AnimatorController::kNone : static_cast<int>(found - list.begin());
}

REGISTER_ASSET_LOADER(AnimatorController, ".animator", [](const AssetFile& file) {
  return MakeShared<AnimatorController>(XmlFile(file.name, file.bytes));
});

}  // namespace

// Compares exactly, with no tolerance, even for values that were set as floats.
bool AnimatorController::Condition::HoldsFor(double actual) const {
  switch (test) {
    case Test::kEqual:
      return actual == value;
    case Test::kNotEqual:
      return actual != value;
    case Test::kLess:
      return actual < value;
    case Test::kGreater:
      return actual > value;
  }
}

// Makes one state per clip, at the same index and without transitions. No clip may be null.
AnimatorController::AnimatorController(std::vector<Shared<AnimationClip>> clips) : clips_(std::move(clips)) {
  for (const Shared<AnimationClip>& clip : clips_) AddState({clip->name, clip, clip->loop});
}

AnimatorController::AnimatorController(const XmlFile& file) : name_(FilePath(file.Name()).stem()) {
  const pugi::xml_node root = file.Root();
  for (const std::string_view model : SplitAny(root.attribute("clips").value(), "; ")) TakeClipsOf(file, model);
  for (const pugi::xml_node child : root.children()) ReadDeclaration(file, child);
  for (const pugi::xml_node state : root.children("State")) ReadState(file, state);
  if (states_.empty()) file.Fail(root, "an animator needs a <State>");

  // ReadState() added exactly one state per <State>, in document order, so the iterator and the
  // elements keep in step. Transitions wait for this second pass because one may lead to a state
  // declared further down.
  auto state = states_.begin();
  for (const pugi::xml_node element : root.children("State")) (state++)->transitions = ReadTransitions(file, element);
  any_state_ = ReadTransitions(file, root.child("Any"));
}

void AnimatorController::TakeClipsOf(const XmlFile& file, std::string_view model_path) {
  const Shared<Template> model = Assets::Require<Template>(model_path);
  const Ref<Animator> animator = model->Root().Get<Animator>();
  if (!animator || !animator->Controller()) file.Fail(file.Root(), fmt::format("{} has no clips", model_path));
  const std::vector<Shared<AnimationClip>>& more = animator->Controller()->Clips();
  clips_.insert(clips_.end(), more.begin(), more.end());
}

void AnimatorController::ReadDeclaration(const XmlFile& file, pugi::xml_node element) {
  const std::string_view kind = element.name();
  if (kind == "State" || kind == "Any") return;
  const auto name = ReadAttribute<std::string>(file, element, "name");
  if (kind == "Clip") {
    clips_.push_back(AnimationClip::FromXml(file, element));
  } else if (kind == "Trigger") {
    parameters_.push_back({name, true});
  } else if (kind == "Bool") {
    // Parameters of all kinds are kept as doubles, so true becomes 1 and false 0.
    parameters_.push_back({name, false, double(ReadAttribute<bool>(file, element, "value", false))});
  } else if (kind == "Int" || kind == "Float") {
    parameters_.push_back({name, false, ReadAttribute<double>(file, element, "value", 0)});
  } else {
    file.Fail(element, fmt::format("unknown element <{}>", kind));
  }
}

void AnimatorController::ReadState(const XmlFile& file, pugi::xml_node element) {
  State state{ReadAttribute<std::string>(file, element, "name")};
  // The lookup drops the layer prefix, so "Base Layer.Idle" clashes with an earlier "Idle".
  if (StateIndex(state.name) != kNone) file.Fail(element, fmt::format("two states are named \"{}\"", state.name));
  const auto clip = ReadAttribute<std::string>(file, element, "clip", state.name);
  state.clip = FindClip(clip);
  // Only an empty clip name may go without a match; it gives a state that has no clip and animates
  // nothing.
  if (!state.clip && !clip.empty()) file.Fail(element, fmt::format("there is no clip \"{}\"", clip));
  state.loop = ReadAttribute<bool>(file, element, "loop", state.clip && state.clip->loop);
  state.speed = ReadAttribute<float>(file, element, "speed", 1);
  for (const pugi::xml_node child : element.children("Event")) {
    if (!state.clip) file.Fail(child, "an event needs a clip");
    ClipEvent event;
    ReadAttributes(file, child, event);
    // The event belongs to the clip rather than the state, so two states that play the same clip
    // share it.
    state.clip->AddEvent(std::move(event));
  }
  AddState(std::move(state));
}

std::vector<AnimatorController::Transition> AnimatorController::ReadTransitions(const XmlFile& file,
                                                                                pugi::xml_node parent) const {
  std::vector<Transition> transitions;
  for (const pugi::xml_node element : parent.children("To")) {
    TransitionAttributes written;
    ReadAttributes(file, element, written);
    Transition transition{.state = StateIndex(written.state), .fade = written.fade};
    if (transition.state == kNone) file.Fail(element, fmt::format("there is no state \"{}\"", written.state));
    for (const std::string_view text : SplitAny(written.when, ";")) {
      const Condition& condition = transition.conditions.emplace_back(ReadCondition(file, element, Trim(text)));
      // A condition that fails at 0 needs its parameter to be non-zero, which one bit can record.
      // "Speed>0.1" on parameter 2 fails for 0 and adds bit 2, the value 4; "Speed<5" holds for 0
      // and adds nothing. The mask can only rule a transition out: the conditions must still be
      // tested, and parameters from `kMarkedParameters` on leave no bit.
      if (condition.parameter >= 0 && condition.parameter < kMarkedParameters && !condition.HoldsFor(0)) {
        transition.needs_set |= uint64_t{1} << condition.parameter;
      }
    }
    if (written.exit_time >= 0) {
      transition.exit_time = written.exit_time;
    } else if (transition.conditions.empty()) {
      transition.exit_time = 1;
    }
    transitions.push_back(std::move(transition));
  }
  return transitions;
}

AnimatorController::Condition AnimatorController::ReadCondition(const XmlFile& file, pugi::xml_node element,
                                                                std::string_view text) const {
  constexpr std::pair<std::string_view, Test> kSigns[] = {
      {"==", Test::kEqual}, {"!=", Test::kNotEqual}, {"<", Test::kLess}, {">", Test::kGreater}};
  const bool is_negated = text.starts_with('!');
  // Starts from the bare form: "Jump" tests for not equal, "!Jump" for equal. For a text with a
  // sign, this lookup takes the whole text as a name and normally gives `kNone`, which stands
  // unless the loop below replaces it.
  Condition condition{ParameterIndex(text.substr(is_negated)), is_negated ? Test::kEqual : Test::kNotEqual};
  for (const auto& [sign, test] : kSigns) {
    const size_t at = text.find(sign);
    if (at == std::string_view::npos) continue;
    const std::optional<double> value = ParseNumber<double>(text.substr(at + sign.size()));
    // "Speed>0.1" splits at 5 into "Speed" and 0.1. In "Speed<=3" the rest after "<" is "=3",
    // which is no number, so the condition keeps `kNone` and is reported as bad.
    if (value) condition = {ParameterIndex(Trim(text.substr(0, at))), test, *value};
  }
  if (condition.parameter == kNone) file.Fail(element, fmt::format("bad condition \"{}\"", text));
  return condition;
}

// Gives each track of the state's clip a slot, its index in `targets_`, so that states animating
// the same thing share one. With targets A and B known, a clip with tracks B and C gets slots 1
// and 2, and C is appended.
void AnimatorController::AddState(State state) {
  for (size_t i = 0; state.clip && i < state.clip->Tracks().size(); ++i) {
    TrackTarget target = state.clip->Tracks()[i].target;
    // Euler and rotation tracks of one node drive the same value, so they must meet in one slot.
    // The change is made to a copy; the clip's track keeps its kind.
    if (target.kind == TrackKind::kEuler) target.kind = TrackKind::kRotation;
    state.slots.push_back(std::ranges::find(targets_, target) - targets_.begin());
    // A failed search gives the list's size, which is just the index the new target takes when
    // pushed.
    if (state.slots.back() == targets_.size()) targets_.push_back(std::move(target));
  }
  states_.push_back(std::move(state));
}

// With equal names the first clip wins, so those of the models in `clips` come before those of
// <Clip> elements. Null if there is none.
Shared<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips_, name, [](const Shared<AnimationClip>& clip) { return clip->name; });
  return found == clips_.end() ? nullptr : *found;
}

int AnimatorController::ParameterIndex(std::string_view name) const { return IndexOfName(parameters_, name); }

int AnimatorController::StateIndex(std::string_view name) const {
  if (name.starts_with(kBaseLayerPrefix)) name.remove_prefix(kBaseLayerPrefix.size());
  return IndexOfName(states_, name);
}

}  // namespace engine
