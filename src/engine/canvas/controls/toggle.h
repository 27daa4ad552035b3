#pragma once

#include "engine/canvas/controls/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  FIELDS_AFTER(Selectable, on_, group_, when_on_, when_off_)

  // Also for a change that code makes. In a group, the toggle that goes off is heard first.
  Signal<bool> changed;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  // Tells no listener of this toggle.
  void SetOnSilently(bool on);

  // The one that was set, or else the one on the parent node.
  Ref<ToggleGroup> Group() const;
  void SetGroup(Ref<ToggleGroup> group);

  void OnFieldsSet() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  void ShowState();

  bool on_ = false;
  Ref<ToggleGroup> group_;
  Ref<Node> when_on_;
  Ref<Node> when_off_;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
 public:
  FIELDS(allow_none)

  // Whether a click may switch off the toggle that is on.
  bool allow_none = false;

  std::vector<Ref<Toggle>> Toggles() const;
  void SwitchOffAllBut(const Toggle* kept);

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> joined_;
};

}  // namespace engine
