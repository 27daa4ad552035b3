#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace game {

// Where the icons of a townsperson's panel stand, slot by slot, from the middle of the townsperson.
class IIconLayout {
 public:
  static constexpr int kSlots = 5;

  virtual ~IIconLayout() = default;
  virtual bool Active(int index) const = 0;
  virtual Vec2 GetPosition(int index) const = 0;
};

// A layout written out slot by slot: whether each is shown, and where.
class ManualIconLayout : public IIconLayout {
 public:
  // Copies another layout.
  void CopyFrom(const IIconLayout& layout);
  void Set(int index, bool shown, Vec2 position);
  bool Active(int index) const override;
  Vec2 GetPosition(int index) const override;

 private:
  std::array<bool, kSlots> shown_{};
  std::array<Vec2, kSlots> positions_{};
};

// A layout laid out in a template: each child, in order, is a slot, standing where the child stands and shown while
// the child is active.
class NpcIconLayout : public Component, public IIconLayout {
 public:
  bool Active(int index) const override;
  Vec2 GetPosition(int index) const override;

 private:
  Ref<engine::UiRect> Slot(int index) const;
};

}  // namespace game
