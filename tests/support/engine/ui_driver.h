#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "support/engine/engine_harness.h"

namespace test {

// Uses the interface as a player does: with real events, at the place where a control is drawn.
//
// A path, such as "Shop/List/Buy", is a list of names, each at any depth below the one before. Only what is shown
// counts. The "UI_" before the name of a window's root may be left out. Whatever cannot be done throws, which ends the
// test with a message that says why.
class UiDriver {
 public:
  explicit UiDriver(EngineHarness& harness) : harness_(harness) {}

  bool IsShown(std::string_view path) const { return bool(TryFind(path)); }
  engine::Ref<engine::Node> TryFind(std::string_view path) const;
  engine::Node& Find(std::string_view path) const;
  template <class T>
  T& Get(std::string_view path) const {
    return *Find(path).Get<T>();
  }
  // Of the first shown text at or below that node.
  std::string TextOf(std::string_view path) const;
  // Of all of them, in drawing order.
  std::vector<std::string> TextsOf(std::string_view path) const;

  // Its centre on the screen, covered or not.
  engine::Vec2 CenterOf(std::string_view path) const;
  // The same, but it must be on the screen and nothing else may be in the way.
  engine::Vec2 Reach(std::string_view path) const { return Reach(Find(path)); }
  engine::Vec2 Reach(engine::Node& node) const;

  void Tap(std::string_view path) { Tap(Find(path)); }
  void Tap(engine::Node& node) { harness_.TapAt(Reach(node)); }
  void Hold(std::string_view path, double seconds);
  void DragBy(std::string_view path, engine::Vec2 pixels, int frames = 8);
  void DragTo(std::string_view path, engine::Vec2 place, int frames = 8) { harness_.Drag(Reach(path), place, frames); }
  // Replaces what an input field holds.
  void TypeInto(std::string_view path, std::string_view text);
  // Scrolls the list that it is in until it shows.
  void ScrollTo(std::string_view path);

  // Whether the keys have reached that control, or one below it, and the focus frame stands round it.
  bool IsFramed(std::string_view path) const;
  // The focus frame, while it shows.
  std::optional<engine::Box2> FocusFrame() const;

  // A line for each shown text that overflows its rectangle, breaks inside a word, is cut by a mask or leaves the
  // screen. What a scroll view or an input field hides is not cut.
  std::vector<std::string> TextFaults() const;

 private:
  EngineHarness& harness_;
};

}  // namespace test
